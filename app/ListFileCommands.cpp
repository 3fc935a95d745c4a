/*
 * Runs the File menu commands that take the document elsewhere: the printed channel plan and its
 * PDF, and CSV export and import of whichever table the frame shows. Export paths are suggested
 * beside the open document. CSV import builds an ImportPlan for the table on screen. When the file
 * names another list, it can switch to that list after asking. Changes are stored only through the
 * report dialog's Apply, and only then is the document marked modified.
 */
#include "app/ListFileCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

#include "app/FrameHost.h"
#include "app/ImportReportDialog.h"
#include "app/PlanPrinter.h"
#include "app/QtUiServices.h"
#include "document/CK7TDoc.h"
#include "model/CModelManager.h"
#include "document/ImportPlan.h"
#include "model/K7TListImport.h"
#include "model/K7TListTables.h"
#include "platform/AtomicFile.h"
#include "platform/UiServices.h"

namespace {

// lupdate files these texts under the class whose members call tr().
QString tr(const char* text)
{
    return QCoreApplication::translate("ListFileCommands", text);
}

// The table's name as the import plan knows it: a list's, or "Settings".
std::string TableName(int table)
{
    // Any table other than kSettingsTable is cast to a ListId, so callers first rule out -1.
    return std::string(table == ListFileCommands::kSettingsTable ? k7t::kSettingsTableName
                                                                 : k7t::ListName(static_cast<k7t::ListId>(table)));
}

}  // namespace

void ListFileCommands::Print()
{
    k7t::PrintChannelPlan(m_frame.Document(), m_frame.Window());
}

void ListFileCommands::Preview()
{
    k7t::PreviewChannelPlan(m_frame.Document(), m_frame.Window());
}

QString ListFileCommands::PromptExportPath(const QString& title, const QString& filter, const QString& tail,
                                           const QString& fallback)
{
    // Beside the open file and named after it; a new document suggests `fallback`.
    const QString document = QString::fromStdString(m_frame.Document().GetPathName());
    // Example: with /radio/club.k7t open and tail "-int.csv", the suggestion is
    // /radio/club-int.csv; completeBaseName drops only the last suffix.
    const QString suggested = document.isEmpty()
                                  ? fallback
                                  : QFileInfo(document).dir().filePath(QFileInfo(document).completeBaseName() + tail);
    QString path = m_frame.QtUi().PromptFilePath(true, title, filter, suggested);
    // The extension comes from the fallback, so "plan" typed in the PDF dialog becomes "plan.pdf";
    // a path that already has any suffix is left as it is.
    const QString suffix = QFileInfo(fallback).suffix();
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    return path;
}

void ListFileCommands::ExportPdf()
{
    const QString path = PromptExportPath(tr("Export as PDF"), tr("PDF Files (*.pdf *.PDF)"), QStringLiteral(".pdf"),
                                          QStringLiteral("channel-plan.pdf"));
    // A cancelled dialog gives an empty path, and then nothing is written or reported.
    if (!path.isEmpty() && !k7t::ExportChannelPlanPdf(m_frame.Document(), path))
        m_frame.Ui().MessageBox((path + tr("\nCannot be written.")).toStdString(),
                                k7t::mb::Ok | k7t::mb::IconExclamation);
}

void ListFileCommands::PromptExportCsv()
{
    const int table = m_frame.VisibleTable();
    if (table < 0)
        return;
    const QString name = table == kSettingsTable
                             ? QStringLiteral("settings")
                             : QString::fromUtf8(k7t::ListName(static_cast<k7t::ListId>(table)).data()).toLower();
    const QString path =
        PromptExportPath(tr("Export List as CSV"), tr("CSV Files (*.csv *.CSV)"),
                         QLatin1Char('-') + name + QStringLiteral(".csv"), name + QStringLiteral(".csv"));
    if (!path.isEmpty())
        ExportCsv(path);
}

void ListFileCommands::PromptImportCsv()
{
    const QString path =
        m_frame.QtUi().PromptFilePath(false, tr("Import List from CSV"), tr("CSV Files (*.csv *.CSV);;All Files (*)"));
    if (!path.isEmpty())
        ImportCsv(path);
}

// Reads the visible table itself, so with no table shown it returns false with no message. The
// text is written, then committed; if Commit fails, its Error text is shown and false returned.
bool ListFileCommands::ExportCsv(const QString& path)
{
    const int table = m_frame.VisibleTable();
    if (table < 0)
        return false;
    const CNode* root = m_frame.Document().GetRoot();
    k7t::AtomicFile file(path.toStdString());
    file.Write(table == kSettingsTable ? k7t::SettingsTablesCsv(root)
                                       : k7t::ListCsv(root, static_cast<k7t::ListId>(table)));
    if (!file.Commit()) {
        m_frame.Ui().MessageBox(file.Error(), k7t::mb::Ok | k7t::mb::IconExclamation);
        return false;
    }
    return true;
}

bool ListFileCommands::ImportCsv(const QString& path)
{
    int table = m_frame.VisibleTable();
    if (table < 0)
        return false;
    CK7TDoc& document = m_frame.Document();
    // The maker adjustments change only where their page is shown.
    const CModelManager* model = document.GetCloneManager()->GetModelManager();
    const bool makerReserve = model && model->IsMakerReserve();
    auto plan = std::make_unique<k7t::ImportPlan>(document, path.toStdString(), TableName(table), makerReserve);
    // OtherList means the file holds a different table. The switch is offered only when FileTables
    // names exactly one table that FindList recognises; otherwise the import is refused.
    if (plan->Verdict() == k7t::ImportVerdict::OtherList) {
        // One line says which list the file holds; where it names one, it may go there.
        const std::vector<std::string>& holds = plan->FileTables();
        const auto other = holds.size() == 1 ? k7t::FindList(holds.front()) : std::nullopt;
        if (!other) {
            m_frame.Ui().MessageBox(plan->Error() + tr("\n\nNothing was imported.").toStdString(),
                                    k7t::mb::Ok | k7t::mb::IconExclamation);
            return false;
        }
        const QString question = tr("%1.\n\nShow the %2 list and import the file into it?")
                                     .arg(QString::fromStdString(plan->Error()), QString::fromStdString(holds.front()));
        // Any answer but Yes leaves the document and the view unchanged.
        if (m_frame.Ui().MessageBox(question.toStdString(), k7t::mb::YesNo | k7t::mb::IconQuestion) != k7t::answer::Yes)
            return false;
        table = static_cast<int>(*other);
        m_frame.SelectList(table);
        // If the frame did not bring the requested list into view, the import stops without a
        // message.
        if (m_frame.VisibleTable() != table)
            return false;
        // The plan is rebuilt because the first one was checked against the old table. Its verdict
        // is checked again below, so a second OtherList is refused rather than offered again.
        plan = std::make_unique<k7t::ImportPlan>(document, path.toStdString(), TableName(table), makerReserve);
    }
    if (plan->Verdict() == k7t::ImportVerdict::Unreadable || plan->Verdict() == k7t::ImportVerdict::OtherList) {
        m_frame.Ui().MessageBox(plan->Error() + tr("\n\nNothing was imported.").toStdString(),
                                k7t::mb::Ok | k7t::mb::IconExclamation);
        return false;
    }
    // The report showed every cell stored otherwise than given; its Apply is the consent.
    if (!ImportReportDialog::ApplyAfterReport(*plan, QFileInfo(path).fileName(), m_frame.Window()))
        return false;
    // Only after Apply is the document marked modified; cancelling the report leaves the flag as
    // it was.
    document.SetModifiedFlag(true);
    return true;
}

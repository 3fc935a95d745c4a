#include "app/ListFileCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/CMainFrame.h"
#include "app/ImportReportDialog.h"
#include "app/ImportReportModel.h"
#include "app/PlanPrinter.h"
#include "app/QtUiServices.h"
#include "document/CK7TDoc.h"
#include "model/CModelManager.h"
#include "model/K7TListImport.h"
#include "model/K7TListTables.h"
#include "model/NodeEdit.h"
#include "platform/AtomicFile.h"
#include "platform/UiServices.h"

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CMainFrame", text);
}

}  // namespace

void ListFileCommands::Print()
{
    k7t::PrintChannelPlan(m_frame.Document(), &m_frame);
}

void ListFileCommands::Preview()
{
    k7t::PreviewChannelPlan(m_frame.Document(), &m_frame);
}

QString ListFileCommands::PromptExportPath(const QString& title, const QString& filter, const QString& tail,
                                           const QString& fallback)
{
    // Beside the open file and named after it; a new document suggests `fallback`.
    const QString document = QString::fromStdString(m_frame.Document().GetPathName());
    const QString suggested = document.isEmpty()
                                  ? fallback
                                  : QFileInfo(document).dir().filePath(QFileInfo(document).completeBaseName() + tail);
    QString path = m_frame.QtUi().PromptFilePath(true, title, filter, suggested);
    const QString suffix = QFileInfo(fallback).suffix();
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    return path;
}

void ListFileCommands::ExportPdf()
{
    const QString path = PromptExportPath(tr("Export as PDF"), tr("PDF Files (*.pdf *.PDF)"), QStringLiteral(".pdf"),
                                          QStringLiteral("channel-plan.pdf"));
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
    const int table = m_frame.VisibleTable();
    if (table < 0)
        return false;
    CK7TDoc& document = m_frame.Document();
    const std::string tableName(table == kSettingsTable ? k7t::kSettingsTableName
                                                        : k7t::ListName(static_cast<k7t::ListId>(table)));
    std::vector<k7t::NamedTable> tables;
    bool wholeDocument = false;
    k7t::CsvError error;
    k7t::ListImport import(document.GetRoot());
    // The maker adjustments change only where their page is shown.
    const CModelManager* model = document.GetCloneManager()->GetModelManager();
    import.LockMakerReserved(!model || !model->IsMakerReserve());
    if (!k7t::ReadCsvTables(path.toStdString(), tableName, tables, wholeDocument, error) ||
        !k7t::AddTables(import, std::move(tables), error)) {
        m_frame.Ui().MessageBox(k7t::CsvErrorText(path.toStdString(), error) + "\n\nNothing was imported.",
                                k7t::mb::Ok | k7t::mb::IconExclamation);
        return false;
    }
    const QString target = wholeDocument             ? tr("the lists and settings")
                           : table == kSettingsTable ? tr("the settings")
                                                     : tr("the %1 list").arg(QString::fromStdString(tableName));
    const bool canApply = !import.HasRefusals() && import.ChangedCells() > 0;
    ImportReportDialog report(ImportReportModel::Entries(import), QFileInfo(path).fileName(), target, canApply,
                              &m_frame);
    if (report.exec() != QDialog::Accepted || !canApply)
        return false;
    // Only the bits the changed cells change, as the command line's import stores them.
    k7t::NodeEdit edit(*document.GetCloneManager());
    if (!import.Apply())
        return false;
    edit.Commit();
    document.SetModifiedFlag(true);
    return true;
}

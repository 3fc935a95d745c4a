/*
 * Turns the open document's channel plan into HTML and passes it on in three ways: as a
 * QTextDocument laid out for paper, to the print or preview dialog of a separately loaded printing
 * module, or as a PDF file. Printing and previewing share ShowPrintDialog, which looks up the
 * module's entry point on every call and shows a warning box when it cannot. Windows, the printer
 * and the PDF all get their title from ShownTitle.
 */
#include "app/PlanPrinter.h"

#include <QFile>
#include <QMessageBox>
#include <QTextDocument>

#include "app/PrintDialogs.h"
#include "document/CCloneSupportDoc.h"
#include "document/ChannelPlan.h"
#include "platform/AtomicFile.h"
#include "platform/qt/CoreText.h"
#include "res/Strings.h"
#include "platform/Modules.h"
#include "platform/Translatable.h"
#include "platform/qt/PlanPdf.h"

namespace k7t {

namespace {

// The window's and the PDF's title: a new document's name in the user's language.
QString ShownTitle(const CCloneSupportDoc& document)
{
    // A document without a path is titled with the translated kUntitled text instead of whatever
    // GetTitle returns.
    return document.GetPathName().empty() ? TrCore(kUntitled) : QString::fromStdString(document.GetTitle());
}

void ShowPrintDialog(const CCloneSupportDoc& document, QWidget* parent, bool preview)
{
    std::string error;
    // The module is searched for on every print or preview; when that fails, `show` is null and
    // `error` holds the reason quoted in the warning.
    const auto show = reinterpret_cast<PrintPlanFunction>(LoadModuleSymbol(
        K7T_PRINTING_MODULE, K7T_MODULE_DIR, K7T_TR_NOOP("Core", "printing"), kPrintPlanSymbol, error));
    if (!show) {
        QMessageBox::warning(parent, QObject::tr("Print"),
                             QObject::tr("Printing is not available: %1.").arg(QString::fromStdString(error)));
        return;
    }
    const QString html = QString::fromStdString(ChannelPlanHtml(document));
    const QString title = ShownTitle(document);
    // The request points at the local `html` and `title`, so those pointers stay valid only while
    // `show` runs.
    const PrintRequest request{&html, &title, parent, preview};
    show(&request);
}

}  // namespace

std::unique_ptr<QTextDocument> ChannelPlanDocument(const CCloneSupportDoc& document)
{
    return ChannelPlanTextDocument(QString::fromStdString(ChannelPlanHtml(document)));
}

void PrintChannelPlan(const CCloneSupportDoc& document, QWidget* parent)
{
    ShowPrintDialog(document, parent, false);
}

void PreviewChannelPlan(const CCloneSupportDoc& document, QWidget* parent)
{
    ShowPrintDialog(document, parent, true);
}

bool ExportChannelPlanPdf(const CCloneSupportDoc& document, const QString& path)
{
    const QByteArray pdf =
        ChannelPlanPdf(QString::fromStdString(ChannelPlanHtml(document)), ShownTitle(document), PaperOfLocale());
    // An empty PDF counts as failure before any file is opened, so an existing file at `path` is
    // left as it was.
    if (pdf.isEmpty())
        return false;
    // An export over an older plan never leaves half a file behind.
    AtomicFile file(QFile::encodeName(path).toStdString());
    file.Write(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    // The result is Commit's, so a failed replacement of the file reports false.
    return file.Commit();
}

}  // namespace k7t

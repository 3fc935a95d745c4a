#include "app/PlanPrinter.h"

#include <QFile>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "document/CCloneSupportDoc.h"
#include "document/ChannelPlan.h"
#include "platform/qt/PlanPdf.h"
#include "platform/AtomicFile.h"

namespace k7t {

namespace {

void Print(const CCloneSupportDoc& document, QPagedPaintDevice* device)
{
    PrintPlan(*ChannelPlanDocument(document), device);
}

}  // namespace

std::unique_ptr<QTextDocument> ChannelPlanDocument(const CCloneSupportDoc& document)
{
    return ChannelPlanTextDocument(QString::fromStdString(ChannelPlanHtml(document)));
}

void PrintChannelPlan(const CCloneSupportDoc& document, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(PaperOfLocale());
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QString::fromStdString(document.GetTitle()));
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        Print(document, &printer);
}

void PreviewChannelPlan(const CCloneSupportDoc& document, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(PaperOfLocale());
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&document](QPrinter* target) { Print(document, target); });
    preview.exec();
}

bool ExportChannelPlanPdf(const CCloneSupportDoc& document, const QString& path)
{
    const QByteArray pdf = ChannelPlanPdf(QString::fromStdString(ChannelPlanHtml(document)),
                                          QString::fromStdString(document.GetTitle()), PaperOfLocale());
    if (pdf.isEmpty())
        return false;
    // An export over an older plan never leaves half a file behind.
    AtomicFile file(QFile::encodeName(path).toStdString());
    file.Write(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    return file.Commit();
}

}  // namespace k7t

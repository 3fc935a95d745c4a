#include "app/PlanPrinter.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "app/CCloneSupportDoc.h"
#include "app/ChannelPlan.h"
#include "model/CK7TModelManager.h"

namespace k7t {

namespace {

// Letter where the locale measures in inches, else A4.
QPageSize PaperOfLocale()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

void Print(const CCloneSupportDoc& document, QPagedPaintDevice* device)
{
    auto plan = ChannelPlanDocument(document);
    plan->print(device);
}

}  // namespace

std::unique_ptr<QTextDocument> ChannelPlanDocument(const CCloneSupportDoc& document)
{
    ChannelPlanHeader header;
    header.fileName = document.GetTitle();
    const int variant = document.GetCloneManager()->GetModelManager()->GetVariant();
    if (variant >= 0 && variant < static_cast<int>(CK7TModelManager::kVariantLabels.size()))
        header.destination = CK7TModelManager::kVariantLabels[static_cast<std::size_t>(variant)];
    header.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    auto plan = std::make_unique<QTextDocument>();
    plan->setHtml(QString::fromStdString(ChannelPlanHtml(document.GetRoot(), header)));
    return plan;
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
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return false;
    QPdfWriter writer(path);
    writer.setPageSize(PaperOfLocale());
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("%1 - channel plan").arg(QString::fromStdString(document.GetTitle())));
    writer.setCreator(QStringLiteral("PR-K7T"));
    Print(document, &writer);
    return QFileInfo(path).size() > 0;
}

}  // namespace k7t

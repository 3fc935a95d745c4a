#include "platform/qt/PlanPdf.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>

namespace k7t {

QPageSize PaperOfLocale()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

std::unique_ptr<QTextDocument> ChannelPlanTextDocument(const QString& html)
{
    auto plan = std::make_unique<QTextDocument>();
    plan->setHtml(html);
    return plan;
}

QByteArray ChannelPlanPdf(const QString& html, const QString& fileName, const QPageSize& paper)
{
    // Rendered in memory, so that the caller can replace the target file at once.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            return {};
        QPdfWriter writer(&buffer);
        writer.setPageSize(paper);
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setResolution(300);
        writer.setTitle(QStringLiteral("%1 - channel plan").arg(fileName));
        writer.setCreator(QStringLiteral("PR-K7T"));
        ChannelPlanTextDocument(html)->print(&writer);
    }
    return bytes;
}

}  // namespace k7t

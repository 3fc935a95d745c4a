#include "platform/qt/PlanPdf.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace k7t {

namespace {

constexpr double kMarginInches = 2.0 / 2.54;
constexpr double kPageNumberPoints = 9;
// A heading keeps this many lines of its text on its page, and the whole of a table up
// to this part of a page.
constexpr int kLinesAfterHeading = 3;
constexpr double kShortTable = 0.4;
constexpr double kEndlessPage = 1e7;

// The resolution that the text layout takes frame margins in (it scales them to its
// device): the screen's, as Qt's own default resolution has it.
QPointF LayoutDpi()
{
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return {96, 96};
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return {std::round(screen->logicalDotsPerInchX()), std::round(screen->logicalDotsPerInchY())};
    return {100, 100};
}

// A heading starts the next page where it would stand at the foot of a page without the
// first lines of its table, or where it would split a short table (a page of settings)
// that fits whole on the next.
void KeepHeadingsWithText(QTextDocument& plan, QSizeF page, double marginY)
{
    std::vector<QTextBlock> headings;
    for (QTextBlock block = plan.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        headings.push_back(block);
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        QTextCursor(block).setBlockFormat(format);
    }
    // What each heading keeps with it, measured on one endless page: a table broken by a
    // page measures the rest of the page too.
    QAbstractTextDocumentLayout* layout = plan.documentLayout();
    plan.setPageSize(QSizeF(page.width(), kEndlessPage));
    const double lines = kLinesAfterHeading * QFontMetricsF(plan.defaultFont(), layout->paintDevice()).lineSpacing();
    std::vector<double> keeps;
    for (const QTextBlock& heading : headings) {
        double keep = lines;
        if (QTextTable* table = QTextCursor(heading.next()).currentTable()) {
            // The layout runs as far as it is asked for: through the table first.
            QTextCursor after = table->lastCursorPosition();
            after.movePosition(QTextCursor::NextBlock);
            layout->blockBoundingRect(after.block());
            const double height = layout->frameBoundingRect(table).height();
            if (height <= kShortTable * (page.height() - 2 * marginY))
                keep = std::max(keep, height);
        }
        keeps.push_back(keep);
    }
    plan.setPageSize(page);

    for (std::size_t i = 0; i < headings.size(); ++i) {
        const QRectF box = layout->blockBoundingRect(headings[i]);
        const double pageBottom = (std::floor(box.top() / page.height()) + 1) * page.height() - marginY;
        if (box.bottom() + keeps[i] <= pageBottom)
            continue;
        // The headings right above it ("Settings" above "Common") go with it.
        QTextBlock first = headings[i];
        while (first.previous().isValid() && first.previous().blockFormat().headingLevel() != 0)
            first = first.previous();
        QTextBlockFormat format = first.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(first).setBlockFormat(format);
    }
}

// Where the plan's text ends: the empty paragraph that follows the last table may stand
// on a page of its own, which is no page to print.
double ContentBottom(QTextDocument& plan)
{
    QAbstractTextDocumentLayout* layout = plan.documentLayout();
    layout->documentSize();  // lays out the whole plan
    double bottom = 0;
    for (auto it = plan.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* frame = it.currentFrame())
            bottom = std::max(bottom, layout->frameBoundingRect(frame).bottom());
        else if (!it.currentBlock().text().isEmpty())
            bottom = std::max(bottom, layout->blockBoundingRect(it.currentBlock()).bottom());
    }
    return bottom;
}

}  // namespace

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

PlanPages PaginatePlan(QTextDocument& plan, QPagedPaintDevice* device)
{
    // With the device's own fonts and resolution, as it prints. The frame margins are in
    // the layout's resolution, which it scales to the device's.
    plan.documentLayout()->setPaintDevice(device);
    const QPointF dpi = LayoutDpi();
    QTextFrameFormat frame = plan.rootFrame()->frameFormat();
    frame.setLeftMargin(kMarginInches * dpi.x());
    frame.setRightMargin(kMarginInches * dpi.x());
    frame.setTopMargin(kMarginInches * dpi.y());
    frame.setBottomMargin(kMarginInches * dpi.y());
    plan.rootFrame()->setFrameFormat(frame);
    const QSizeF page(device->width(), device->height());
    const double marginY = kMarginInches * device->logicalDpiY();
    KeepHeadingsWithText(plan, page, marginY);

    PlanPages pages;
    const double bottom = ContentBottom(plan);
    pages.pages = std::max(1, static_cast<int>(std::ceil(bottom / page.height())));
    const double used = bottom - (pages.pages - 1) * page.height() - marginY;
    pages.lastPageFill = std::clamp(used / (page.height() - 2 * marginY), 0.0, 1.0);
    return pages;
}

void PrintPlan(QTextDocument& plan, QPagedPaintDevice* device)
{
    const PlanPages layout = PaginatePlan(plan, device);
    QPainter painter(device);
    if (!painter.isActive())
        return;
    const QSizeF page = plan.pageSize();
    // The page number in the bottom margin, at the right end of the text.
    const double marginX = kMarginInches * device->logicalDpiX();
    const double marginY = kMarginInches * device->logicalDpiY();
    const QRectF footer(0, device->height() - marginY, device->width() - marginX, marginY / 2);
    QFont numberFont = plan.defaultFont();
    numberFont.setPointSizeF(kPageNumberPoints);
    for (int i = 0; i < layout.pages; ++i) {
        if (i > 0)
            device->newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        plan.drawContents(&painter, QRectF(QPointF(0, i * page.height()), page));
        painter.restore();
        painter.setFont(numberFont);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
    }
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
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        writer.setTitle(QStringLiteral("%1 - channel plan").arg(fileName));
        writer.setCreator(QStringLiteral("PR-K7T"));
        PrintPlan(*ChannelPlanTextDocument(html), &writer);
    }
    return bytes;
}

}  // namespace k7t

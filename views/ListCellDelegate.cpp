#include "views/ListCellDelegate.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace k7t {

namespace {

const QString kEllipsis = QStringLiteral("...");

// Whole characters only: a surrogate pair goes as one.
void CutLastCharacter(QString& text)
{
    const qsizetype n = text.size();
    if (n >= 2 && text.at(n - 1).isLowSurrogate() && text.at(n - 2).isHighSurrogate())
        text.chop(2);
    else
        text.chop(1);
}

bool IsSingleCharacter(const QString& text)
{
    return text.size() == 1 || (text.size() == 2 && text.at(0).isHighSurrogate());
}

// Share of the highlight in an inactive selection that the palette does not tell apart:
// enough to read as selected on a light or a dark base, little enough to look unfocused.
constexpr double kInactiveShare = 0.35;

QColor Blend(const QColor& over, const QColor& under, double share)
{
    // Whole 8-bit channels: the colour the screen shows is the one the tests read back.
    const auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a * share + b * (1 - share))); };
    return {mix(over.red(), under.red()), mix(over.green(), under.green()), mix(over.blue(), under.blue())};
}

}  // namespace

SelectionColors SelectionColorsOf(const QPalette& palette, bool focused)
{
    const QColor active = palette.color(QPalette::Active, QPalette::Highlight);
    if (focused)
        return {active, palette.color(QPalette::Active, QPalette::HighlightedText)};
    const QColor inactive = palette.color(QPalette::Inactive, QPalette::Highlight);
    if (inactive != active)
        return {inactive, palette.color(QPalette::Inactive, QPalette::HighlightedText)};
    return {Blend(active, palette.color(QPalette::Active, QPalette::Base), kInactiveShare),
            palette.color(QPalette::Active, QPalette::Text)};
}

void FocusCueDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const bool focused = option->widget && option->widget->hasFocus();
    const SelectionColors colors = SelectionColorsOf(option->palette, focused);
    // Every colour group: the style picks one by the window's activation, the cue
    // follows the pane's focus.
    option->palette.setColor(QPalette::Highlight, colors.fill);
    option->palette.setColor(QPalette::HighlightedText, colors.text);
}

QString ShortenText(const QString& text, int width, int margin, const QFontMetrics& metrics)
{
    if (text.isEmpty() || metrics.horizontalAdvance(text) + margin <= width)
        return text;
    const int ellipsis = metrics.horizontalAdvance(kEllipsis);
    QString shortened = text;
    while (!IsSingleCharacter(shortened) && metrics.horizontalAdvance(shortened) + ellipsis + margin > width)
        CutLastCharacter(shortened);
    return shortened + kEllipsis;
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    const bool first = index.column() == 0;
    const int margin = first ? kFirstColumnMargin : kColumnMargin;
    const int inset = first ? kFirstColumnInset : kColumnInset;
    const QRect cell = option.rect;
    const QString shown = ShortenText(text, cell.width(), margin, option.fontMetrics);

    Qt::Alignment align = Qt::AlignLeft;
    if (!first && shown == text)
        align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;

    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::Text));
    // Not clipped: a cut text that still overhangs its cell shows in full, as the lists
    // have always drawn it.
    painter->drawText(cell.adjusted(inset, 0, -inset, 0),
                      static_cast<int>(align | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip, shown);
    painter->restore();
}

QSize ListCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool first = index.column() == 0;
    const QString text = index.data(Qt::DisplayRole).toString();
    const int margin = first ? kFirstColumnMargin : kColumnMargin;
    return {option.fontMetrics.horizontalAdvance(text) + margin, RowHeight(option.fontMetrics)};
}

int ListCellDelegate::RowHeight(const QFontMetrics& metrics)
{
    return metrics.height() + 6;
}

}  // namespace k7t

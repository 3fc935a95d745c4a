#pragma once

#include <QAbstractItemDelegate>
#include <QColor>
#include <QString>
#include <QStyledItemDelegate>

class QFontMetrics;
class QPalette;

namespace k7t {

// How a pane draws its selection: the palette's active highlight while the pane has the
// keyboard focus, its inactive highlight otherwise, so that the selection always shows
// and the pane that takes the keys stands out. Where a palette gives both the same (the
// Fusion style's does), the inactive one is the highlight blended into the base with the
// normal text colour.
struct SelectionColors {
    QColor fill;
    QColor text;
};
SelectionColors SelectionColorsOf(const QPalette& palette, bool focused);

// An item view's usual item painting with the selection in SelectionColorsOf the view's
// focus (the navigation tree).
class FocusCueDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// `text` as a cell `width` pixels wide shows it, keeping `margin` pixels free: unchanged
// when it fits or is empty; otherwise whole characters are cut from the end until the
// rest and "..." fit, or one character is left, and "..." is appended.
QString ShortenText(const QString& text, int width, int margin, const QFontMetrics& metrics);

// Paints the cells of a CListViewExs: the row's fill and highlight are the view's; a cell
// draws only its text, shortened to its width. Column 0 keeps 2 pixels inside each edge
// and a margin of 4; the other columns 6 pixels and a margin of 12. A text that had to be
// shortened is drawn left-aligned, whatever its column's alignment.
class ListCellDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    static constexpr int kFirstColumnMargin = 4;
    static constexpr int kFirstColumnInset = 2;
    static constexpr int kColumnMargin = 12;
    static constexpr int kColumnInset = 6;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Row height of a list in `metrics`' font: the same for every row.
    static int RowHeight(const QFontMetrics& metrics);
};

}  // namespace k7t

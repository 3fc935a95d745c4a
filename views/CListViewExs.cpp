#include "views/CListViewExs.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "views/ListCellDelegate.h"
#include "views/ListRowsModel.h"

namespace k7t {

int ColumnWidthFromSetting(int stored, int builtIn)
{
    if (stored == 0)
        return builtIn;
    return std::clamp(stored, kMinColumnWidth, kMaxColumnWidth);
}

}  // namespace k7t

CListViewExs::CListViewExs(QWidget* parent)
    : QTreeView(parent), m_rows(new k7t::ListRowsModel(this)), m_delegate(new k7t::ListCellDelegate(this))
{
    setModel(m_rows);
    setItemDelegate(m_delegate);
    // Report style: no tree decoration, one fixed row height, whole rows selected.
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setFrameShape(QFrame::StyledPanel);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setMinimumSectionSize(k7t::kMinColumnWidth);
    header()->setDefaultSectionSize(k7t::kMaxColumnWidth);
}

CListViewExs::~CListViewExs() = default;

void CListViewExs::CreateColumns(std::span<const k7t::ListColumn> columns, std::span<const int> widths)
{
    m_rows->SetColumns(columns);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int section = static_cast<int>(c);
        int width = c < widths.size() ? widths[c] : columns[c].width;
        // The built-in widths fit the English titles; a translated title may need more.
        if (width == columns[c].width)
            width = std::max(width, header()->sectionSizeHint(section));
        header()->resizeSection(section, width);
    }
}

std::vector<int> CListViewExs::ColumnWidths() const
{
    std::vector<int> widths;
    for (int c = 0; c < m_rows->columnCount(); ++c)
        widths.push_back(header()->sectionSize(c));
    return widths;
}

QString CListViewExs::CellText(int row, int column) const
{
    return m_rows->Text(row, column);
}

int CListViewExs::SelectedRow() const
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return -1;
    const int focused = FocusedRow();
    return std::find(rows.begin(), rows.end(), focused) != rows.end() ? focused : rows.front();
}

std::vector<int> CListViewExs::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CListViewExs::FocusedRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

QPoint CListViewExs::ContextMenuPosition(const QContextMenuEvent& event) const
{
    if (event.reason() == QContextMenuEvent::Mouse || SelectedRow() < 0)
        return event.globalPos();
    return viewport()->mapToGlobal(visualRect(m_rows->index(SelectedRow(), 0)).center());
}

void CListViewExs::SelectRow(int row)
{
    if (row < 0 || row >= m_rows->rowCount())
        return;
    const QModelIndex index = m_rows->index(row, 0);
    // Through the view, so that Shift with the arrows extends the selection from here.
    m_selectingAlone = true;
    setCurrentIndex(index);
    m_selectingAlone = false;
    scrollTo(index);
}

namespace {

// A channel label as typed: without blanks and leading zeros, in capitals.
QString ChannelKey(const QString& label)
{
    QString key = label.trimmed().toUpper();
    while (key.size() > 1 && key.front() == QLatin1Char('0') && key.at(1).isDigit())
        key.remove(0, 1);
    return key;
}

}  // namespace

int CListViewExs::RowOfNumber(const QString& typed) const
{
    const QString key = ChannelKey(typed);
    for (int row = 0; row < m_rows->rowCount(); ++row)
        if (ChannelKey(m_rows->Text(row, 0)) == key)
            return row;
    return -1;
}

void CListViewExs::keyboardSearch(const QString& search)
{
    const bool fresh = !m_typedAt.isValid() || m_typedAt.elapsed() > QApplication::keyboardInputInterval();
    m_typedAt.start();
    if (fresh)
        m_typed.clear();
    if (m_typed.isEmpty() && !(search.size() == 1 && search.front().isDigit())) {
        QTreeView::keyboardSearch(search);
        return;
    }
    // A number goes on while it names a channel; a digit that does not fit starts anew.
    int row = RowOfNumber(m_typed + search);
    if (row >= 0)
        m_typed += search;
    else if (search.front().isDigit() && (row = RowOfNumber(search)) >= 0)
        m_typed = search;
    if (row >= 0)
        SelectRow(row);
}

void CListViewExs::showEvent(QShowEvent* event)
{
    QTreeView::showEvent(event);
    if (!m_initialUpdateDone) {
        m_initialUpdateDone = true;
        OnInitialUpdate();
    }
    if (const int row = SelectedRow(); row >= 0)
        scrollTo(m_rows->index(row, 0));
}

void CListViewExs::SetShowSelectionAlways(bool on)
{
    m_showSelectionAlways = on;
    viewport()->update();
}

void CListViewExs::SetSelectionToClientWidth(bool on)
{
    m_selectionToClientWidth = on;
    viewport()->update();
}

QColor CListViewExs::TextColor() const
{
    return m_textColor.value_or(palette().color(QPalette::Text));
}

void CListViewExs::SetTextColor(const QColor& color)
{
    m_textColor = color;
    viewport()->update();
}

QColor CListViewExs::TextBkColor() const
{
    return m_textBkColor.value_or(palette().color(QPalette::Base));
}

void CListViewExs::SetTextBkColor(const QColor& color)
{
    m_textBkColor = color;
    viewport()->update();
}

void CListViewExs::OnUpdate(QObject* /*sender*/, int /*hint*/) {}

void CListViewExs::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QHeaderView* head = header();
    const int row = index.row();
    const int columns = m_rows->columnCount();
    if (columns == 0)
        return;
    const QModelIndex first = m_rows->index(row, 0);
    const bool selected = selectionModel()->isSelected(first);
    const bool highlighted = selected && (hasFocus() || m_showSelectionAlways);

    // The labels run from column 0's left edge to the last column's right edge, and
    // out to the list's right edge so that a narrow set of columns still shows a full bar.
    int right = head->sectionViewportPosition(0);
    for (int c = 0; c < columns; ++c)
        if (!head->isSectionHidden(c))
            right = std::max(right, head->sectionViewportPosition(c) + head->sectionSize(c));
    if (m_selectionToClientWidth)
        right = std::max(right, viewport()->width());
    const QRect labels(QPoint(head->sectionViewportPosition(0), option.rect.top()),
                       QPoint(right - 1, option.rect.bottom()));

    QColor text = TextColor();
    QColor fill = TextBkColor();
    if (highlighted) {
        const k7t::SelectionColors colors = k7t::SelectionColorsOf(option.palette, hasFocus());
        text = colors.text;
        fill = colors.fill;
    }
    painter->fillRect(labels, fill);

    QStyleOptionViewItem cell = option;
    cell.palette.setColor(QPalette::Text, text);
    cell.state.setFlag(QStyle::State_Selected, highlighted);
    for (int v = 0; v < columns; ++v) {
        const int c = head->logicalIndex(v);
        if (head->isSectionHidden(c))
            continue;
        cell.rect =
            QRect(head->sectionViewportPosition(c), option.rect.top(), head->sectionSize(c), option.rect.height());
        const QModelIndex at = m_rows->index(row, c);
        itemDelegateForIndex(at)->paint(painter, cell, at);
    }

    if (hasFocus() && currentIndex().row() == row) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = labels;
        focus.backgroundColor = fill;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }
}

QItemSelectionModel::SelectionFlags CListViewExs::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    if (m_selectingAlone)
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return QTreeView::selectionCommand(index, event);
}

void CListViewExs::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
        event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    // Ctrl+Space takes the focused row into the selection or out of it, and nothing more:
    // the item view would also search for a row whose text begins with a blank.
    if (event->key() == Qt::Key_Space && (event->modifiers() & Qt::ControlModifier) &&
        !(event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && currentIndex().isValid()) {
        selectionModel()->select(currentIndex(), QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

// The highlight follows the focus (unless the selection always shows) and covers the
// strip right of the columns: both need more repainting than the item view does.
void CListViewExs::focusInEvent(QFocusEvent* event)
{
    QTreeView::focusInEvent(event);
    viewport()->update();
}

void CListViewExs::focusOutEvent(QFocusEvent* event)
{
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

void CListViewExs::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    viewport()->update();
}

void CListViewExs::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The tree view tells a screen reader that its new current cell has the focus even
    // when the list does not have it, as when a list first shows beside the navigation
    // tree: the reader would announce a cell nobody moved to. Without the focus the
    // item view's own handling is enough; this list repaints its rows below.
    if (hasFocus())
        QTreeView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
    viewport()->update();
}

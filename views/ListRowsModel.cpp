/*
 * A Qt table model of plain strings, kept in one row-major vector of rows × columns. SetColumns
 * resets the model and drops every row, so it comes before SetRowCount, which grows or cuts the
 * tail with insert or remove notices. SetRow and SetRows go through Store, which compares each
 * cell, so views hear only of cells that changed. data serves each cell's text, its column's
 * alignment and, under Qt::UserRole, the row's index.
 */
#include "views/ListRowsModel.h"

#include <algorithm>

#include "platform/qt/CoreText.h"

namespace k7t {

QString FromCore(std::string_view text)
{
    // The radio's texts are single bytes; Latin-1 maps each one to one character.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToCore(const QString& text)
{
    // Characters with no Latin-1 code come out as '?', so only texts made by FromCore survive the
    // round trip unchanged.
    return text.toLatin1().toStdString();
}

ListRowsModel::ListRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

void ListRowsModel::SetColumns(std::span<const ListColumn> columns)
{
    beginResetModel();
    m_columns.clear();
    for (const ListColumn& c : columns)
        m_columns.push_back({TrCore(c.title), c.align == ColumnAlign::Right ? Qt::AlignRight : Qt::AlignLeft});
    m_cells.clear();
    m_rows = 0;
    endResetModel();
}

void ListRowsModel::SetRowCount(int count)
{
    // A negative count clamps to 0; the same count changes nothing and sends no notice.
    count = std::max(count, 0);
    if (count == m_rows)
        return;
    const std::size_t columns = m_columns.size();
    if (count > m_rows) {
        beginInsertRows({}, m_rows, count - 1);
        // New rows go at the end of the row-major vector, so resizing keeps the existing cells.
        // With 3 columns, going from 2 rows to 4 grows 6 cells to 12, and cells 6 to 11 start
        // empty.
        m_cells.resize(static_cast<std::size_t>(count) * columns);
        m_rows = count;
        endInsertRows();
    } else {
        // The cells are cut only after beginRemoveRows, so views still read the old rows while
        // they are told of the removal.
        beginRemoveRows({}, count, m_rows - 1);
        m_cells.resize(static_cast<std::size_t>(count) * columns);
        m_rows = count;
        endRemoveRows();
    }
}

// A missing cell counts as empty text, and cells past the column count are ignored. The span is
// reported whole: with changes in columns 1 and 3 it returns {1, 3}, which covers column 2 as
// well. The row is not range-checked here; the callers do that.
std::pair<int, int> ListRowsModel::Store(int row, const ListRow& cells)
{
    int first = -1;
    int last = -1;
    const int columns = columnCount();
    for (int c = 0; c < columns; ++c) {
        const std::size_t at = static_cast<std::size_t>(row) * m_columns.size() + static_cast<std::size_t>(c);
        const std::string_view cell =
            static_cast<std::size_t>(c) < cells.size() ? cells[static_cast<std::size_t>(c)] : std::string_view{};
        QString text = FromCore(cell);
        if (text == m_cells[at])
            continue;
        m_cells[at] = std::move(text);
        if (first < 0)
            first = c;
        last = c;
    }
    return {first, last};
}

bool ListRowsModel::SetRow(int row, const ListRow& cells)
{
    if (row < 0 || row >= m_rows)
        return false;
    const auto [first, last] = Store(row, cells);
    if (first < 0)
        return false;
    emit dataChanged(index(row, first), index(row, last), {Qt::DisplayRole});
    return true;
}

void ListRowsModel::SetRows(const std::vector<ListRow>& rows)
{
    // Rows past the model's length are ignored, and rows past rows.size() are left as they are, so
    // the model never grows here.
    const int count = std::min(static_cast<int>(rows.size()), m_rows);
    int firstRow = -1;
    int lastRow = -1;
    for (int r = 0; r < count; ++r) {
        if (Store(r, rows[static_cast<std::size_t>(r)]).first < 0)
            continue;
        if (firstRow < 0)
            firstRow = r;
        lastRow = r;
    }
    // One notice for the changed span: a list repaints once, not once per row.
    if (firstRow >= 0)
        emit dataChanged(index(firstRow, 0), index(lastRow, columnCount() - 1), {Qt::DisplayRole});
}

QString ListRowsModel::Text(int row, int column) const
{
    // Any index out of range, row or column, gives an empty text.
    if (row < 0 || row >= m_rows || column < 0 || column >= columnCount())
        return {};
    return m_cells[static_cast<std::size_t>(row) * m_columns.size() + static_cast<std::size_t>(column)];
}

Qt::Alignment ListRowsModel::ColumnAlignment(int column) const
{
    // A report list's first column is always left-aligned, title and cells alike,
    // whatever its column record says.
    if (column <= 0 || column >= columnCount())
        return Qt::AlignLeft;
    return m_columns[static_cast<std::size_t>(column)].align;
}

int ListRowsModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : m_rows;
}

int ListRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant ListRowsModel::data(const QModelIndex& index, int role) const
{
    // Rejects an invalid index and one from another model or out of range, so Text is never
    // reached with a bad index.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return Text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return static_cast<int>(ColumnAlignment(index.column()) | Qt::AlignVCenter);
    case Qt::UserRole:
        // Each row's item data is its row index.
        return index.row();
    default:
        return {};
    }
}

QVariant ListRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers get no data, so the model supplies no row numbers.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_columns[static_cast<std::size_t>(section)].title;
    case Qt::TextAlignmentRole:
        return static_cast<int>(ColumnAlignment(section) | Qt::AlignVCenter);
    default:
        return {};
    }
}

Qt::ItemFlags ListRowsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cells are never edited in place: the lists open dialogs.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace k7t

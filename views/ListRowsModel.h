#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <span>
#include <vector>

#include "model/K7TListRows.h"

namespace k7t {

// The texts of a list's cells, row by row, under the list's column titles and
// alignments. It holds no radio data: the lists put plain texts in.
class ListRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListRowsModel(QObject* parent = nullptr);

    // Replaces the columns and drops every row.
    void SetColumns(std::span<const ListColumn> columns);
    // Makes the list `count` rows long; new rows are empty.
    void SetRowCount(int count);
    // Replaces the texts of one row; a row out of range is ignored. Only cells that
    // changed are reported to the views. True when a text changed.
    bool SetRow(int row, const ListRow& cells);
    // Replaces the texts of rows 0 .. rows.size() - 1 at once.
    void SetRows(const std::vector<ListRow>& rows);

    QString Text(int row, int column) const;
    Qt::Alignment ColumnAlignment(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Stores one row's cells; returns the first and last changed column (-1 when none).
    std::pair<int, int> Store(int row, const ListRow& cells);

    struct Column {
        QString title;
        Qt::Alignment align;
    };
    std::vector<Column> m_columns;
    std::vector<QString> m_cells;  // row-major, rows x columns
    int m_rows = 0;
};

// Texts of the core (bytes as the radio's software has always shown them) and back.
QString FromCore(std::string_view text);
std::string ToCore(const QString& text);

}  // namespace k7t

#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace k7t {
class ImportPlan;
}

// The lines of an import's report: every cell the file changes (old and new as the list
// shows them) and every cell the import refuses or stores otherwise than given, in the
// order of the file's lines.
class ImportReportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LineColumn, ListColumn, ChannelColumn, TitleColumn, OldColumn, NewColumn, NoteColumn, ColumnCount };
    enum class Kind { Change, Refused, Corrected };

    struct Entry {
        Kind kind = Kind::Change;
        int line = 0;    // 0: no line of the file (a mark leaving a row, a whole table refused)
        QString table;   // "USA", "Settings"
        QString row;     // the channel as the list labels it, or a setting's path
        QString title;   // the column
        QString before;  // changes only
        QString after;
        QString note;  // why a cell is refused or stored otherwise
    };

    // The report of a checked import, before anything is applied.
    static std::vector<Entry> Entries(const k7t::ImportPlan& plan);

    explicit ImportReportModel(std::vector<Entry> entries, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const Entry& At(int row) const { return m_entries.at(static_cast<std::size_t>(row)); }
    int Count(Kind kind) const;

private:
    std::vector<Entry> m_entries;
};

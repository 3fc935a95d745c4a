#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "clone/BackupStore.h"

// The automatic backups as a table: time, event, destination, the data's clone comment
// and the comment the transceiver reported, one row a file, in the order the store lists
// them (newest first).
class BackupListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn, EventColumn, DestinationColumn, CommentColumn, TransceiverCommentColumn, ColumnCount };
    enum Role {
        PathRole = Qt::UserRole + 1,  // the backup file
        // What a sort compares: for the time, the place in the store's order, so that
        // two backups of the same second keep the order they were kept in.
        SortRole,
    };

    explicit BackupListModel(QObject* parent = nullptr);

    // Reads each backup's data for its clone comment.
    void SetEntries(std::vector<k7t::BackupEntry> entries);
    const std::vector<k7t::BackupEntry>& Entries() const { return m_entries; }

    // The event as people read it; an event of a later version shows as it is stored.
    static QString EventText(const std::string& event);
    // What a backup of the event holds, in a sentence; "" for an unknown event.
    static QString EventDescription(const std::string& event);
    // Whether a backup of the event holds what a transceiver sent: its comment line then
    // carries the transceiver's own comment.
    static bool IsReceived(const std::string& event);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<k7t::BackupEntry> m_entries;
    std::vector<std::string> m_dataComments;  // by entry
};

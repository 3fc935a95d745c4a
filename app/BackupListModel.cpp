/*
 * Presents the backup entries as a flat table of five columns for a view. SetEntries replaces the
 * whole list inside a model reset and reads each backup file's clone comment once, keeping it in
 * m_dataComments at the same index as its entry, so data() never opens a file. data() maps each
 * column to display text, adds tool tips, the file's path under PathRole and a sort key under
 * SortRole. The static event helpers turn the stored event strings into readable text and decide
 * which rows show the transceiver's own comment.
 */
#include "app/BackupListModel.h"

#include <QDir>

#include "clone/CK7TCloneFileIoManager.h"

namespace {

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

BackupListModel::BackupListModel(QObject* parent) : QAbstractTableModel(parent) {}

void BackupListModel::SetEntries(std::vector<k7t::BackupEntry> entries)
{
    // The reset brackets the rebuild of both vectors, so a view never asks for a row while
    // m_entries and m_dataComments differ in length.
    beginResetModel();
    m_entries = std::move(entries);
    // Rebuilt from empty, one comment per entry in the same order; data() indexes m_dataComments
    // by the same row it uses for m_entries.
    m_dataComments.clear();
    for (const k7t::BackupEntry& entry : m_entries)
        m_dataComments.push_back(CK7TCloneFileIoManager::CloneCommentOfFile(entry.path));
    endResetModel();
}

QString BackupListModel::EventText(const std::string& event)
{
    if (event == k7t::backup_event::Read)
        return tr("Read");
    if (event == k7t::backup_event::ReadBeforeWrite)
        return tr("Read before write");
    if (event == k7t::backup_event::BeforeWrite)
        return tr("Write");
    if (event == k7t::backup_event::AfterWriteVerify)
        return tr("Read back, differs");
    // An event string matching none of the known ones is shown exactly as stored.
    return ToQString(event);
}

QString BackupListModel::EventDescription(const std::string& event)
{
    if (event == k7t::backup_event::Read)
        return tr("The transceiver's memory as Clone > Read received it");
    if (event == k7t::backup_event::ReadBeforeWrite)
        return tr("The transceiver's memory, read before a write changed it");
    if (event == k7t::backup_event::BeforeWrite)
        return tr("The data a write sent to the transceiver, kept before sending");
    if (event == k7t::backup_event::AfterWriteVerify)
        return tr("The transceiver's memory read back after a write, where it differs from what was sent");
    return {};
}

bool BackupListModel::IsReceived(const std::string& event)
{
    return event == k7t::backup_event::Read || event == k7t::backup_event::ReadBeforeWrite ||
           event == k7t::backup_event::AfterWriteVerify;
}

int BackupListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int BackupListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BackupListModel::data(const QModelIndex& index, int role) const
{
    // An index from another model or one with a parent is refused, so the row used below lies
    // within m_entries.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const k7t::BackupEntry& entry = m_entries[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case TimeColumn:
            return ToQString(entry.time);
        case EventColumn:
            return EventText(entry.event);
        case DestinationColumn:
            if (entry.radioDestination.empty())
                return ToQString(entry.destination);
            return tr("%1 (transceiver: %2)").arg(ToQString(entry.destination), ToQString(entry.radioDestination));
        case CommentColumn:
            return ToQString(m_dataComments[static_cast<std::size_t>(index.row())]);
        case TransceiverCommentColumn:
            // Only data received from the transceiver carries its comment; a write's backup leaves
            // this cell empty.
            return IsReceived(entry.event) ? ToQString(entry.comment) : QString();
        default:
            return {};
        }
    case SortRole:
        if (index.column() == TimeColumn)
            return rowCount() - index.row();
        // Every other column sorts by the text it shows.
        return data(index, Qt::DisplayRole);
    case Qt::ToolTipRole:
        // The event cell explains a known event; every other cell, and an unknown event, shows the
        // file's path with the platform's separators.
        if (index.column() == EventColumn && !EventDescription(entry.event).isEmpty())
            return EventDescription(entry.event);
        return QDir::toNativeSeparators(ToQString(entry.path));
    case PathRole:
        return ToQString(entry.path);
    default:
        return {};
    }
}

QVariant BackupListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display keep the base class's answers.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case TimeColumn:
        return tr("Time");
    case EventColumn:
        return tr("Event");
    case DestinationColumn:
        return tr("Destination");
    case CommentColumn:
        return tr("Clone comment");
    case TransceiverCommentColumn:
        return tr("Transceiver comment");
    default:
        return {};
    }
}

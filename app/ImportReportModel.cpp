#include "app/ImportReportModel.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>
#include <climits>

#include "model/K7TListImport.h"

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A cell as the report shows it: the lists pad their cells, and an empty one would
// read as a missing value.
QString Shown(const QString& cell)
{
    const QString trimmed = cell.trimmed();
    return trimmed.isEmpty() ? ImportReportModel::tr("(none)") : trimmed;
}

}  // namespace

std::vector<ImportReportModel::Entry> ImportReportModel::Entries(k7t::ListImport& import)
{
    std::vector<Entry> entries;
    for (const k7t::ImportChange& c : import.Changes())
        entries.push_back({Kind::Change, c.line, Q(c.table), Q(c.row), Q(c.title), Q(c.before), Q(c.after), {}});
    for (const k7t::ImportIssue& issue : import.Issues()) {
        const QString given = QStringLiteral("\"%1\"").arg(Q(issue.value));
        if (!issue.refused) {
            const QString note = tr("%1 stored as \"%2\": %3").arg(given, Q(issue.stored), Q(issue.reason));
            // Said beside the change it makes, where it makes one.
            const auto change = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
                return e.kind == Kind::Change && e.line == issue.line && e.table == Q(issue.table) &&
                       e.title == QString::fromStdString(issue.title).trimmed();
            });
            if (change != entries.end()) {
                change->note = note;
                continue;
            }
            entries.push_back({Kind::Corrected,
                               issue.line,
                               Q(issue.table),
                               Q(import.IssueRow(issue)),
                               Q(issue.title).trimmed(),
                               {},
                               {},
                               note});
            continue;
        }
        const QString reason = Q(issue.reason);
        entries.push_back({Kind::Refused,
                           issue.line,
                           Q(issue.table),
                           Q(import.IssueRow(issue)),
                           Q(issue.title).trimmed(),
                           {},
                           {},
                           issue.column > 0 ? tr("%1 refused: %2").arg(given, reason) : tr("Refused: %1").arg(reason)});
    }
    // By line; a refusal of a whole table first, the rows no line names last.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const auto key = [](const Entry& e) { return e.line > 0 ? e.line : e.kind == Kind::Refused ? -1 : INT_MAX; };
        return key(a) < key(b);
    });
    return entries;
}

ImportReportModel::ImportReportModel(std::vector<Entry> entries, QObject* parent)
    : QAbstractTableModel(parent), m_entries(std::move(entries))
{
}

int ImportReportModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int ImportReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportReportModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const Entry& e = At(index.row());
    const bool change = e.kind == Kind::Change;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case LineColumn:
            return e.line > 0 ? QString::number(e.line) : QString();
        case ListColumn:
            return e.table;
        case ChannelColumn:
            return e.row;
        case TitleColumn:
            return e.title;
        case OldColumn:
            return change ? Shown(e.before) : QString();
        case NewColumn:
            return change ? Shown(e.after) : QString();
        case NoteColumn:
            return e.note;
        default:
            return {};
        }
    case Qt::ToolTipRole:
        return index.column() == NoteColumn && !e.note.isEmpty() ? e.note : QVariant();
    case Qt::DecorationRole:
        if (index.column() != NoteColumn || e.note.isEmpty())
            return {};
        return QApplication::style()->standardIcon(e.kind == Kind::Refused ? QStyle::SP_MessageBoxWarning
                                                                           : QStyle::SP_MessageBoxInformation);
    case Qt::TextAlignmentRole:
        if (index.column() == LineColumn)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant ImportReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case LineColumn:
        return tr("Line");
    case ListColumn:
        return tr("List");
    case ChannelColumn:
        return tr("Channel");
    case TitleColumn:
        return tr("Column");
    case OldColumn:
        return tr("Old");
    case NewColumn:
        return tr("New");
    case NoteColumn:
        return tr("Note");
    default:
        return {};
    }
}

int ImportReportModel::Count(Kind kind) const
{
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [kind](const Entry& e) { return e.kind == kind; }));
}

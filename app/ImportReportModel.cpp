/*
 * Table model over a fixed list of report entries taken from an import plan, in seven columns. Old
 * and new values show only on changes, and a note shows with a warning or information icon and its
 * whole text as a tool tip. Count tallies the entries of one kind for the dialog's summary line.
 */
#include "app/ImportReportModel.h"

#include <QApplication>
#include <QStyle>

#include "document/ImportPlan.h"

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A cell as the report shows it: the lists pad their cells, and an empty one would
// read as a missing value.
QString Shown(const QString& cell)
{
    // "  ABC " shows as "ABC", while a cell of blanks alone shows as "(none)".
    const QString trimmed = cell.trimmed();
    return trimmed.isEmpty() ? ImportReportModel::tr("(none)") : trimmed;
}

}  // namespace

std::vector<ImportReportModel::Entry> ImportReportModel::Entries(const k7t::ImportPlan& plan)
{
    std::vector<Entry> entries;
    for (const k7t::ImportReportRow& r : plan.Rows()) {
        // Any kind of plan row other than Refused or Corrected becomes a change.
        const Kind kind = r.kind == k7t::ImportReportRow::Kind::Refused     ? Kind::Refused
                          : r.kind == k7t::ImportReportRow::Kind::Corrected ? Kind::Corrected
                                                                            : Kind::Change;
        entries.push_back({kind, r.line, Q(r.table), Q(r.row), Q(r.title), Q(r.before), Q(r.after), Q(r.note)});
    }
    return entries;
}

ImportReportModel::ImportReportModel(std::vector<Entry> entries, QObject* parent)
    : QAbstractTableModel(parent), m_entries(std::move(entries))
{
}

int ImportReportModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int ImportReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportReportModel::data(const QModelIndex& index, int role) const
{
    // Indexes out of range give an empty value rather than reaching At, which would throw.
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
            // Refused and corrected lines leave Old and New blank; their note gives the reason.
            return change ? Shown(e.before) : QString();
        case NewColumn:
            return change ? Shown(e.after) : QString();
        case NoteColumn:
            return e.note;
        default:
            return {};
        }
    case Qt::ToolTipRole:
        // The whole note is shown as a tool tip, in case the cell cuts it.
        return index.column() == NoteColumn && !e.note.isEmpty() ? e.note : QVariant();
    case Qt::DecorationRole:
        if (index.column() != NoteColumn || e.note.isEmpty())
            return {};
        // A refused line gets the warning icon; any other line with a note gets the information
        // icon.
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
    // Vertical headers and other roles fall back to the base class.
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
    // A pass over every entry on each call.
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [kind](const Entry& e) { return e.kind == kind; }));
}

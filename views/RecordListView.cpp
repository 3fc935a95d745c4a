/*
 * A list of fixed records whose columns, rows, descriptions and context menu all come from a
 * RecordListKind, while subclasses supply the edit dialogs. Rows are read from the host document's
 * root through the kind's function pointers. Enter, a double-click and Edit Memory all lead to
 * EditSelected, and an accepted edit marks the document modified. Column widths are read from the
 * profile on construction and written back on destruction.
 */
#include "views/RecordListView.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "document/CK7TDoc.h"
#include "document/CommandIds.h"
#include "platform/UiServices.h"
#include "views/DialogText.h"
#include "views/K7TLists.h"
#include "views/ListClipboard.h"
#include "views/ListRowsModel.h"

namespace k7t {

RecordListView::RecordListView(ViewHost& host, const RecordListKind& kind, QWidget* parent)
    : CListViewExs(parent), m_host(host), m_profile(host.Settings()), m_kind(kind)
{
    setObjectName(QStringLiteral("list%1").arg(kind.list));
    setAccessibleName(ListName(kind.list));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetShowSelectionAlways(true);
    // Widths come from the kind's settings family, and the destructor writes them back with the
    // same arguments.
    CreateColumns(kind.columns, ReadColumnWidths(m_profile, kind.columnWidths, -1, kind.columns));
    Rows().SetRowCount(kind.rowCount);
    // Copy and Paste are enabled by the selection, so each selection change asks the host to
    // recompute command states.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { m_host.UpdateCommandStates(); });
}

RecordListView::~RecordListView()
{
    // No more command-state requests from a list on its way out.
    disconnect(selectionModel(), nullptr, this, nullptr);
    WriteColumnWidths(m_profile, m_kind.columnWidths, -1, ColumnWidths());
}

CNode* RecordListView::Root() const
{
    return m_host.Document().GetRoot();
}

void RecordListView::RefreshAll()
{
    UiServices& ui = m_host.Ui();
    ui.BeginWaitCursor();
    // The whole row set is rebuilt from the kind's rows function, under a wait cursor.
    Rows().SetRows(m_kind.rows(Root()));
    viewport()->update();
    ui.EndWaitCursor();
}

void RecordListView::RefreshRow(int index)
{
    Rows().SetRow(index, m_kind.row(Root(), index));
}

void RecordListView::OnUpdate(QObject* sender, int hint)
{
    // A null sender refreshes every list; otherwise only a hint equal to this kind's list does, so
    // hint 2 leaves list 3 untouched.
    if (!sender || hint == m_kind.list)
        RefreshAll();
}

void RecordListView::EditSelected()
{
    const std::vector<int> rows = SelectedRows();
    // Several rows go to the bulk dialog: nullopt leaves everything alone, and the outcome is
    // reported even when nothing changed.
    if (rows.size() > 1) {
        // The rows stay selected, for the next edit of the same rows.
        if (const std::optional<BulkOutcome> outcome = RunEditorOnRows(rows)) {
            if (outcome->changed > 0)
                m_host.Document().SetModifiedFlag(true);
            ReportOutcome(*outcome);
        }
        // Focus returns to the list after the modal dialog closes.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    const int index = SelectedRow();
    if (index < 0)
        return;
    if (RunEditor(index))
        m_host.Document().SetModifiedFlag(true);
    setFocus(Qt::OtherFocusReason);
}

void RecordListView::ReportOutcome(const BulkOutcome& outcome)
{
    m_host.Ui().SetStatusText(BulkOutcomeText(outcome));
}

bool RecordListView::HandlesCommand(int id) const
{
    return id == cmd::EditMemory || id == cmd::EditCopy || id == cmd::EditPaste;
}

CommandState RecordListView::GetCommandState(int id) const
{
    if (id == cmd::EditCopy || id == cmd::EditPaste)
        return {SelectedRow() >= 0, false};
    return {};
}

void RecordListView::OnCommand(int id)
{
    switch (id) {
    case cmd::EditMemory:
        EditSelected();
        break;
    case cmd::EditCopy:
        CopyListRows(Root(), static_cast<ListId>(m_kind.list), SelectedRows());
        break;
    case cmd::EditPaste:
        m_host.PasteRows(m_kind.list, SelectedRows());
        break;
    default:
        break;
    }
}

std::string RecordListView::DescribeSelection() const
{
    const std::vector<int> rows = SelectedRows();
    // One row uses the kind's own description; several are combined by RowsName.
    if (rows.size() == 1)
        return m_kind.describe(rows.front());
    return RowsName(rows, m_kind.describe).toStdString();
}

void RecordListView::keyPressEvent(QKeyEvent* event)
{
    if (IsEnterKey(*event)) {
        RunListCommand(m_host, *this, cmd::EditMemory);
        event->accept();
        return;
    }
    CListViewExs::keyPressEvent(event);
}

void RecordListView::contextMenuEvent(QContextMenuEvent* event)
{
    ShowListContextMenu(m_host, this, ContextMenuPosition(*event), m_kind.menu);
}

void RecordListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    CListViewExs::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        RunListCommand(m_host, *this, cmd::EditMemory);
}

void RecordListView::OnInitialUpdate()
{
    // Row 0 already exists, because the constructor set the row count.
    SelectRow(0);
    RefreshAll();
}

}  // namespace k7t

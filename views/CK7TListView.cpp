/*
 * Shows one group's memory channels and runs the group's commands: edit, copy, paste and seven
 * channel toggles. Rows are read from the document by RefreshAll and RefreshRow. m_channelsInUse
 * is a cached count that the single-row toggle calls and the enabling check receive, so each edit
 * that may change it recounts. Enter, the toggles' keys, the context menu and a double click all
 * go through RunListCommand, and a negative group disables nearly every command.
 */
#include "views/CK7TListView.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <array>

#include "document/BulkEdits.h"
#include "document/CK7TDoc.h"
#include "document/CommandIds.h"
#include "model/K7TListRows.h"
#include "model/K7TNodePath.h"
#include "model/K7TChannelEdits.h"
#include "platform/Settings.h"
#include "views/CEditChDialog.h"
#include "platform/UiServices.h"
#include "views/DialogText.h"
#include "views/K7TLists.h"
#include "views/ListClipboard.h"
#include "views/ListRowsModel.h"

namespace {

namespace cmd = k7t::cmd;
using k7t::ChannelToggle;

// Pairs a command id with the channel toggle it applies.
struct ToggleCommand {
    int id;
    ChannelToggle toggle;
};

// The toggles in context-menu order; their keys are the command table's.
constexpr std::array kToggles = {
    ToggleCommand{cmd::ChInhibit, ChannelToggle::Inhibit},     ToggleCommand{cmd::ChPriority, ChannelToggle::Priority},
    ToggleCommand{cmd::ChCall, ChannelToggle::Call},           ToggleCommand{cmd::ChScanTag, ChannelToggle::ScanTag},
    ToggleCommand{cmd::ChTxInhibit, ChannelToggle::TxInhibit}, ToggleCommand{cmd::ChPoc, ChannelToggle::Poc},
    ToggleCommand{cmd::ChDuplex, ChannelToggle::Duplex},
};

// A linear search through the seven toggles. Any other id gives null, which is how HandlesCommand
// and GetCommandState recognise non-toggle commands.
const ToggleCommand* FindToggle(int id)
{
    for (const ToggleCommand& t : kToggles)
        if (t.id == id)
            return &t;
    return nullptr;
}

}  // namespace

// A negative group reads its widths from section 0, but the destructor saves widths only for a
// group of zero or more.
CK7TListView::CK7TListView(k7t::ViewHost& host, int group, QWidget* parent)
    : CListViewExs(parent), m_host(host), m_profile(host.Settings()), m_group(group)
{
    setObjectName(QStringLiteral("list%1").arg(group));
    setAccessibleName(k7t::ListName(group));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetShowSelectionAlways(true);
    // Each group keeps its own widths: the section is the group's.
    CreateColumns(k7t::kMemoryChannelColumns, k7t::ReadColumnWidths(m_profile, k7t::settings::kMchColumnWidth,
                                                                    std::max(group, 0), k7t::kMemoryChannelColumns));
    // The row count is fixed before any data arrives; RefreshAll fills the rows later.
    Rows().SetRowCount(k7t::kMemoryChannelRows);
    // Each change of selection makes the host re-ask every command's state.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { m_host.UpdateCommandStates(); });
}

CK7TListView::~CK7TListView()
{
    // No more command-state requests from a list on its way out.
    disconnect(selectionModel(), nullptr, this, nullptr);
    if (m_group >= 0)
        k7t::WriteColumnWidths(m_profile, k7t::settings::kMchColumnWidth, m_group, ColumnWidths());
}

CNode* CK7TListView::Root() const
{
    return m_host.Document().GetRoot();
}

// Reloads row n and returns whether that channel is in use. It returns false, changing nothing,
// for an out-of-range row or a negative group.
bool CK7TListView::RefreshRow(int n)
{
    if (m_group < 0 || n < 0 || n >= k7t::kMemoryChannelRows)
        return false;
    const CNode* root = Root();
    Rows().SetRow(n, k7t::MemoryChannelRow(root, m_group, n));
    return k7t::IsChannelInUse(root, m_group, n);
}

// Reloads every row and recounts the channels in use, then repaints the viewport.
void CK7TListView::RefreshAll()
{
    if (m_group < 0)
        return;
    const CNode* root = Root();
    Rows().SetRows(k7t::MemoryChannelRows(root, m_group));
    m_channelsInUse = k7t::ChannelsInUse(root, m_group);
    viewport()->update();
}

// Refreshes when the update names no sender, or when the hint is this list's group.
void CK7TListView::OnUpdate(QObject* sender, int hint)
{
    if (!sender || hint == m_group)
        RefreshAll();
}

void CK7TListView::EditSelected()
{
    const std::vector<int> rows = SelectedRows();
    // Two or more rows open the several-channel dialog; a single selection goes on below.
    if (rows.size() > 1 && m_group >= 0) {
        CEditChDialog dialog(Root(), m_group, rows, this);
        if (dialog.exec() == QDialog::Accepted) {
            m_channelsInUse = k7t::ChannelsInUse(Root(), m_group);
            // The document counts as modified only if a channel changed, but the outcome is shown
            // in the status bar either way.
            if (dialog.Outcome().changed > 0)
                m_host.Document().SetModifiedFlag(true);
            m_host.Ui().SetStatusText(k7t::BulkOutcomeText(dialog.Outcome()));
        }
        // The rows stay selected, for the next edit of the same rows.
        setFocus(Qt::OtherFocusReason);
        return;
    }
    const int row = SelectedRow();
    if (row < 0 || m_group < 0)
        return;
    CEditChDialog dialog(Root(), m_group, row, this);
    if (dialog.exec() == QDialog::Accepted) {
        // The dialog may have inhibited or released the channel: keep the count true,
        // or the toggles could leave the group without a channel in use.
        m_channelsInUse = k7t::ChannelsInUse(Root(), m_group);
        // On OK from one channel, the document is marked modified even if nothing was changed.
        m_host.Document().SetModifiedFlag(true);
    }
    // Reselects the edited row and returns focus to the list.
    SelectRow(row);
    setFocus(Qt::OtherFocusReason);
}

bool CK7TListView::HandlesCommand(int id) const
{
    return id == cmd::EditMemory || id == cmd::EditCopy || id == cmd::EditPaste || FindToggle(id) != nullptr;
}

k7t::CommandState CK7TListView::GetCommandState(int id) const
{
    // Edit is offered even with no selection; EditSelected then returns without opening anything.
    if (id == cmd::EditMemory)
        return {true, false};
    if (id == cmd::EditCopy || id == cmd::EditPaste)
        return {m_group >= 0 && SelectedRow() >= 0, false};
    const ToggleCommand* toggle = FindToggle(id);
    if (!toggle || m_group < 0)
        return {false, false};
    const std::vector<int> rows = SelectedRows();
    // On several rows, the toggle is enabled when it applies to at least one of them.
    if (rows.size() > 1)
        return {k7t::IsToggleEnabledOnAny(Root(), m_group, rows, toggle->toggle), false};
    return {k7t::IsToggleEnabled(Root(), m_group, SelectedRow(), m_channelsInUse, toggle->toggle), false};
}

std::string CK7TListView::DescribeSelection() const
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return {};
    return std::string(k7t::ChannelGroupName(m_group)) + " " +
           k7t::RowsName(rows, [](int row) { return k7t::MemoryRowAddress(row); }).toStdString();
}

void CK7TListView::OnCommand(int id)
{
    if (id == cmd::EditMemory) {
        EditSelected();
        return;
    }
    if (m_group < 0)
        return;
    const std::vector<int> rows = SelectedRows();
    if (id == cmd::EditCopy) {
        // The group number is passed as the list id.
        k7t::CopyListRows(Root(), static_cast<k7t::ListId>(m_group), rows);
        return;
    }
    if (id == cmd::EditPaste) {
        m_host.PasteRows(m_group, rows);
        return;
    }
    const ToggleCommand* toggle = FindToggle(id);
    if (!toggle)
        return;
    if (rows.size() > 1) {
        // The focused row is passed to LeadRow to choose the lead row among the selection. The
        // outcome is only reported in the status bar.
        const k7t::BulkOutcome outcome =
            k7t::ApplyToggleToRows(Root(), m_group, rows, k7t::LeadRow(rows, FocusedRow()), toggle->toggle);
        m_host.Ui().SetStatusText(k7t::BulkOutcomeText(outcome));
        return;
    }
    // One row: the cached in-use count goes to ApplyToggle together with the toggle.
    k7t::ApplyToggle(Root(), m_group, SelectedRow(), m_channelsInUse, toggle->toggle);
}

void CK7TListView::keyPressEvent(QKeyEvent* event)
{
    // Enter runs Edit through the host, as the menu does.
    if (k7t::IsEnterKey(*event)) {
        k7t::RunListCommand(m_host, *this, cmd::EditMemory);
        event->accept();
        return;
    }
    // A plain key is matched against each toggle's key in the command table.
    if (k7t::IsPlainKey(*event)) {
        for (const ToggleCommand& toggle : kToggles) {
            if (!k7t::IsListKey(*event, toggle.id))
                continue;
            // The key is used up whether or not the command may run.
            if (GetCommandState(toggle.id).enabled)
                k7t::RunListCommand(m_host, *this, toggle.id);
            event->accept();
            return;
        }
    }
    // Keys that no command uses go to the base list.
    CListViewExs::keyPressEvent(event);
}

void CK7TListView::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu lists Edit, then the toggles in the same order as kToggles.
    k7t::ShowListContextMenu(m_host, this, ContextMenuPosition(*event),
                             {cmd::EditMemory, cmd::ChInhibit, cmd::ChPriority, cmd::ChCall, cmd::ChScanTag,
                              cmd::ChTxInhibit, cmd::ChPoc, cmd::ChDuplex});
}

void CK7TListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handles the click first. Edit opens only on a left double click over a cell, not
    // over empty space.
    CListViewExs::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        k7t::RunListCommand(m_host, *this, cmd::EditMemory);
}

void CK7TListView::OnInitialUpdate()
{
    // Row 0 is selected before the first fill, so commands have a row to act on.
    SelectRow(0);
    RefreshAll();
}

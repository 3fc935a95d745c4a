/*
 * Weather-channel list built on the shared record list: one kind record gives it its list index,
 * columns, stored column-width setting, row count, row and address functions and command ids. The
 * base list calls RunEditor for one row and RunEditorOnRows for several. Appear ON/OFF is handled
 * here; every other command goes to the base.
 */
#include "views/CK7TWxchView.h"

#include "document/BulkEdits.h"
#include "document/CommandIds.h"
#include "model/K7TChannelEdits.h"
#include "model/K7TNodePath.h"
#include "views/CEditWxChDialog.h"
#include "views/K7TLists.h"

namespace cmd = k7t::cmd;

namespace {

const k7t::RecordListKind kWeatherChannels = {
    k7t::kWxList,
    k7t::kWeatherChannelColumns,
    k7t::settings::kWxchColumnWidth,
    k7t::kWeatherChannelRows,
    k7t::WeatherChannelRows,
    k7t::WeatherChannelRow,
    k7t::WeatherChannelAddress,
    {cmd::EditMemory, 0, cmd::WxAppear},
};

}  // namespace

CK7TWxchView::CK7TWxchView(k7t::ViewHost& host, QWidget* parent) : RecordListView(host, kWeatherChannels, parent) {}

bool CK7TWxchView::RunEditor(int w)
{
    CEditWxChDialog dialog(Root(), w, this);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<k7t::BulkOutcome> CK7TWxchView::RunEditorOnRows(const std::vector<int>& rows)
{
    CEditWxChDialog dialog(Root(), rows, this);
    // A cancelled dialog yields no outcome; only an accepted one hands its outcome back.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Outcome();
}

bool CK7TWxchView::HandlesCommand(int id) const
{
    return id == cmd::WxAppear || RecordListView::HandlesCommand(id);
}

void CK7TWxchView::OnCommand(int id)
{
    if (id != cmd::WxAppear) {
        RecordListView::OnCommand(id);
        return;
    }
    // Like the memory lists' toggles, this changes the node only; the node marks itself
    // modified.
    const std::vector<int> rows = SelectedRows();
    // Several selected rows use the bulk toggle, with a lead row taken from the selection and the
    // focused row, and its outcome is reported.
    if (rows.size() > 1) {
        ReportOutcome(k7t::ToggleWeatherAppearOnRows(Root(), rows, k7t::LeadRow(rows, FocusedRow())));
        return;
    }
    // One selected row is toggled alone; with no selection SelectedRow passes -1.
    k7t::ToggleWeatherAppear(Root(), SelectedRow());
}

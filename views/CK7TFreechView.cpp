/*
 * Sets up the free-channel list on the shared RecordListView, using the kFreeChannels description.
 * Editing one row or several opens CEditFreeChDialog.
 */
#include "views/CK7TFreechView.h"

#include "document/CommandIds.h"
#include "model/K7TNodePath.h"
#include "views/CEditFreeChDialog.h"
#include "views/K7TLists.h"

namespace {

// Names a free channel for the host, for example "FREE " followed by its address.
std::string Describe(int f)
{
    return "FREE " + k7t::FreeChannelAddress(f);
}

// Positional fields of RecordListKind; their order must follow that type's declaration.
const k7t::RecordListKind kFreeChannels = {
    k7t::kFreeList,
    k7t::kFreeChannelColumns,
    k7t::settings::kFreechColumnWidth,
    k7t::kFreeChannelRows,
    k7t::FreeChannelRows,
    k7t::FreeChannelRow,
    Describe,
    {k7t::cmd::EditMemory},
};

}  // namespace

CK7TFreechView::CK7TFreechView(k7t::ViewHost& host, QWidget* parent) : RecordListView(host, kFreeChannels, parent) {}

bool CK7TFreechView::RunEditor(int f)
{
    CEditFreeChDialog dialog(Root(), f, this);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<k7t::BulkOutcome> CK7TFreechView::RunEditorOnRows(const std::vector<int>& rows)
{
    // Nothing in it can change several free channels: it only shows what they share.
    CEditFreeChDialog dialog(Root(), rows, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // OK on several rows yields an empty outcome, since the dialog writes nothing.
    return k7t::BulkOutcome{};
}

#pragma once

#include "views/RecordListView.h"

// The 10 weather channels: whether each appears on the radio, and its comment. Edited
// in "Edit WXCH"; Appear ON/OFF switches the first at once.
class CK7TWxchView : public k7t::RecordListView {
    Q_OBJECT
public:
    explicit CK7TWxchView(k7t::ViewHost& host, QWidget* parent = nullptr);

    // k7t::CommandTarget: Edit Memory, Copy, Paste and Appear ON/OFF.
    bool HandlesCommand(int id) const override;
    void OnCommand(int id) override;

protected:
    bool RunEditor(int w) override;
    std::optional<k7t::BulkOutcome> RunEditorOnRows(const std::vector<int>& rows) override;
};

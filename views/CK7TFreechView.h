#pragma once

#include "views/RecordListView.h"

// The 22 free channels: name, receive and transmit frequency. Edited in "Edit FreeCH".
class CK7TFreechView : public k7t::RecordListView {
    Q_OBJECT
public:
    explicit CK7TFreechView(k7t::ViewHost& host, QWidget* parent = nullptr);

protected:
    bool RunEditor(int f) override;
    std::optional<k7t::BulkOutcome> RunEditorOnRows(const std::vector<int>& rows) override;
};

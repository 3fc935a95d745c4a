#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/BulkEdits.h"
#include "document/ViewHost.h"
#include "model/K7TListRows.h"
#include "platform/Settings.h"
#include "views/CListViewExs.h"

class CNode;

namespace k7t {

// What sets one list of fixed records apart from another: the free channels and the
// weather channels differ only in this and in their edit dialog.
struct RecordListKind {
    int list;  // its ListIndex, the update hint that concerns it
    std::span<const ListColumn> columns;
    const settings::IntFamily& columnWidths;
    int rowCount;
    std::vector<ListRow> (*rows)(const CNode* root);
    ListRow (*row)(const CNode* root, int index);
    std::string (*describe)(int index);  // the selection as Edit > Undo names it
    std::initializer_list<int> menu;     // the context menu's commands, 0 a separator
};

// A list of fixed records, opened for editing with Enter, a double-click or Edit Memory,
// one record or several at a time; its rows go to the clipboard and come back from it.
class RecordListView : public CListViewExs, public CommandTarget {
    Q_OBJECT
public:
    RecordListView(ViewHost& host, const RecordListKind& kind, QWidget* parent);
    // Writes the column widths.
    ~RecordListView() override;

    void RefreshAll();
    void RefreshRow(int index);
    // Opens the edit dialog for the selected rows; nothing without a selection.
    void EditSelected();
    void OnUpdate(QObject* sender, int hint) override;

    // CommandTarget: Edit Memory, Copy and Paste.
    bool HandlesCommand(int id) const override;
    CommandState GetCommandState(int id) const override;
    void OnCommand(int id) override;
    std::string DescribeSelection() const override;

protected:
    // The record's dialog, modal; true when it was closed with OK.
    virtual bool RunEditor(int index) = 0;
    // The dialog of several records, modal; what it changed when it was closed with OK.
    virtual std::optional<BulkOutcome> RunEditorOnRows(const std::vector<int>& rows) = 0;
    // A command of several rows is done: the status bar says what it changed.
    void ReportOutcome(const BulkOutcome& outcome);

    CNode* Root() const;
    ViewHost& Host() const { return m_host; }

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void OnInitialUpdate() override;

private:
    ViewHost& m_host;
    Profile& m_profile;
    const RecordListKind& m_kind;
};

}  // namespace k7t

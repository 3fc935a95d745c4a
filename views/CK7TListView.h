#pragma once

#include "document/ViewHost.h"
#include "views/CListViewExs.h"

class CNode;

// The 256 memory channels of one channel group (0 INT, 1 USA, 2 CAN): rows 0-233 the
// group's own channels, rows 234-255 the free channels as members of the group. Flags
// change with single keys, the context menu or the "Edit CH" dialog; the data stays in
// the document's node tree, the list keeps only its texts.
class CK7TListView : public CListViewExs, public k7t::CommandTarget {
    Q_OBJECT
public:
    // `group` is also the list's index in the list frame; -1 leaves the list empty.
    CK7TListView(k7t::ViewHost& host, int group, QWidget* parent = nullptr);
    // Writes the column widths to the group's own section.
    ~CK7TListView() override;

    int Group() const { return m_group; }
    // Rewrites row n from the nodes; true when its channel is in use.
    bool RefreshRow(int n);
    // Rewrites every row and counts the channels in use; nothing without a group.
    void RefreshAll();
    int ChannelsInUse() const { return m_channelsInUse; }
    // Opens "Edit CH" for the selected row; nothing without a selection.
    void EditSelected();
    // Refreshes when nobody in particular caused the update, or when it names this list.
    void OnUpdate(QObject* sender, int hint) override;

    // k7t::CommandTarget: Edit Memory and the seven toggles.
    bool HandlesCommand(int id) const override;
    k7t::CommandState GetCommandState(int id) const override;
    void OnCommand(int id) override;
    std::string DescribeSelection() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void OnInitialUpdate() override;

private:
    CNode* Root() const;

    k7t::ViewHost& m_host;
    k7t::Profile& m_profile;
    int m_group;
    int m_channelsInUse = 0;
};

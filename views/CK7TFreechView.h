#pragma once

#include "app/ViewHost.h"
#include "views/CListViewExs.h"

class CNode;

// The 22 free channels: name, receive and transmit frequency. Edited in "Edit FreeCH".
class CK7TFreechView : public CListViewExs, public k7t::CommandTarget {
    Q_OBJECT
public:
    explicit CK7TFreechView(k7t::ViewHost& host, QWidget* parent = nullptr);
    // Writes the column widths.
    ~CK7TFreechView() override;

    void RefreshAll();
    void RefreshRow(int f);
    // Opens "Edit FreeCH" for the selected row; nothing without a selection.
    void EditSelected();
    void OnUpdate(QObject* sender, int hint) override;

    // k7t::CommandTarget: Edit Memory.
    bool HandlesCommand(int id) const override;
    void OnCommand(int id) override;
    std::string DescribeSelection() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CNode* Root() const;

    k7t::ViewHost& m_host;
    k7t::Profile& m_profile;
    bool m_initialUpdateDone = false;
};

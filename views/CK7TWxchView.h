#pragma once

#include "app/ViewHost.h"
#include "views/CListViewExs.h"

class CNode;

// The 10 weather channels: whether each appears on the radio, and its comment. Edited
// in "Edit WXCH"; Appear ON/OFF switches the first at once.
class CK7TWxchView : public CListViewExs, public k7t::CommandTarget {
    Q_OBJECT
public:
    explicit CK7TWxchView(k7t::ViewHost& host, QWidget* parent = nullptr);
    // Writes the column widths.
    ~CK7TWxchView() override;

    void RefreshAll();
    void RefreshRow(int w);
    // Opens "Edit WXCH" for the selected row; nothing without a selection.
    void EditSelected();
    void OnUpdate(QObject* sender, int hint) override;

    // k7t::CommandTarget: Edit Memory and Appear ON/OFF.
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

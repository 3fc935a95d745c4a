#pragma once

#include <QTreeWidget>

class CNode;

namespace k7t {
class ViewHost;
}

// The navigation tree of the main frame's left pane: the transceiver as the root and one
// item per channel list that the radio's settings make usable. Choosing a list item shows
// that list; choosing the root opens Common Setting.
class CK7TTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit CK7TTreeView(k7t::ViewHost& host, QWidget* parent = nullptr);

    // Rebuilds the items from the nodes and selects the item of list n (-1: the list
    // selected before), the INT item when there is none, then shows its list.
    void Rebuild(int n);
    // Selects the item of list n as it stands and shows its list; false when there is
    // no such item.
    bool Select(int n);
    // The selected item's list index; -1 for the root or no selection.
    int SelectedList() const;
    QTreeWidgetItem* Root() const;

protected:
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void OpenSettingsFrom(int previousList);

    k7t::ViewHost& m_host;
    QIcon m_rootIcon;
    QIcon m_groupIcon;
    bool m_rebuilding = false;
    bool m_registered = false;
};

#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <vector>

#include "document/ViewHost.h"

class QAction;
class QMenuBar;
class QToolBar;
class QWidget;

namespace k7t {

class DocumentHistory;

// The commands of the menus, toolbar, context menus and keys, made from the command
// table: one QAction per id, the menus and the toolbar in the table's order, and the
// routing chain (the visible list, then the table's owner: the document, the frame or
// the application). Every command runs through the document's history; the actions'
// enabled and checked states are read from the chain in one place.
class CommandRouter : public QObject {
    Q_OBJECT
public:
    // `window` takes the window-wide shortcuts; the links may be null (a test host).
    CommandRouter(QWidget* window, DocumentHistory& history, CommandTarget* document, CommandTarget* frame,
                  CommandTarget* app, QObject* parent = nullptr);

    QAction* Action(int id) const;
    // The menus of the menu bar and the toolbar's buttons, from the table.
    void BuildMenus(QMenuBar* bar);
    void BuildToolBar(QToolBar* toolBar);

    // The list that commands are offered to first; null routes from the owner.
    void SetVisibleList(CommandTarget* list);
    CommandTarget* VisibleList() const { return m_list; }

    // Runs a command along the chain; false when no link handles it or it is disabled.
    bool Execute(int id);
    CommandState StateOf(int id) const;
    // The link that answers `id`, for tests: "list", "document", "frame", "app", "".
    QString RouteOf(int id) const;
    // What Edit > Undo names for command `id`: its menu text without mnemonic or "...".
    QString StepText(int id) const;
    // Re-reads every action's state from the chain, then tells the frame; during a
    // command, once at its end.
    void UpdateStates();

signals:
    // After every state update: the frame's texts (title, recent files, ports) follow.
    void statesUpdated();

private:
    CommandTarget* LinkOf(int id) const;
    void LoadDeferredIcons();
    void RefreshStates();

    QWidget* m_window;
    DocumentHistory& m_history;
    CommandTarget* m_document;
    CommandTarget* m_frame;
    CommandTarget* m_app;
    CommandTarget* m_list = nullptr;
    std::map<int, QAction*> m_actions;
    std::vector<int> m_deferredIcons;
    // While a command runs, the updates it asks for wait: the states are read once, at its end.
    bool m_running = false;
};

}  // namespace k7t

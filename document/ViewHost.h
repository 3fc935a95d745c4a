#pragma once

#include <functional>
#include <string>
#include <vector>

class CK7TDoc;
class CK7TTreeView;
class QAction;
class QObject;

namespace k7t {

class Profile;
class UiServices;

// Enabled and checked state of a command, as menus, toolbar and keys show it.
struct CommandState {
    bool enabled = true;
    bool checked = false;
};

// A link of the command routing chain: the visible list, the document, the main frame,
// the application. The command table names the link that owns each command; a visible
// list is asked first and takes the commands it says it handles.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // Asked of the visible list only: the other links own their commands by the table.
    virtual bool HandlesCommand(int /*id*/) const { return false; }
    virtual CommandState GetCommandState(int /*id*/) const { return {}; }
    virtual void OnCommand(int id) = 0;
    // Where a command of this link acts, in the lists' own terms ("USA 16A"); names the
    // step in Edit > Undo.
    virtual std::string DescribeSelection() const { return {}; }
};

// What the main frame offers the views, the tree and the settings sheet.
class ViewHost {
public:
    virtual ~ViewHost() = default;

    virtual CK7TDoc& Document() const = 0;
    virtual Profile& Settings() const = 0;
    virtual UiServices& Ui() const = 0;

    // Makes list n (0 INT, 1 USA, 2 CAN, 3 FREE, 4 WX) visible; -1 is ignored.
    virtual void ShowList(int n) = 0;
    // Rebuilds the registered tree and selects group n; -1 keeps the selection.
    // Nothing happens before a tree has registered.
    virtual void RebuildTree(int n) = 0;
    // Selects the tree's item of list n, which shows that list, without a rebuild; an
    // item the tree does not have is ignored.
    virtual void SelectList(int n) = 0;
    virtual void RegisterTreeView(CK7TTreeView* tree) = 0;
    // The list that commands are offered to first; null routes from the frame.
    virtual void RegisterVisibleList(CommandTarget* list) = 0;
    // `onChange` runs after every change of the document (its argument a mask of
    // k7t::changed bits) for as long as `follower` lives.
    virtual void FollowDocument(QObject* follower, std::function<void(unsigned what)> onChange) = 0;

    // View > Common Setting (also the tree's root item).
    virtual void OpenCommonSetting() = 0;
    // The settings sheet reports every tab change; the next sheet opens on that page.
    virtual void SetSettingsPage(int index) = 0;
    virtual int SettingsPage() const = 0;

    // The one action of a command id, shared by menus, toolbar and context menus.
    // Triggering it routes the command along the chain.
    virtual QAction* Action(int id) const = 0;
    // Re-reads every action's state from the chain and the window title's modified
    // marker; call after a selection change or an edit made outside a routed command.
    virtual void UpdateCommandStates() = 0;
    // False while the main window is being built (the tree skips *show list* then).
    virtual bool HasMainWindow() const = 0;
    // Edit > Paste into list `list` onto its selected `rows` (list order): the rows on the
    // clipboard checked as an import, shown, and stored on Apply. Nothing without a frame.
    virtual void PasteRows(int /*list*/, const std::vector<int>& /*rows*/) {}
};

}  // namespace k7t

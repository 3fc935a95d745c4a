#pragma once

#include <span>
#include <string_view>

namespace k7t {

// Who answers a command on its way along the routing chain: the visible list, the
// document, the main frame, the application.
enum class CommandOwner { List, Document, Frame, App };

// The menu a command sits in, in menu-bar order; None for commands reached only by a
// key, a context menu or the toolbar.
enum class CommandMenu { None, File, Edit, View, ComPort, Clone, Model, Help };

// What a command's key is: a window-wide shortcut, a key shown in the menu that a list
// handles itself (Enter), or a list's letter key (not shown; the list matches it).
enum class CommandKey { None, Shortcut, Shown, List };

// What a command does to the document's history (Edit > Undo): most are recorded as a
// step when they change the document; a new or another file starts a history of its
// own; a save marks where the document is unmodified; undo, redo and exit stand apart.
enum class CommandHistory { Record, StartsAnew, Saves, None };

// What else the chain must know of a command: a clone exchange (the backups window lists
// anew after it), an entry of the recent-file list (its text is the file's, its state the
// list's), a choice of model (named "Model ..." in Edit > Undo).
enum class CommandRole { Plain, Exchange, RecentFile, Variant };

// One command of the menus, toolbar, context menus and keys, declared once. The front
// ends build their actions, menus, toolbar and list keys from these records and find
// them by id.
struct CommandInfo {
    int id;
    std::string_view menuText;  // with its mnemonic "&"; also the context menus' text
    CommandMenu menu;
    bool separatorBefore;   // in its menu
    bool onToolBar;         // toolbar buttons follow the table's order; a new menu starts a group
    std::string_view keys;  // "Ctrl+N"; several shortcuts separated by ';'; "" for none
    CommandKey key;
    std::string_view icon;  // icon name; "" for none
    CommandOwner owner;
    bool checkable;
    CommandHistory history;
    int prompt;  // the string-table entry of its status-bar prompt and tool tip; 0 for none
    CommandRole role;
};

// Every command, in menu order within each menu.
std::span<const CommandInfo> AllCommands();
// The record of `id`; null for an id of no command.
const CommandInfo* FindCommand(int id);
// The menu bar's titles, by CommandMenu (None has "").
std::string_view MenuTitle(CommandMenu menu);
// The first key of a command ("Ctrl+Y" of "Ctrl+Y;Ctrl+Shift+Z"); "" for none.
std::string_view FirstKey(const CommandInfo& info);

// The status-bar prompt and the tool tip of a command: its string-table entry reads
// "prompt\ntip". Either part may be empty; both are for a command without an entry.
std::string_view CommandPrompt(int id);
std::string_view CommandTip(int id);

}  // namespace k7t

#pragma once

#include <span>
#include <string_view>

namespace k7t {

// Who answers a command on its way along the routing chain: the visible list, the
// document, the main frame, the application.
enum class CommandOwner { List, Document, Frame, App };

// One command of the menus, toolbar, context menus and keys, declared once. The front
// ends build their actions from these records and find them by id.
struct CommandInfo {
    int id;
    std::string_view menuText;  // with its mnemonic "&"; "" when no menu shows it
    std::string_view keyText;   // accelerator as the menu shows it ("Ctrl+N", "Enter"); "" for none
    bool bindKey;               // the key is a window-wide shortcut (false: a list handles it)
    std::string_view icon;      // icon name; "" for none
    CommandOwner owner;
    bool checkable;
};

// Every command, in menu order within each menu.
std::span<const CommandInfo> AllCommands();
// The record of `id`; null for an id of no command.
const CommandInfo* FindCommand(int id);

// The status-bar prompt and the tool tip of a command: its string-table entry reads
// "prompt\ntip". Either part may be empty.
std::string_view CommandPrompt(int id);
std::string_view CommandTip(int id);

}  // namespace k7t

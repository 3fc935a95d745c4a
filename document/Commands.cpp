/*
 * Declares every command once, as a constexpr table of CommandInfo rows with the menu bar's titles
 * beside it, and answers the front ends' lookups into them. The table is a std::array whose size
 * is deduced from its rows, so adding a command needs only a new row. Its order is the order
 * AllCommands hands out, which fixes the order of items within each menu and of toolbar buttons.
 * FindCommand finds a row by id, and CommandPrompt and CommandTip both go through PromptPart,
 * which loads the row's string-table entry and splits it at its first newline. MenuTitle indexes
 * the titles by CommandMenu's value, so the titles must keep the enum's order.
 */
#include "document/Commands.h"

#include <algorithm>
#include <array>

#include "document/CommandIds.h"
#include "platform/Translatable.h"
#include "res/Strings.h"

namespace k7t {

namespace {

using O = CommandOwner;
using M = CommandMenu;
using K = CommandKey;
using H = CommandHistory;
using R = CommandRole;
// Sep, Tool and Check all equal true. The table writes them in the separator, toolbar and
// checkable columns so that a row shows which flag it sets, and writes false plainly where it does
// not. Each name belongs to its own column, though the compiler accepts any of them in any bool
// column.
constexpr bool Sep = true;
constexpr bool Tool = true;
// Check marks the view, COM port, verify and model rows, whose menu items show a check state.
constexpr bool Check = true;

// clang-format off
// id, menu text, menu, separator before, on toolbar, keys, key kind, icon, owner, checkable, history,
// prompt (its string-table entry), role
constexpr std::array kCommands = {
    // File
    CommandInfo{cmd::FileNew, K7T_TR_NOOP("Core", "&New"), M::File, false, Tool, "Ctrl+N", K::Shortcut, "document-new", O::Document, false, H::StartsAnew, IDS_CMD_FILE_NEW, R::Plain},
    CommandInfo{cmd::FileOpen, K7T_TR_NOOP("Core", "&Open..."), M::File, false, Tool, "Ctrl+O", K::Shortcut, "document-open", O::Document, false, H::StartsAnew, IDS_CMD_FILE_OPEN, R::Plain},
    CommandInfo{cmd::FileSave, K7T_TR_NOOP("Core", "&Save"), M::File, false, Tool, "Ctrl+S", K::Shortcut, "document-save", O::Document, false, H::Saves, IDS_CMD_FILE_SAVE, R::Plain},
    CommandInfo{cmd::FileSaveAs, K7T_TR_NOOP("Core", "Save &As..."), M::File, false, false, "", K::None, "document-save-as", O::Document, false, H::Saves, IDS_CMD_FILE_SAVE_AS, R::Plain},
    // The channel plan on paper or as a PDF.
    CommandInfo{cmd::FilePrint, K7T_TR_NOOP("Core", "&Print..."), M::File, Sep, false, "Ctrl+P", K::Shortcut, "document-print", O::Frame, false, H::None, IDS_CMD_FILE_PRINT, R::Plain},
    CommandInfo{cmd::FilePrintPreview, K7T_TR_NOOP("Core", "Print Pre&view..."), M::File, false, false, "", K::None, "document-print-preview", O::Frame, false, H::None, IDS_CMD_FILE_PRINT_PREVIEW, R::Plain},
    CommandInfo{cmd::FileExportPdf, K7T_TR_NOOP("Core", "Export as P&DF..."), M::File, false, false, "", K::None, "", O::Frame, false, H::None, IDS_CMD_FILE_EXPORT_PDF, R::Plain},
    CommandInfo{cmd::FileCompare, K7T_TR_NOOP("Core", "Co&mpare with File..."), M::File, Sep, false, "", K::None, "", O::Frame, false, H::None, IDS_CMD_FILE_COMPARE, R::Plain},
    CommandInfo{cmd::FileBackups, K7T_TR_NOOP("Core", "&Backups..."), M::File, false, false, "", K::None, "", O::Frame, false, H::None, IDS_CMD_FILE_BACKUPS, R::Plain},
    // The list shown as CSV, and back.
    CommandInfo{cmd::FileExportCsv, K7T_TR_NOOP("Core", "&Export List as CSV..."), M::File, Sep, false, "", K::None, "", O::Frame, false, H::None, IDS_CMD_FILE_EXPORT_CSV, R::Plain},
    CommandInfo{cmd::FileImportCsv, K7T_TR_NOOP("Core", "&Import List from CSV..."), M::File, false, false, "", K::None, "", O::Frame, false, H::Record, IDS_CMD_FILE_IMPORT_CSV, R::Plain},
    CommandInfo{cmd::FileMru1, K7T_TR_NOOP("Core", "Recent File"), M::File, Sep, false, "", K::None, "", O::App, false, H::StartsAnew, IDS_CMD_FILE_MRU1, R::RecentFile},
    CommandInfo{cmd::FileMru1 + 1, "", M::File, false, false, "", K::None, "", O::App, false, H::StartsAnew, IDS_CMD_FILE_MRU2, R::RecentFile},
    CommandInfo{cmd::FileMru1 + 2, "", M::File, false, false, "", K::None, "", O::App, false, H::StartsAnew, IDS_CMD_FILE_MRU3, R::RecentFile},
    CommandInfo{cmd::FileMru4, "", M::File, false, false, "", K::None, "", O::App, false, H::StartsAnew, IDS_CMD_FILE_MRU4, R::RecentFile},
    CommandInfo{cmd::AppExit, K7T_TR_NOOP("Core", "E&xit"), M::File, Sep, false, "", K::None, "application-exit", O::App, false, H::None, IDS_CMD_APP_EXIT, R::Plain},
    CommandInfo{cmd::FilePrintSetup, "", M::None, false, false, "", K::None, "", O::App, false, H::None, 0, R::Plain},
    // Edit
    CommandInfo{cmd::EditMemory, K7T_TR_NOOP("Core", "&Edit Memory..."), M::Edit, false, false, "Enter", K::Shown, "", O::List, false, H::Record, IDS_CMD_EDIT_MEMORY, R::Plain},
    CommandInfo{cmd::EditUndo, K7T_TR_NOOP("Core", "&Undo"), M::Edit, Sep, false, "Ctrl+Z", K::Shortcut, "edit-undo", O::Frame, false, H::None, IDS_CMD_EDIT_UNDO, R::Plain},
    CommandInfo{cmd::EditRedo, K7T_TR_NOOP("Core", "&Redo"), M::Edit, false, false, "Ctrl+Y;Ctrl+Shift+Z", K::Shortcut, "edit-redo", O::Frame, false, H::None, IDS_CMD_EDIT_REDO, R::Plain},
    CommandInfo{cmd::EditCut, "", M::None, false, false, "Ctrl+X", K::Shortcut, "", O::List, false, H::Record, 0, R::Plain},
    // The selected rows of the list shown to and from the clipboard.
    CommandInfo{cmd::EditCopy, K7T_TR_NOOP("Core", "&Copy"), M::Edit, Sep, false, "Ctrl+C", K::Shortcut, "edit-copy", O::List, false, H::Record, IDS_CMD_EDIT_COPY, R::Plain},
    CommandInfo{cmd::EditPaste, K7T_TR_NOOP("Core", "&Paste..."), M::Edit, false, false, "Ctrl+V", K::Shortcut, "edit-paste", O::List, false, H::Record, IDS_CMD_EDIT_PASTE, R::Plain},
    // View
    CommandInfo{cmd::CommonSetting, K7T_TR_NOOP("Core", "&Common Setting..."), M::View, false, Tool, "", K::None, "preferences-system", O::Frame, false, H::Record, IDS_CMD_COMMON_SETTING, R::Plain},
    CommandInfo{cmd::ViewToolbar, K7T_TR_NOOP("Core", "&Toolbar"), M::View, Sep, false, "", K::None, "", O::Frame, Check, H::None, IDS_CMD_VIEW_TOOLBAR, R::Plain},
    CommandInfo{cmd::ViewStatusBar, K7T_TR_NOOP("Core", "&Status Bar"), M::View, false, false, "", K::None, "", O::Frame, Check, H::None, IDS_CMD_VIEW_STATUS_BAR, R::Plain},
    CommandInfo{cmd::NextPane, "", M::None, false, false, "F6", K::Shortcut, "", O::Frame, false, H::None, IDS_CMD_NEXT_PANE, R::Plain},
    CommandInfo{cmd::PrevPane, "", M::None, false, false, "Shift+F6", K::Shortcut, "", O::Frame, false, H::None, IDS_CMD_PREV_PANE, R::Plain},
    // COM Port
    CommandInfo{cmd::Com1, "COM1", M::ComPort, false, Tool, "", K::None, "k7t-com1", O::Document, Check, H::Record, IDS_CMD_COM1, R::Plain},
    CommandInfo{cmd::Com1 + 1, "COM2", M::ComPort, false, Tool, "", K::None, "k7t-com2", O::Document, Check, H::Record, IDS_CMD_COM2, R::Plain},
    CommandInfo{cmd::Com1 + 2, "COM3", M::ComPort, false, Tool, "", K::None, "k7t-com3", O::Document, Check, H::Record, IDS_CMD_COM3, R::Plain},
    CommandInfo{cmd::Com4, "COM4", M::ComPort, false, Tool, "", K::None, "k7t-com4", O::Document, Check, H::Record, IDS_CMD_COM4, R::Plain},
    CommandInfo{cmd::PortSettings, K7T_TR_NOOP("Core", "Port &Settings..."), M::ComPort, Sep, false, "", K::None, "", O::Frame, false, H::None, IDS_CMD_PORT_SETTINGS, R::Plain},
    // Clone
    CommandInfo{cmd::CloneRead, K7T_TR_NOOP("Core", "&Read <- TR"), M::Clone, false, Tool, "", K::None, "k7t-clone-read", O::Document, false, H::Record, IDS_CMD_CLONE_READ, R::Exchange},
    CommandInfo{cmd::CloneWrite, K7T_TR_NOOP("Core", "&Write -> TR"), M::Clone, false, Tool, "", K::None, "k7t-clone-write", O::Document, false, H::Record, IDS_CMD_CLONE_WRITE, R::Exchange},
    // One file to the radios on several cables at once; its window runs the writes.
    CommandInfo{cmd::CloneWriteSeveral, K7T_TR_NOOP("Core", "Write to &Several Radios\u2026"), M::Clone, false, false, "", K::None, "", O::Frame, false, H::None, IDS_CMD_CLONE_WRITE_SEVERAL, R::Plain},
    CommandInfo{cmd::CloneInformation, K7T_TR_NOOP("Core", "&Information..."), M::Clone, Sep, Tool, "", K::None, "k7t-clone-info", O::Document, false, H::Record, IDS_CMD_CLONE_INFORMATION, R::Exchange},
    CommandInfo{cmd::CloneVerifyAfterWrite, K7T_TR_NOOP("Core", "&Verify after Writing"), M::Clone, Sep, false, "", K::None, "", O::Document, Check, H::None, IDS_CMD_CLONE_VERIFY_AFTER_WRITE, R::Plain},
    // Model; JAPAN has a command but no menu item
    CommandInfo{cmd::ModelUsa, K7T_TR_NOOP("Core", "US&A"), M::Model, false, false, "", K::None, "", O::Document, Check, H::Record, IDS_CMD_MODEL_USA, R::Variant},
    CommandInfo{cmd::ModelUk, K7T_TR_NOOP("Core", "U&K"), M::Model, false, false, "", K::None, "", O::Document, Check, H::Record, IDS_CMD_MODEL_UK, R::Variant},
    CommandInfo{cmd::ModelFrance, K7T_TR_NOOP("Core", "&FRANCE"), M::Model, false, false, "", K::None, "", O::Document, Check, H::Record, IDS_CMD_MODEL_FRANCE, R::Variant},
    CommandInfo{cmd::ModelHolland, K7T_TR_NOOP("Core", "&HOLLAND"), M::Model, false, false, "", K::None, "", O::Document, Check, H::Record, IDS_CMD_MODEL_HOLLAND, R::Variant},
    CommandInfo{cmd::ModelJapan, "", M::None, false, false, "", K::None, "", O::Document, Check, H::Record, 0, R::Variant},
    // Help
    CommandInfo{cmd::HelpContents, K7T_TR_NOOP("Core", "&Contents"), M::Help, false, false, "F1", K::Shortcut, "help-contents", O::Frame, false, H::None, IDS_CMD_HELP_CONTENTS, R::Plain},
    CommandInfo{cmd::HelpSaveTrace, K7T_TR_NOOP("Core", "Save Protocol &Trace\u2026"), M::Help, Sep, false, "", K::None, "", O::Frame, false, H::None, IDS_CMD_HELP_SAVE_TRACE, R::Plain},
    CommandInfo{cmd::AppAbout, K7T_TR_NOOP("Core", "&About PR-K7T..."), M::Help, Sep, false, "", K::None, "help-about", O::App, false, H::None, IDS_CMD_APP_ABOUT, R::Plain},
    // The lists' toggles: context menus and the lists' own letter keys
    CommandInfo{cmd::ChInhibit, K7T_TR_NOOP("Core", "&Inhibit ON/OFF"), M::None, false, false, "Space", K::List, "", O::List, false, H::Record, IDS_CMD_CH_INHIBIT, R::Plain},
    CommandInfo{cmd::ChPriority, K7T_TR_NOOP("Core", "&Prio CH"), M::None, false, false, "P", K::List, "", O::List, false, H::Record, IDS_CMD_CH_PRIORITY, R::Plain},
    CommandInfo{cmd::ChCall, K7T_TR_NOOP("Core", "&Call CH"), M::None, false, false, "C", K::List, "", O::List, false, H::Record, IDS_CMD_CH_CALL, R::Plain},
    CommandInfo{cmd::ChScanTag, K7T_TR_NOOP("Core", "Scan &TAG"), M::None, false, false, "T", K::List, "", O::List, false, H::Record, IDS_CMD_CH_SCAN_TAG, R::Plain},
    CommandInfo{cmd::ChTxInhibit, K7T_TR_NOOP("Core", "T&X Inhibit"), M::None, false, false, "X", K::List, "", O::List, false, H::Record, IDS_CMD_CH_TX_INHIBIT, R::Plain},
    CommandInfo{cmd::ChPoc, K7T_TR_NOOP("Core", "P&OC"), M::None, false, false, "H", K::List, "", O::List, false, H::Record, IDS_CMD_CH_POC, R::Plain},
    CommandInfo{cmd::ChDuplex, K7T_TR_NOOP("Core", "&Duplex"), M::None, false, false, "D", K::List, "", O::List, false, H::Record, IDS_CMD_CH_DUPLEX, R::Plain},
    CommandInfo{cmd::WxAppear, K7T_TR_NOOP("Core", "&Appear ON/OFF"), M::None, false, false, "", K::None, "", O::List, false, H::Record, IDS_CMD_WX_APPEAR, R::Plain},
};
// clang-format on

constexpr std::array<std::string_view, 8> kMenuTitles = {"",
                                                         K7T_TR_NOOP("Core", "&File"),
                                                         K7T_TR_NOOP("Core", "&Edit"),
                                                         K7T_TR_NOOP("Core", "&View"),
                                                         K7T_TR_NOOP("Core", "COM &Port"),
                                                         K7T_TR_NOOP("Core", "&Clone"),
                                                         K7T_TR_NOOP("Core", "&Model"),
                                                         K7T_TR_NOOP("Core", "&Help")};

// Returns one half of a command's string-table entry: the tip half when tip is true, the prompt
// half otherwise. The halves are views made by slicing the loaded text, not copies. For a
// hypothetical entry "Opens a file\nOpen", the prompt is "Opens a file" and the tip is "Open".
std::string_view PromptPart(int id, bool tip)
{
    // An id with no row, such as one computed past FileMru4, yields no record, and both halves
    // come back empty.
    const CommandInfo* info = FindCommand(id);
    // A prompt of 0 means there is no entry. The FilePrintSetup, EditCut and ModelJapan rows carry
    // 0, so their prompt and tip are both empty and no string is loaded.
    if (!info || info->prompt == 0)
        return {};
    std::string_view text = LoadString(info->prompt);
    // Only the first newline splits the entry: "a\nb\nc" gives the prompt "a" and the tip "b\nc".
    const auto nl = text.find('\n');
    // An entry without a newline is all prompt, so its tip is empty.
    if (nl == std::string_view::npos)
        return tip ? std::string_view{} : text;
    // nl + 1 skips the newline itself. An entry ending in its newline gets an empty tip, and one
    // starting with it gets an empty prompt.
    return tip ? text.substr(nl + 1) : text.substr(0, nl);
}

}  // namespace

// The span views the static table, so it stays valid for the whole run and lists rows in
// declaration order. Rows with M::None, such as the list toggles and the pane keys, are in it too,
// and callers filter by menu, key kind or toolbar flag. The recent-file rows after FileMru1 have
// empty menu text because their role is RecentFile.
std::span<const CommandInfo> AllCommands()
{
    return kCommands;
}

// Scans from the first row, so if two rows ever shared an id the earlier one would win. The
// returned pointer addresses the static table and stays valid for the program's whole run.
const CommandInfo* FindCommand(int id)
{
    const auto it = std::find_if(kCommands.begin(), kCommands.end(), [id](const CommandInfo& c) { return c.id == id; });
    return it == kCommands.end() ? nullptr : &*it;
}

// kMenuTitles holds eight entries in CommandMenu's order, with None first and an empty title, so
// the enum's value is the index. Help, the eighth enumerator, has value 7 and maps to the "&Help"
// entry. The caller passes one of the eight enumerators, and the index is used as it is.
std::string_view MenuTitle(CommandMenu menu)
{
    return kMenuTitles[static_cast<std::size_t>(menu)];
}

std::string_view FirstKey(const CommandInfo& info)
{
    // find returns npos when there is no ';', and substr(0, npos) then takes the whole string, so
    // "F1" stays "F1" and "" stays "". For "Ctrl+Y;Ctrl+Shift+Z" the ';' is at index 6, which
    // gives "Ctrl+Y".
    return info.keys.substr(0, info.keys.find(';'));
}

// The status-bar text: the part of the entry before its first newline, or the whole entry when it
// has none.
std::string_view CommandPrompt(int id)
{
    return PromptPart(id, false);
}

// The tool tip: the part after the first newline. It is empty when the entry has no newline, so
// such a command has a prompt but no tip.
std::string_view CommandTip(int id)
{
    return PromptPart(id, true);
}

}  // namespace k7t

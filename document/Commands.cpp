#include "document/Commands.h"

#include <algorithm>
#include <array>

#include "document/DocumentCommands.h"
#include "res/Strings.h"

namespace k7t {

namespace {

using O = CommandOwner;
using M = CommandMenu;
using K = CommandKey;
using H = CommandHistory;
constexpr bool Sep = true;
constexpr bool Tool = true;
constexpr bool Check = true;

// clang-format off
// id, menu text, menu, separator before, on toolbar, keys, key kind, icon, owner, checkable, history
constexpr std::array kCommands = {
    // File
    CommandInfo{cmd::FileNew, "&New", M::File, false, Tool, "Ctrl+N", K::Shortcut, "document-new", O::Document, false, H::StartsAnew},
    CommandInfo{cmd::FileOpen, "&Open...", M::File, false, Tool, "Ctrl+O", K::Shortcut, "document-open", O::Document, false, H::StartsAnew},
    CommandInfo{cmd::FileSave, "&Save", M::File, false, Tool, "Ctrl+S", K::Shortcut, "document-save", O::Document, false, H::Saves},
    CommandInfo{cmd::FileSaveAs, "Save &As...", M::File, false, false, "", K::None, "document-save-as", O::Document, false, H::Saves},
    // The channel plan on paper or as a PDF.
    CommandInfo{cmd::FilePrint, "&Print...", M::File, Sep, false, "Ctrl+P", K::Shortcut, "document-print", O::Frame, false, H::None},
    CommandInfo{cmd::FilePrintPreview, "Print Pre&view...", M::File, false, false, "", K::None, "document-print-preview", O::Frame, false, H::None},
    CommandInfo{cmd::FileExportPdf, "Export as P&DF...", M::File, false, false, "", K::None, "", O::Frame, false, H::None},
    CommandInfo{cmd::FileCompare, "Co&mpare with File...", M::File, Sep, false, "", K::None, "", O::Frame, false, H::None},
    CommandInfo{cmd::FileBackups, "&Backups...", M::File, false, false, "", K::None, "", O::Frame, false, H::None},
    // The list shown as CSV, and back.
    CommandInfo{cmd::FileExportCsv, "&Export List as CSV...", M::File, Sep, false, "", K::None, "", O::Frame, false, H::None},
    CommandInfo{cmd::FileImportCsv, "&Import List from CSV...", M::File, false, false, "", K::None, "", O::Frame, false, H::Record},
    CommandInfo{cmd::FileMru1, "Recent File", M::File, Sep, false, "", K::None, "", O::App, false, H::StartsAnew},
    CommandInfo{cmd::FileMru1 + 1, "", M::File, false, false, "", K::None, "", O::App, false, H::StartsAnew},
    CommandInfo{cmd::FileMru1 + 2, "", M::File, false, false, "", K::None, "", O::App, false, H::StartsAnew},
    CommandInfo{cmd::FileMru4, "", M::File, false, false, "", K::None, "", O::App, false, H::StartsAnew},
    CommandInfo{cmd::AppExit, "E&xit", M::File, Sep, false, "", K::None, "application-exit", O::App, false, H::None},
    CommandInfo{cmd::FilePrintSetup, "", M::None, false, false, "", K::None, "", O::App, false, H::None},
    // Edit
    CommandInfo{cmd::EditMemory, "&Edit Memory...", M::Edit, false, false, "Enter", K::Shown, "", O::List, false, H::Record},
    CommandInfo{cmd::EditUndo, "&Undo", M::Edit, Sep, false, "Ctrl+Z", K::Shortcut, "edit-undo", O::Frame, false, H::None},
    CommandInfo{cmd::EditRedo, "&Redo", M::Edit, false, false, "Ctrl+Y;Ctrl+Shift+Z", K::Shortcut, "edit-redo", O::Frame, false, H::None},
    CommandInfo{cmd::EditCut, "", M::None, false, false, "Ctrl+X", K::Shortcut, "", O::List, false, H::Record},
    CommandInfo{cmd::EditCopy, "", M::None, false, false, "Ctrl+C", K::Shortcut, "", O::List, false, H::Record},
    CommandInfo{cmd::EditPaste, "", M::None, false, false, "Ctrl+V", K::Shortcut, "", O::List, false, H::Record},
    // View
    CommandInfo{cmd::CommonSetting, "&Common Setting...", M::View, false, Tool, "", K::None, "preferences-system", O::Frame, false, H::Record},
    CommandInfo{cmd::ViewToolbar, "&Toolbar", M::View, Sep, false, "", K::None, "", O::Frame, Check, H::None},
    CommandInfo{cmd::ViewStatusBar, "&Status Bar", M::View, false, false, "", K::None, "", O::Frame, Check, H::None},
    CommandInfo{cmd::NextPane, "", M::None, false, false, "F6", K::Shortcut, "", O::Frame, false, H::None},
    CommandInfo{cmd::PrevPane, "", M::None, false, false, "Shift+F6", K::Shortcut, "", O::Frame, false, H::None},
    // COM Port
    CommandInfo{cmd::Com1, "COM1", M::ComPort, false, Tool, "", K::None, "k7t-com1", O::Document, Check, H::Record},
    CommandInfo{cmd::Com1 + 1, "COM2", M::ComPort, false, Tool, "", K::None, "k7t-com2", O::Document, Check, H::Record},
    CommandInfo{cmd::Com1 + 2, "COM3", M::ComPort, false, Tool, "", K::None, "k7t-com3", O::Document, Check, H::Record},
    CommandInfo{cmd::Com4, "COM4", M::ComPort, false, Tool, "", K::None, "k7t-com4", O::Document, Check, H::Record},
    CommandInfo{cmd::PortSettings, "Port &Settings...", M::ComPort, Sep, false, "", K::None, "", O::Frame, false, H::None},
    // Clone
    CommandInfo{cmd::CloneRead, "&Read <- TR", M::Clone, false, Tool, "", K::None, "k7t-clone-read", O::Document, false, H::Record},
    CommandInfo{cmd::CloneWrite, "&Write -> TR", M::Clone, false, Tool, "", K::None, "k7t-clone-write", O::Document, false, H::Record},
    // One file to the radios on several cables at once; its window runs the writes.
    CommandInfo{cmd::CloneWriteSeveral, "Write to &Several Radios\u2026", M::Clone, false, false, "", K::None, "", O::Frame, false, H::None},
    CommandInfo{cmd::CloneInformation, "&Information...", M::Clone, Sep, Tool, "", K::None, "k7t-clone-info", O::Document, false, H::Record},
    CommandInfo{cmd::CloneVerifyAfterWrite, "&Verify after Writing", M::Clone, Sep, false, "", K::None, "", O::Document, Check, H::None},
    // Model; JAPAN has a command but no menu item
    CommandInfo{cmd::ModelUsa, "US&A", M::Model, false, false, "", K::None, "", O::Document, Check, H::Record},
    CommandInfo{cmd::ModelUk, "U&K", M::Model, false, false, "", K::None, "", O::Document, Check, H::Record},
    CommandInfo{cmd::ModelFrance, "&FRANCE", M::Model, false, false, "", K::None, "", O::Document, Check, H::Record},
    CommandInfo{cmd::ModelHolland, "&HOLLAND", M::Model, false, false, "", K::None, "", O::Document, Check, H::Record},
    CommandInfo{cmd::ModelJapan, "", M::None, false, false, "", K::None, "", O::Document, Check, H::Record},
    // Help
    CommandInfo{cmd::HelpContents, "&Contents", M::Help, false, false, "", K::None, "help-contents", O::Frame, false, H::None},
    CommandInfo{cmd::HelpSaveTrace, "Save Protocol &Trace\u2026", M::Help, Sep, false, "", K::None, "", O::Frame, false, H::None},
    CommandInfo{cmd::AppAbout, "&About PR-K7T...", M::Help, Sep, false, "", K::None, "help-about", O::App, false, H::None},
    // The lists' toggles: context menus and the lists' own letter keys
    CommandInfo{cmd::ChInhibit, "&Inhibit ON/OFF", M::None, false, false, "Space", K::List, "", O::List, false, H::Record},
    CommandInfo{cmd::ChPriority, "&Prio CH", M::None, false, false, "P", K::List, "", O::List, false, H::Record},
    CommandInfo{cmd::ChCall, "&Call CH", M::None, false, false, "C", K::List, "", O::List, false, H::Record},
    CommandInfo{cmd::ChScanTag, "Scan &TAG", M::None, false, false, "T", K::List, "", O::List, false, H::Record},
    CommandInfo{cmd::ChTxInhibit, "T&X Inhibit", M::None, false, false, "X", K::List, "", O::List, false, H::Record},
    CommandInfo{cmd::ChPoc, "P&OC", M::None, false, false, "H", K::List, "", O::List, false, H::Record},
    CommandInfo{cmd::ChDuplex, "&Duplex", M::None, false, false, "D", K::List, "", O::List, false, H::Record},
    CommandInfo{cmd::WxAppear, "&Appear ON/OFF", M::None, false, false, "", K::None, "", O::List, false, H::Record},
};
// clang-format on

constexpr std::array<std::string_view, 8> kMenuTitles = {"",          "&File",  "&Edit",  "&View",
                                                         "COM &Port", "&Clone", "&Model", "&Help"};

std::string_view PromptPart(int id, bool tip)
{
    std::string_view text = LoadString(id);
    const auto nl = text.find('\n');
    if (nl == std::string_view::npos)
        return tip ? std::string_view{} : text;
    return tip ? text.substr(nl + 1) : text.substr(0, nl);
}

}  // namespace

std::span<const CommandInfo> AllCommands()
{
    return kCommands;
}

const CommandInfo* FindCommand(int id)
{
    const auto it = std::find_if(kCommands.begin(), kCommands.end(), [id](const CommandInfo& c) { return c.id == id; });
    return it == kCommands.end() ? nullptr : &*it;
}

std::string_view MenuTitle(CommandMenu menu)
{
    return kMenuTitles[static_cast<std::size_t>(menu)];
}

std::string_view FirstKey(const CommandInfo& info)
{
    return info.keys.substr(0, info.keys.find(';'));
}

std::string_view CommandPrompt(int id)
{
    return PromptPart(id, false);
}

std::string_view CommandTip(int id)
{
    return PromptPart(id, true);
}

}  // namespace k7t

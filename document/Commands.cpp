#include "document/Commands.h"

#include <algorithm>
#include <array>

#include "document/DocumentCommands.h"
#include "res/Strings.h"

namespace k7t {

namespace {

using O = CommandOwner;

// id, menu text, key, key bound window-wide, icon, owner, checkable
constexpr std::array kCommands = {
    // File
    CommandInfo{cmd::FileNew, "&New", "Ctrl+N", true, "document-new", O::Document, false},
    CommandInfo{cmd::FileOpen, "&Open...", "Ctrl+O", true, "document-open", O::Document, false},
    CommandInfo{cmd::FileSave, "&Save", "Ctrl+S", true, "document-save", O::Document, false},
    CommandInfo{cmd::FileSaveAs, "Save &As...", "", false, "document-save-as", O::Document, false},
    CommandInfo{cmd::FileMru1, "Recent File", "", false, "", O::App, false},
    CommandInfo{cmd::FileMru1 + 1, "", "", false, "", O::App, false},
    CommandInfo{cmd::FileMru1 + 2, "", "", false, "", O::App, false},
    CommandInfo{cmd::FileMru4, "", "", false, "", O::App, false},
    CommandInfo{cmd::AppExit, "E&xit", "", false, "application-exit", O::App, false},
    // The channel plan on paper or as a PDF.
    CommandInfo{cmd::FilePrint, "&Print...", "Ctrl+P", true, "document-print", O::Frame, false},
    CommandInfo{cmd::FilePrintPreview, "Print Pre&view...", "", false, "document-print-preview", O::Frame, false},
    CommandInfo{cmd::FileExportPdf, "Export as P&DF...", "", false, "", O::Frame, false},
    CommandInfo{cmd::FileCompare, "Co&mpare with File...", "", false, "", O::Frame, false},
    CommandInfo{cmd::FileBackups, "&Backups...", "", false, "", O::Frame, false},
    // The list shown as CSV, and back.
    CommandInfo{cmd::FileExportCsv, "&Export List as CSV...", "", false, "", O::Frame, false},
    CommandInfo{cmd::FileImportCsv, "&Import List from CSV...", "", false, "", O::Frame, false},
    CommandInfo{cmd::FilePrintSetup, "", "", false, "", O::App, false},
    // Edit
    CommandInfo{cmd::EditMemory, "&Edit Memory...", "Enter", false, "", O::List, false},
    CommandInfo{cmd::EditUndo, "&Undo", "Ctrl+Z", true, "edit-undo", O::Frame, false},
    CommandInfo{cmd::EditRedo, "&Redo", "Ctrl+Y", true, "edit-redo", O::Frame, false},
    CommandInfo{cmd::EditCut, "", "Ctrl+X", true, "", O::List, false},
    CommandInfo{cmd::EditCopy, "", "Ctrl+C", true, "", O::List, false},
    CommandInfo{cmd::EditPaste, "", "Ctrl+V", true, "", O::List, false},
    // View
    CommandInfo{cmd::CommonSetting, "&Common Setting...", "", false, "preferences-system", O::Frame, false},
    CommandInfo{cmd::ViewToolbar, "&Toolbar", "", false, "", O::Frame, true},
    CommandInfo{cmd::ViewStatusBar, "&Status Bar", "", false, "", O::Frame, true},
    CommandInfo{cmd::NextPane, "", "F6", true, "", O::Frame, false},
    CommandInfo{cmd::PrevPane, "", "Shift+F6", true, "", O::Frame, false},
    // COM Port
    CommandInfo{cmd::Com1, "COM1", "", false, "k7t-com1", O::Document, true},
    CommandInfo{cmd::Com1 + 1, "COM2", "", false, "k7t-com2", O::Document, true},
    CommandInfo{cmd::Com1 + 2, "COM3", "", false, "k7t-com3", O::Document, true},
    CommandInfo{cmd::Com4, "COM4", "", false, "k7t-com4", O::Document, true},
    CommandInfo{cmd::PortSettings, "Port &Settings...", "", false, "", O::Frame, false},
    // Clone
    CommandInfo{cmd::CloneRead, "&Read <- TR", "", false, "k7t-clone-read", O::Document, false},
    CommandInfo{cmd::CloneWrite, "&Write -> TR", "", false, "k7t-clone-write", O::Document, false},
    CommandInfo{cmd::CloneInformation, "&Information...", "", false, "k7t-clone-info", O::Document, false},
    // Model; JAPAN has a command but no menu item
    CommandInfo{cmd::ModelUsa, "US&A", "", false, "", O::Document, true},
    CommandInfo{cmd::ModelUk, "U&K", "", false, "", O::Document, true},
    CommandInfo{cmd::ModelFrance, "&FRANCE", "", false, "", O::Document, true},
    CommandInfo{cmd::ModelHolland, "&HOLLAND", "", false, "", O::Document, true},
    CommandInfo{cmd::ModelJapan, "", "", false, "", O::Document, true},
    // Help
    CommandInfo{cmd::HelpContents, "&Contents", "", false, "help-contents", O::Frame, false},
    CommandInfo{cmd::AppAbout, "&About PR-K7T...", "", false, "help-about", O::App, false},
    // The lists' toggles; the letter keys are the lists' own
    CommandInfo{cmd::ChInhibit, "&Inhibit ON/OFF", "Space", false, "", O::List, false},
    CommandInfo{cmd::ChPriority, "&Prio CH", "P", false, "", O::List, false},
    CommandInfo{cmd::ChCall, "&Call CH", "C", false, "", O::List, false},
    CommandInfo{cmd::ChScanTag, "Scan &TAG", "T", false, "", O::List, false},
    CommandInfo{cmd::ChTxInhibit, "T&X Inhibit", "X", false, "", O::List, false},
    CommandInfo{cmd::ChPoc, "P&OC", "H", false, "", O::List, false},
    CommandInfo{cmd::ChDuplex, "&Duplex", "D", false, "", O::List, false},
    CommandInfo{cmd::WxAppear, "&Appear ON/OFF", "", false, "", O::List, false},
};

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

std::string_view CommandPrompt(int id)
{
    return PromptPart(id, false);
}

std::string_view CommandTip(int id)
{
    return PromptPart(id, true);
}

}  // namespace k7t

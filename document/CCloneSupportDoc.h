#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "clone/CCloneFileIoManager.h"
#include "clone/CloneExchange.h"
#include "model/CK7TCloneManager.h"
#include "model/DocumentLink.h"

class CNode;

namespace k7t {

class UiServices;
class Profile;

// How the front end lets the person pick a file. The document shows no file dialogs of
// its own; without a prompt, commands that need a file name do nothing.
struct FilePrompts {
    // The file to open; "" when cancelled.
    std::function<std::string()> openPath;
    // Where to save a document of this title; "" when cancelled.
    std::function<std::string(const std::string& title)> savePath;
};

}  // namespace k7t

// The one open set of transceiver data: owns the clone manager with its managers, ties
// the File commands to the clone data file, handles the COM Port, Clone and Model
// commands, keeps the model variant across runs ("Model"/"ModelVer") and defines what
// "modified" means (the document's flag, or any node of the tree marked modified).
class CCloneSupportDoc : public k7t::DocumentLink {
public:
    // What the tree holds once the document is built.
    enum class StartData {
        Factory,      // the variant's default data, as after New
        FileFollows,  // the image holds the defaults, the tree waits for the file: a file
                      // opened next decodes the whole tree anyway, so a first decode is
                      // wasted (the command-line tool, once per command)
    };

    // Builds the clone manager, restores the persisted variant and loads its default
    // data. `ui` and `profile` may be null (silent interface, defaults only); they must
    // outlive the document. With FileFollows the next call must be OnOpenDocument, which
    // leaves the tree decoded whatever it returns.
    CCloneSupportDoc(k7t::UiServices* ui, k7t::Profile* profile, StartData start = StartData::Factory);
    // Writes the variant back to the profile.
    ~CCloneSupportDoc() override;

    CCloneSupportDoc(const CCloneSupportDoc&) = delete;
    CCloneSupportDoc& operator=(const CCloneSupportDoc&) = delete;

    CK7TCloneManager* GetCloneManager() const { return m_pCloneManager.get(); }
    // Root of the node tree; never null.
    CNode* GetRoot() const;

    // Full path of the file shown; "" for a new document.
    const std::string& GetPathName() const { return m_strPathName; }
    // "Untitled" for a new document, else the file's name.
    std::string GetTitle() const;

    // k7t::DocumentLink
    bool IsModified() const override;
    void SetModifiedFlag(bool modified) override;
    void UpdateAllViews() override;

    // Decodes the tree if it still waits for a file that did not come (FileFollows).
    void SettleStartData();

    // Default data of the current variant, untitled, not modified. Always succeeds.
    bool OnNewDocument();
    // Loads a clone data file without any question. False when the file cannot be
    // opened (message naming it and the reason; document unchanged) or is refused
    // ("Unexpected file format."; the document becomes a new untitled one). A 0-byte
    // file changes no data and gives the document its name.
    bool OnOpenDocument(const std::string& path);
    // Loads a clone data file's data as OnOpenDocument does, into a new untitled
    // document: the file is only read, and a later save asks for a name (a backup
    // stays as it was kept).
    bool OnOpenCopy(const std::string& path);
    // Saves to `path` (replaced atomically) without any question and makes it the
    // document's file. False, with a message naming the file and the reason, when it
    // cannot be written; the document and the old file are then unchanged.
    bool OnSaveDocument(const std::string& path);

    // "Save changes to <title>?" when modified: Yes saves (asking for a name when
    // untitled), No goes on, Cancel stops. True when the caller may go on.
    bool SaveModified();
    bool CanClose() { return SaveModified(); }
    // File > New, File > Open with a chosen file, File > Save, File > Save As: the
    // questions and then the operation above. True when the operation happened.
    bool FileNew();
    bool FileOpen(const std::string& path);
    bool FileSave();
    bool FileSaveAs();
    // File > Open through the front end's file prompt.
    bool FileOpenPrompted();
    void SetFilePrompts(k7t::FilePrompts prompts) { m_prompts = std::move(prompts); }

    // What a command did: whether the document handled it, for a clone command the
    // result code it returned (0, 1, 77, 85, 91), and whether it gave the document a file
    // (Open, Save, Save As), for the recent-file list.
    struct CommandResult {
        bool handled = false;
        std::optional<k7t::CloneResult> cloneResult;
        bool fileTaken = false;
        explicit operator bool() const { return handled; }
    };

    // The commands the document handles (document/CommandIds.h), each declared once.
    CommandResult OnCommand(int id);
    bool IsCommandChecked(int id) const;
    bool HandlesCommand(int id) const;

    // Runs a write's preparation (or a whole write): it encodes, decodes, loads defaults
    // and adjusts, which marks nodes modified, but data it leaves as it was is no edit
    // to save.
    void RunWritePreparation(const std::function<void()>& step);

    // The result of the last open (Ok, FormatError, ..., CannotOpenFile) or save (Ok,
    // CannotOpenFile), and for a file that could not be opened or written the text shown
    // about it.
    k7t::FileResult GetLastFileResult() const { return m_lastFileResult; }
    const std::string& GetLastFileError() const { return m_strLastFileError; }

private:
    // OnOpenDocument (`takeName`) and OnOpenCopy.
    bool Load(const std::string& path, bool takeName);
    void SetPathName(const std::string& path);
    CEepromImage& Image() const;

    std::unique_ptr<CK7TCloneManager> m_pCloneManager;
    std::string m_strPathName;
    bool m_bModified = false;
    bool m_treePending = false;  // StartData::FileFollows, until the first decode
    k7t::FilePrompts m_prompts;
    k7t::FileResult m_lastFileResult = k7t::FileResult::Ok;
    std::string m_strLastFileError;
};

/*
 * Holds the one open set of transceiver data through its clone manager, whose image, node tree and
 * managers every method here goes through. Opening a file reads it into the image and then decodes
 * the tree, while saving encodes the tree into the image before writing it, so the image and the
 * tree are brought into step at each of these points. "Modified" is the document's own flag or any
 * modified mark on the tree, and SetModifiedFlag sets both together. The menu commands are rows of
 * one table, each an id range with a handler and an optional check-mark test; OnCommand,
 * IsCommandChecked and HandlesCommand look an id up in it.
 */
#include "document/CCloneSupportDoc.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "document/DocumentChange.h"
#include "document/CommandIds.h"
#include "clone/K7TCloneManagerFactory.h"
#include "clone/CCloneRsIoManager.h"
#include "clone/CK7TCloneFileIoManager.h"
#include "model/CDefaultDataManager.h"
#include "model/CEepromDataManager.h"
#include "model/CModelManager.h"
#include "model/CRadioDataManager.h"
#include "platform/Settings.h"
#include "platform/Translatable.h"
#include "platform/UiServices.h"
#include "res/Strings.h"

namespace {

using fr = k7t::FileResult;
namespace cmd = k7t::cmd;

// The framework's message for a file that is not there.
std::string CannotFindText(const std::string& path)
{
    return k7t::Translated(
        K7T_TR_NOOP("Core", "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."),
        {path});
}

// Only the first occurrence is replaced, and a text without the placeholder comes back unchanged:
// "Save changes to %1?" with "%1" and "a.k7t" gives "Save changes to a.k7t?".
std::string Replace(std::string text, std::string_view placeholder, std::string_view value)
{
    const auto at = text.find(placeholder);
    if (at == std::string::npos)
        return text;
    // Built anew rather than with replace(), which g++ 12 at -O2 wrongly flags as an
    // overlapping copy (-Wrestrict).
    std::string result = text.substr(0, at);
    result += value;
    result.append(text, at + placeholder.size());
    return result;
}

}  // namespace

CCloneSupportDoc::CCloneSupportDoc(k7t::UiServices* ui, k7t::Profile* profile, StartData start)
    : m_pCloneManager(k7t::CreateK7TCloneManager(ui, profile, this))
{
    // The variant is read even without a model manager, but it is only applied when one exists.
    const int variant = k7t::settings::kModelVariant.Read(m_pCloneManager->GetProfile());
    CModelManager* model = m_pCloneManager->GetModelManager();
    if (model)
        model->SetVariant(variant, false);
    CDefaultDataManager* defaults = m_pCloneManager->GetDefaultDataManager();
    // Without a model or defaults manager, FileFollows falls back to the full default load below,
    // and the tree is then not left pending.
    if (start == StartData::FileFollows && model && defaults) {
        // What LoadDefaultData does, less the decode: a file read is laid over this image.
        defaults->LoadDefaults(model->GetVariant(), true);
        // The flags are cleared where the tree is settled: one walk instead of two.
        m_treePending = true;
        return;
    }
    m_pCloneManager->LoadDefaultData();
    SetModifiedFlag(false);
}

void CCloneSupportDoc::SettleStartData()
{
    if (!m_treePending)
        return;
    // The flag is cleared first, so a second call does nothing and IsModified starts consulting
    // the tree again.
    m_treePending = false;
    m_pCloneManager->DecodeNodes();
    SetModifiedFlag(false);
}

CCloneSupportDoc::~CCloneSupportDoc()
{
    // The variant is stored only when a model manager exists; the profile is read from the clone
    // manager, so this has to happen before the reset below.
    if (CModelManager* model = m_pCloneManager->GetModelManager())
        k7t::settings::kModelVariant.Write(m_pCloneManager->GetProfile(), model->GetVariant());
    // Managers go first, while this document (slot 8) is still whole.
    m_pCloneManager.reset();
}

CNode* CCloneSupportDoc::GetRoot() const
{
    return m_pCloneManager->GetRadioDataManager()->GetRoot();
}

CEepromImage& CCloneSupportDoc::Image() const
{
    return *m_pCloneManager->GetImage();
}

std::string CCloneSupportDoc::GetTitle() const
{
    if (m_strPathName.empty())
        return k7t::kUntitled;
    // Only the last component is shown: "/home/x/plan.k7t" gives "plan.k7t".
    return std::filesystem::path(m_strPathName).filename().string();
}

void CCloneSupportDoc::SetPathName(const std::string& path)
{
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(path, ec);
    // When absolute() fails, the path is kept as given; otherwise "." and ".." are folded away
    // lexically, so "/a/./b/../c.k7t" becomes "/a/c.k7t".
    m_strPathName = ec ? path : absolute.lexically_normal().string();
}

bool CCloneSupportDoc::IsModified() const
{
    // A tree still waiting for its file holds no edit yet.
    return m_bModified || (!m_treePending && GetRoot()->IsModifiedTree());
}

void CCloneSupportDoc::SetModifiedFlag(bool modified)
{
    // Both marks are set together because IsModified reports true when either of them is set.
    GetRoot()->SetModifiedTree(modified);
    m_bModified = modified;
}

void CCloneSupportDoc::UpdateAllViews()
{
    m_pCloneManager->Ui().UpdateAllViews();
}

bool CCloneSupportDoc::OnNewDocument()
{
    m_strPathName.clear();
    // Cleared before the default load, because that load rebuilds the tree, which then counts for
    // IsModified again.
    m_treePending = false;
    m_pCloneManager->LoadDefaultData();
    SetModifiedFlag(false);
    UpdateAllViews();
    return true;
}

bool CCloneSupportDoc::OnOpenDocument(const std::string& path)
{
    return Load(path, true);
}

bool CCloneSupportDoc::OnOpenCopy(const std::string& path)
{
    return Load(path, false);
}

bool CCloneSupportDoc::Load(const std::string& path, bool takeName)
{
    m_strLastFileError.clear();
    k7t::UiServices& ui = m_pCloneManager->Ui();

    // An empty file is taken as it is: no data changes, but it becomes our file.
    std::error_code ec;
    // Only OnOpenDocument takes this path; for a copy, a 0-byte file goes to ReadCloneFile.
    // file_size reports an error as a size that is not 0, so a failed query cannot pass, and the
    // ifstream check requires the file to be readable.
    if (takeName && std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec &&
        std::ifstream(path).is_open()) {
        m_lastFileResult = fr::Ok;
        // No data came from the file, so a tree still waiting for it is decoded from the defaults
        // now.
        SettleStartData();
        SetPathName(path);
        SetModifiedFlag(false);
        return true;
    }

    CCloneFileIoManager* file = m_pCloneManager->GetCloneFileIoManager();
    // The file is read straight into the image; the tree sees it only after DecodeNodes.
    m_lastFileResult = file->ReadCloneFile(path, Image());
    if (m_lastFileResult == fr::CannotOpenFile) {
        // The file never became ours: nothing of the document changes.
        m_strLastFileError = file->GetLastErrno() == ENOENT ? CannotFindText(path) : file->GetLastError();
        // Settled here as well, so that a FileFollows document ends with a decoded tree even when
        // the file could not be opened.
        SettleStartData();
        ui.MessageBox(m_strLastFileError, k7t::mb::Ok | k7t::mb::IconExclamation);
        return false;
    }
    if (m_lastFileResult != fr::Ok) {
        ui.MessageBox(k7t::kUnexpectedFileFormat, k7t::mb::Ok | k7t::mb::IconExclamation);
        // A refused file turns the document into a new untitled one with the defaults, which also
        // clears any pending tree.
        OnNewDocument();
        return false;
    }
    // The variant follows the file's data without a question.
    m_treePending = false;
    m_pCloneManager->DecodeNodes();
    if (takeName)
        SetPathName(path);
    else
        m_strPathName.clear();
    SetModifiedFlag(false);
    UpdateAllViews();
    return true;
}

bool CCloneSupportDoc::OnSaveDocument(const std::string& path)
{
    m_strLastFileError.clear();
    // The tree is encoded into the image first, because the image is what gets written.
    m_pCloneManager->EncodeNodes();
    CCloneFileIoManager* file = m_pCloneManager->GetCloneFileIoManager();
    m_lastFileResult = file->WriteCloneFile(path, CK7TCloneFileIoManager::FullImageRanges, Image());
    // On failure, neither the path nor the modified marks are touched.
    if (m_lastFileResult != fr::Ok) {
        m_strLastFileError = file->GetLastError();
        m_pCloneManager->Ui().MessageBox(m_strLastFileError, k7t::mb::Ok | k7t::mb::IconExclamation);
        return false;
    }
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

bool CCloneSupportDoc::SaveModified()
{
    if (!IsModified())
        return true;
    // GetTitle returns kUntitled untranslated, so an untitled document gets its name translated
    // here.
    const std::string question = Replace(k7t::Translated(k7t::kSaveChangesQuestion), "%1",
                                         m_strPathName.empty() ? k7t::Translated(k7t::kUntitled) : GetTitle());
    // Yes passes on FileSave's result, so a save that fails or is cancelled stops the caller; any
    // answer other than Yes or No counts as Cancel.
    switch (m_pCloneManager->Ui().MessageBox(question, k7t::mb::YesNoCancel | k7t::mb::IconQuestion)) {
    case k7t::answer::Yes:
        return FileSave();
    case k7t::answer::No:
        return true;
    default:
        return false;
    }
}

bool CCloneSupportDoc::FileNew()
{
    if (!SaveModified())
        return false;
    return OnNewDocument();
}

bool CCloneSupportDoc::FileOpen(const std::string& path)
{
    // An empty path, as from a cancelled prompt, returns false before any save question is asked.
    if (path.empty() || !SaveModified())
        return false;
    return OnOpenDocument(path);
}

bool CCloneSupportDoc::FileSave()
{
    if (m_strPathName.empty())
        return FileSaveAs();
    return OnSaveDocument(m_strPathName);
}

bool CCloneSupportDoc::FileSaveAs()
{
    // Without a save prompt the document has no way to get a name, so nothing is saved.
    if (!m_prompts.savePath)
        return false;
    const std::string path = m_prompts.savePath(GetTitle());
    if (path.empty())
        return false;
    return OnSaveDocument(path);
}

namespace {

// The document's commands in one place: an id range, what it does with the index in the
// range, and when its menu item carries a check mark. The clone commands are always
// enabled.
// A clone command's result, or for a file command whether the document took the file.
struct Outcome {
    Outcome() = default;
    // Not explicit, so the clone handlers can return a CloneResult directly.
    Outcome(k7t::CloneResult result) : clone(result) {}
    static Outcome File(bool taken)
    {
        Outcome outcome;
        outcome.fileTaken = taken;
        return outcome;
    }
    std::optional<k7t::CloneResult> clone;
    bool fileTaken = false;
};

struct DocumentCommand {
    int first;
    int last;
    // The clone result for the clone commands; none for the others.
    Outcome (*run)(CCloneSupportDoc& doc, int index);
    bool (*checked)(const CCloneSupportDoc& doc, int index);
};

CCloneRsIoManager& Clone(const CCloneSupportDoc& doc)
{
    return *doc.GetCloneManager()->GetCloneRsIoManager();
}

const DocumentCommand kDocumentCommands[] = {
    {cmd::Com1, cmd::Com4,
     [](CCloneSupportDoc& doc, int n) -> Outcome {
         // Ports are numbered from 1: Com1 is index 0 and selects port 1, and Com3 selects port 3.
         Clone(doc).SetPortNumber(n + 1);
         return {};
     },
     [](const CCloneSupportDoc& doc, int n) { return Clone(doc).GetPortNumber() == n + 1; }},
    // Asked even for the current variant: it reloads that variant's defaults.
    {cmd::ModelUsa, cmd::ModelJapan,
     [](CCloneSupportDoc& doc, int v) -> Outcome {
         // The index within the model range is passed on as the variant number.
         doc.GetCloneManager()->GetModelManager()->ChangeVariant(v, true);
         return {};
     },
     [](const CCloneSupportDoc& doc, int v) { return doc.GetCloneManager()->GetModelManager()->GetVariant() == v; }},
    {cmd::CloneRead, cmd::CloneRead,
     [](CCloneSupportDoc& doc, int) -> Outcome {
         const k7t::CloneResult result = Clone(doc).ReadFromTransceiver();
         // Received data is unsaved data.
         if (result == k7t::CloneResult::Ok)
             doc.SetModifiedFlag(true);
         return result;
     },
     nullptr},
    {cmd::CloneWrite, cmd::CloneWrite,
     [](CCloneSupportDoc& doc, int) -> Outcome {
         k7t::CloneResult result = k7t::CloneResult::Failed;
         // The write runs inside RunWritePreparation, so the modified marks its encoding leaves
         // behind do not count as an edit when the data comes out unchanged.
         doc.RunWritePreparation([&] { result = Clone(doc).WriteToTransceiver(); });
         return result;
     },
     nullptr},
    // A setting of the program, not of the data: the next start writes as this one does.
    {cmd::CloneVerifyAfterWrite, cmd::CloneVerifyAfterWrite,
     [](CCloneSupportDoc& doc, int) -> Outcome {
         // Flips the current setting, then stores 1 or 0 in the profile.
         const bool verify = !Clone(doc).GetVerifyAfterWrite();
         Clone(doc).SetVerifyAfterWrite(verify);
         k7t::settings::kVerifyAfterWrite.Write(doc.GetCloneManager()->GetProfile(), verify ? 1 : 0);
         return {};
     },
     [](const CCloneSupportDoc& doc, int) { return Clone(doc).GetVerifyAfterWrite(); }},
    {cmd::CloneInformation, cmd::CloneInformation,
     [](CCloneSupportDoc& doc, int) -> Outcome { return Clone(doc).ShowTransceiverInformation(); }, nullptr},
    {cmd::FileNew, cmd::FileNew,
     [](CCloneSupportDoc& doc, int) -> Outcome {
         doc.FileNew();
         return {};
     },
     nullptr},
    {cmd::FileOpen, cmd::FileOpen, [](CCloneSupportDoc& doc, int) { return Outcome::File(doc.FileOpenPrompted()); },
     nullptr},
    {cmd::FileSave, cmd::FileSave, [](CCloneSupportDoc& doc, int) { return Outcome::File(doc.FileSave()); }, nullptr},
    {cmd::FileSaveAs, cmd::FileSaveAs, [](CCloneSupportDoc& doc, int) { return Outcome::File(doc.FileSaveAs()); },
     nullptr},
};

const DocumentCommand* FindDocumentCommand(int id)
{
    // The first row whose inclusive range holds the id wins; ids outside every range give null.
    for (const DocumentCommand& c : kDocumentCommands) {
        if (id >= c.first && id <= c.last)
            return &c;
    }
    return nullptr;
}

}  // namespace

void CCloneSupportDoc::RunWritePreparation(const std::function<void()>& step)
{
    const bool wasModified = IsModified();
    // Snapshots taken before and after the step are compared; only a document that was unmodified
    // before and whose data did not change has its marks cleared again. A document that was
    // already modified stays modified.
    const auto before = k7t::DocumentChange::Take(*this);
    step();
    if (!wasModified && !k7t::DocumentChange::Between(before, k7t::DocumentChange::Take(*this)).ChangesData())
        SetModifiedFlag(false);
}

bool CCloneSupportDoc::HandlesCommand(int id) const
{
    return FindDocumentCommand(id) != nullptr;
}

CCloneSupportDoc::CommandResult CCloneSupportDoc::OnCommand(int id)
{
    const DocumentCommand* command = FindDocumentCommand(id);
    // An unknown id gives a default result whose handled is false.
    if (!command)
        return {};
    const Outcome outcome = command->run(*this, id - command->first);
    return {true, outcome.clone, outcome.fileTaken};
}

bool CCloneSupportDoc::IsCommandChecked(int id) const
{
    const DocumentCommand* command = FindDocumentCommand(id);
    // Rows without a checked function never show a check mark.
    return command && command->checked && command->checked(*this, id - command->first);
}

bool CCloneSupportDoc::FileOpenPrompted()
{
    if (!m_prompts.openPath)
        return false;
    // A cancelled prompt returns "", which FileOpen turns into false without asking to save.
    return FileOpen(m_prompts.openPath());
}

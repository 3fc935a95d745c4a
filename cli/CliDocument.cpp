/*
 * Wraps one CK7TDoc behind a private Impl and turns each command-line operation into a call on
 * that document or its clone manager. Opening and saving go through the document's own handlers,
 * the clone commands go through the same command dispatch the menu uses, and the queries read the
 * clone manager's file, image and model state. Failures caught in this file are shown as message
 * boxes through the clone manager's interface before the result is returned.
 */
#include "cli/CliDocument.h"

#include <cstdio>
#include <filesystem>

#include "document/CK7TDoc.h"
#include "document/ChannelPlan.h"
#include "document/CommandIds.h"
#include "clone/CCloneFileIoManager.h"
#include "clone/CK7TCloneFileIoManager.h"
#include "clone/CCloneRsIoManager.h"
#include "model/CCloneInfo.h"
#include "model/CEepromImage.h"
#include "model/CK7TCloneManager.h"
#include "model/CModelManager.h"
#include "model/CNode.h"
#include "platform/UiServices.h"
#include "res/Strings.h"

namespace k7t::cli {

namespace {

// A clone command as the menu runs it; a failure when the document has no clone
// commands.
CloneResult RunClone(CK7TDoc& document, int id)
{
    // With no serial clone manager the command is not dispatched at all, and a dispatch that
    // yields no clone result also counts as Failed.
    if (!document.GetCloneManager()->GetCloneRsIoManager())
        return CloneResult::Failed;
    return document.OnCommand(id).cloneResult.value_or(CloneResult::Failed);
}

}  // namespace

struct CliDocument::Impl {
    Impl(UiServices& ui, Profile& profile, StartData start) : document(&ui, &profile, start) {}
    CK7TDoc document;
};

CliDocument::CliDocument(UiServices& ui, Profile& profile, StartData start)
    : m_impl(std::make_unique<Impl>(ui, profile, start))
{
}
// Defined here, where Impl is a complete type, because std::unique_ptr needs one to delete it.
CliDocument::~CliDocument() = default;

FileResult CliDocument::Open(const std::string& path)
{
    // The desktop program takes an empty file as "no change" to what is on screen. Here
    // nothing is on screen: an empty (truncated, never written) file would quietly stand
    // for the factory data, and a write would send that to the transceiver.
    std::error_code ec;
    // Only an existing regular file whose size reads as zero stops here; a missing file, or one
    // whose size query fails and sets ec, goes on to OnOpenDocument.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec) {
        // OnOpenDocument is skipped on this path, so SettleStartData is called in its place before
        // the format error is reported.
        m_impl->document.SettleStartData();
        m_impl->document.GetCloneManager()->Ui().MessageBox(kUnexpectedFileFormat, mb::Ok | mb::IconExclamation);
        return FileResult::FormatError;
    }
    m_impl->document.OnOpenDocument(path);
    // The outcome of OnOpenDocument is read back from the document, which keeps the last file
    // result.
    return m_impl->document.GetLastFileResult();
}

void CliDocument::New(int variant)
{
    // The factory data of the variant, as Model > <variant> gives it, without the
    // question: a new file has nothing to lose.
    m_impl->document.GetCloneManager()->GetModelManager()->SetVariant(variant, false);
    m_impl->document.OnNewDocument();
}

bool CliDocument::Save(const std::string& path)
{
    return m_impl->document.OnSaveDocument(path);
}

bool CliDocument::SaveImage(const std::string& path)
{
    CK7TCloneManager& manager = *m_impl->document.GetCloneManager();
    CCloneFileIoManager* file = manager.GetCloneFileIoManager();
    // FullImageRanges covers the whole image, so the written file is complete whatever the last
    // Open covered; on failure the file manager's last error text is what the message box shows.
    if (file->WriteCloneFile(path, CK7TCloneFileIoManager::FullImageRanges, *manager.GetImage()) == FileResult::Ok)
        return true;
    manager.Ui().MessageBox(file->GetLastError(), mb::Ok | mb::IconExclamation);
    return false;
}

CCloneManager& CliDocument::Manager() const
{
    return *m_impl->document.GetCloneManager();
}

CCloneSupportDoc& CliDocument::Document() const
{
    return m_impl->document;
}

CNode* CliDocument::Root() const
{
    return m_impl->document.GetRoot();
}

CCloneRsIoManager* CliDocument::CloneCommands() const
{
    return m_impl->document.GetCloneManager()->GetCloneRsIoManager();
}

bool CliDocument::ActivateMakerReserve()
{
    CK7TCloneManager* clone = m_impl->document.GetCloneManager();
    // The result is read from the model manager after the question, so it is true whenever the
    // mode ends up on, including when it was on already.
    clone->ConfirmMakerReserve(k7t::mb::OkCancel | k7t::mb::IconExclamation);
    return clone->GetModelManager()->IsMakerReserve();
}

std::size_t CliDocument::CoveredBytes() const
{
    const CCloneFileIoManager* files = m_impl->document.GetCloneManager()->GetCloneFileIoManager();
    return files ? files->GetCoveredBytes() : 0;
}

std::size_t CliDocument::ImageSize() const
{
    const CEepromImage* image = m_impl->document.GetCloneManager()->GetImage();
    return image ? image->GetSize() : 0;
}

std::string CliDocument::MissingRanges() const
{
    const CCloneFileIoManager* files = m_impl->document.GetCloneManager()->GetCloneFileIoManager();
    std::string text;
    // Each gap prints as at least four upper-case hex digits for its first and last address,
    // joined by ", ": ranges 0x800..0xFFF and 0xF10..0xF1F give "0800-0FFF, 0F10-0F1F", while no
    // gaps or no file manager give an empty string.
    for (const AddressRange& range : files ? files->GetMissingRanges() : std::vector<AddressRange>{}) {
        char part[16];
        std::snprintf(part, sizeof part, "%04X-%04X", range.first, range.last);
        text += (text.empty() ? "" : ", ") + std::string(part);
    }
    return text;
}

std::string CliDocument::VariantName() const
{
    const CModelManager* model = m_impl->document.GetCloneManager()->GetModelManager();
    const CCloneInfo* info = model ? model->GetInfo() : nullptr;
    return info ? info->GetLabel(model->GetVariant()) : std::string();
}

std::string CliDocument::ChannelPlanHtml() const
{
    return k7t::ChannelPlanHtml(m_impl->document);
}

std::string CliDocument::Title() const
{
    return m_impl->document.GetTitle();
}

CloneResult CliDocument::CloneRead()
{
    // The three clone commands differ only in the command identifier passed to RunClone.
    return RunClone(m_impl->document, cmd::CloneRead);
}

CloneResult CliDocument::CloneWrite()
{
    return RunClone(m_impl->document, cmd::CloneWrite);
}

CloneResult CliDocument::CloneInformation()
{
    return RunClone(m_impl->document, cmd::CloneInformation);
}

}  // namespace k7t::cli

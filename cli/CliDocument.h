#pragma once

#include <memory>
#include <string>

#include "document/CCloneSupportDoc.h"
#include "clone/CCloneFileIoManager.h"
#include "clone/CloneExchange.h"

class CNode;
class CCloneManager;
class CCloneRsIoManager;

namespace k7t {
class UiServices;
class Profile;
}  // namespace k7t

namespace k7t::cli {

// The document as the command-line tool drives it: the same document the desktop
// program builds (persisted variant, its factory image, decoded), reached through the
// few operations the commands need.
class CliDocument {
public:
    using StartData = CCloneSupportDoc::StartData;
    // With FileFollows the next call must be Open.
    CliDocument(UiServices& ui, Profile& profile, StartData start = StartData::Factory);
    ~CliDocument();

    CliDocument(const CliDocument&) = delete;
    CliDocument& operator=(const CliDocument&) = delete;

    // Reads a clone data file as Open does.
    FileResult Open(const std::string& path);
    // Factory data of a variant (0..3).
    void New(int variant);
    // Saves as Save does, replacing `path` atomically; a failure is reported through the
    // interface, naming the file and the reason.
    bool Save(const std::string& path);

    // Writes the image as it is, without encoding the nodes into it first (an import
    // has put exactly its changes there), replacing `path` atomically; a failure is
    // reported as for Save.
    bool SaveImage(const std::string& path);

    // The document itself, for the workflows both front ends share.
    CCloneSupportDoc& Document() const;
    CNode* Root() const;
    CCloneManager& Manager() const;
    CCloneRsIoManager* CloneCommands() const;
    // Switches maker-reserve mode on after the caution; false when declined.
    bool ActivateMakerReserve();

    // How much of the image the last Open's file covered, and the image's size.
    std::size_t CoveredBytes() const;
    std::size_t ImageSize() const;
    // What the last Open's file left out, for people: "0800-0FFF, 0F10-0F1F".
    std::string MissingRanges() const;
    // The model variant of the data ("USA", ...).
    std::string VariantName() const;
    // The channel plan's page, as the desktop program prints it.
    std::string ChannelPlanHtml() const;
    // The file's name, "Untitled" for a new document.
    std::string Title() const;

    CloneResult CloneRead();
    CloneResult CloneWrite();
    CloneResult CloneInformation();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace k7t::cli

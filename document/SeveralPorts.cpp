/*
 * Builds the MultiClone options for write, read and information runs on several ports, with
 * BaseOptions filling the mode, devices and backup directory they share. The write first asks the
 * questions a single write asks and runs the document's write preparation, returning no options
 * when the user declines and saying how through `declined`.
 */
#include "document/SeveralPorts.h"

#include "clone/CCloneRsIoManager.h"
#include "document/CCloneSupportDoc.h"
#include "model/CModelManager.h"
#include "platform/Translatable.h"
#include "platform/UiServices.h"
#include "res/Strings.h"

namespace k7t {

namespace {

// What every run shares with the single commands of the document: where backups go.
MultiClone::Options BaseOptions(const CCloneSupportDoc& document, CloneMode mode,
                                const std::vector<std::string>& devices)
{
    MultiClone::Options options;
    options.mode = mode;
    options.devices = devices;
    // Without a clone command manager the backup directory keeps the Options default.
    if (const CCloneRsIoManager* commands = document.GetCloneManager()->GetCloneRsIoManager())
        options.backupDirectory = commands->GetBackupDirectory();
    return options;
}

}  // namespace

std::optional<MultiClone::Options> PrepareSeveralWrite(CCloneSupportDoc& document,
                                                       const std::vector<std::string>& devices,
                                                       const std::vector<std::string>& portLines, CloneResult& declined)
{
    CK7TCloneManager* clone = document.GetCloneManager();
    CCloneRsIoManager* commands = clone->GetCloneRsIoManager();
    const CModelManager* model = clone->GetModelManager();
    UiServices& ui = clone->Ui();
    // Set before any exit, so a missing command manager and a declined caution both report Failed;
    // only the final question turns it into Cancelled.
    declined = CloneResult::Failed;
    if (!commands)
        return std::nullopt;
    const bool makerReserve = model && model->IsMakerReserve();
    if (makerReserve &&
        ui.MessageBox(LoadString(IDS_MAKER_RESERVE_CAUTION), mb::YesNo | mb::IconExclamation) != answer::Yes)
        return std::nullopt;
    // Preparation runs before the question, so the image copied below already holds what it
    // leaves.
    document.RunWritePreparation([commands] { commands->PrepareWriteImage(); });
    // The question in the user's language; the ports' names as they are.
    std::string question = Translated(LoadString(IDS_WRITE_TO_TRANSCEIVER));
    // A blank line parts the question from the port list: the first port line follows "\n\n".
    if (!portLines.empty())
        question += "\n";
    for (const std::string& line : portLines)
        question += "\n" + line;
    if (ui.MessageBox(question, mb::OkCancel) != answer::Ok) {
        declined = CloneResult::Cancelled;
        return std::nullopt;
    }
    MultiClone::Options options = BaseOptions(document, CloneMode::Write, devices);
    // Copied by the run: the radios get the data as it stands now.
    options.image = clone->GetImage();
    options.makerReserve = makerReserve;
    options.backupBeforeWrite = commands->GetBackupBeforeWrite();
    options.verifyAfterWrite = commands->GetVerifyAfterWrite();
    return options;
}

MultiClone::Options SeveralReadOptions(const CCloneSupportDoc& document, const std::vector<std::string>& devices,
                                       const std::string& directory)
{
    MultiClone::Options options = BaseOptions(document, CloneMode::Read, devices);
    options.readDirectory = directory;
    return options;
}

MultiClone::Options SeveralInformationOptions(const CCloneSupportDoc& document, const std::vector<std::string>& devices)
{
    return BaseOptions(document, CloneMode::Information, devices);
}

}  // namespace k7t

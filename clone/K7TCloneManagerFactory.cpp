/*
 * Builds a K7T clone manager in one place. The interface and the profile are set first, then one
 * concrete manager of each kind, then the document, and Setup() is called last. The finished
 * manager is returned to the caller, who owns it.
 */
#include "clone/K7TCloneManagerFactory.h"

#include "clone/CK7TCloneRsIoManager.h"
#include "clone/CK7TCloneFileIoManager.h"
#include "model/CEepromDataManager.h"
#include "model/CK7TAdjustDataManager.h"
#include "model/CK7TDefaultDataManager.h"
#include "model/CK7TModelManager.h"
#include "model/CK7TRadioDataManager.h"

namespace k7t {

std::unique_ptr<CK7TCloneManager> CreateK7TCloneManager(UiServices* ui, Profile* profile, DocumentLink* document)
{
    auto clone = std::make_unique<CK7TCloneManager>();
    clone->SetUi(ui);
    clone->SetProfile(profile);
    clone->SetEepromDataManager(std::make_unique<CK7TEepromDataManager>());
    clone->SetDefaultDataManager(std::make_unique<CK7TDefaultDataManager>());
    clone->SetAdjustDataManager(std::make_unique<CK7TAdjustDataManager>());
    clone->SetRadioDataManager(std::make_unique<CK7TRadioDataManager>());
    clone->SetModelManager(std::make_unique<CK7TModelManager>());
    clone->SetCloneRsIoManager(std::make_unique<CK7TCloneRsIoManager>());
    clone->SetCloneFileIoManager(std::make_unique<CK7TCloneFileIoManager>());
    clone->SetDocument(document);
    // Called only once every slot and the document are set, so it sees the complete set of
    // managers.
    clone->Setup();
    return clone;
}

}  // namespace k7t

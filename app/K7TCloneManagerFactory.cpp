/*
 * Builds a fully wired K7T clone manager: each data, model and I/O sub-manager is created and
 * handed over, the UI, profile and document links are set, and Setup runs last, once every part is
 * present.
 */
#include "app/K7TCloneManagerFactory.h"

#include "clone/CCloneRsIoManager.h"
#include "clone/CK7TCloneFileIoManager.h"
#include "model/CAdjustDataManager.h"
#include "model/CDefaultDataManager.h"
#include "model/CEepromDataManager.h"
#include "model/CModelManager.h"
#include "model/CRadioDataManager.h"

namespace k7t {

std::unique_ptr<CK7TCloneManager> CreateK7TCloneManager(UiServices* ui, Profile* profile, DocumentLink* document)
{
    auto clone = std::make_unique<CK7TCloneManager>();
    clone->SetUi(ui);
    clone->SetProfile(profile);
    clone->SetEepromDataManager(std::make_unique<CK7TEepromDataManager>());
    clone->SetDefaultDataManager(std::make_unique<CDefaultDataManager>());
    clone->SetAdjustDataManager(std::make_unique<CAdjustDataManager>());
    clone->SetRadioDataManager(std::make_unique<CRadioDataManager>());
    clone->SetModelManager(std::make_unique<CModelManager>());
    clone->SetCloneRsIoManager(std::make_unique<CCloneRsIoManager>());
    clone->SetCloneFileIoManager(std::make_unique<CK7TCloneFileIoManager>());
    clone->SetDocument(document);
    // Setup runs after every setter, so any part it reaches is already attached.
    clone->Setup();
    return clone;
}

}  // namespace k7t

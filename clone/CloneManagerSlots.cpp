// The clone manager's slots of the clone I/O managers: defined here, where their complete
// types are, so that the model never includes the clone layer.
#include "clone/CCloneFileIoManager.h"
#include "clone/CCloneRsIoManager.h"
#include "model/CCloneManagerTemplate.h"

void CCloneManagerTemplate::SetCloneRsIoManager(std::unique_ptr<CCloneRsIoManager> manager)
{
    m_pCloneRsIo = manager.get();
    Store(SlotCloneRsIo, std::move(manager));
}

void CCloneManagerTemplate::SetCloneFileIoManager(std::unique_ptr<CCloneFileIoManager> manager)
{
    m_pCloneFileIo = manager.get();
    Store(SlotCloneFileIo, std::move(manager));
}

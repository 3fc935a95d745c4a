#include "model/CK7TCloneManager.h"

#include "platform/UiServices.h"

void CK7TCloneManager::LoadDefaultData()
{
    // The generic decode: loading defaults never asks the tree view to rebuild.
    CCloneManager::LoadDefaultData();
}

void CK7TCloneManager::EncodeNodes()
{
    CCloneManager::EncodeNodes();
}

void CK7TCloneManager::DecodeNodes()
{
    CCloneManager::DecodeNodes();
    Ui().RebuildTree();
}

int CK7TCloneManager::ConfirmMakerReserve(unsigned)
{
    return CCloneManager::ConfirmMakerReserve(k7t::mb::OkCancel | k7t::mb::IconExclamation);
}

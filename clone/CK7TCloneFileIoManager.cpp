#include "clone/CK7TCloneFileIoManager.h"

#include "model/CCloneManager.h"
#include "model/CRadioDataManager.h"

CK7TCloneFileIoManager::CK7TCloneFileIoManager()
{
    // Used as they stand while no model manager is attached.
    m_nModelCode = kModelCode;
    m_nRevision = kRevision;
    m_nImageSize = kImageSize;
    m_nBytesPerLine = kBytesPerLine;
    m_workImage.Resize(kImageSize);
}

std::string CK7TCloneFileIoManager::GetCloneComment() const
{
    if (m_pCloneManager)
        if (CRadioDataManager* radio = m_pCloneManager->GetRadioDataManager())
            if (CNode* root = radio->GetRoot())
                if (CNode* node = root->GetPath({"COMMON", "NORMAL", "CloneComment"}))
                    return node->GetText();
    return m_strComment;
}

#pragma once

#include "model/CCloneManagerObject.h"
#include "model/CNode.h"

class CEepromImage;

// Slot 4: owns the node tree and alone knows where each node lives in the image.
class CRadioDataManager : public CCloneManagerObject {
public:
    virtual CNode* GetRoot() { return &m_root; }
    virtual int Encode(CNode* /*root*/, CEepromImage& /*image*/) { return 0; }
    virtual int Decode(CNode* /*root*/, const CEepromImage& /*image*/) { return 0; }

protected:
    CNode m_root;  // unnamed; its children are the top-level groups
};

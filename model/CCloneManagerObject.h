#pragma once

class CCloneManager;

// Base of the seven managers a clone manager holds. A manager finds its siblings
// through its owner, which is wired in before Initialize() runs.
class CCloneManagerObject {
public:
    CCloneManagerObject() = default;
    virtual ~CCloneManagerObject() = default;

    CCloneManagerObject(const CCloneManagerObject&) = delete;
    CCloneManagerObject& operator=(const CCloneManagerObject&) = delete;

    // Set-up that needs the other managers; runs once after wiring.
    virtual void Initialize() {}

    CCloneManager* m_pCloneManager = nullptr;  // not owned
};

#pragma once

#include <memory>

#include "model/CCloneInfo.h"
#include "model/CCloneManagerObject.h"

// Slot 5: the destination variant and the maker-reserve flag.
class CModelManager : public CCloneManagerObject {
public:
    ~CModelManager() override;

    void Initialize() override;

    virtual int GetVariant() const;
    // Stores the corrected variant; with `reload` loads its whole factory image, decodes
    // it and refreshes the views.
    virtual void SetVariant(int v, bool reload);
    // With `confirm`, asks first and returns 0 unless answered Yes. Reloads and marks the
    // document modified; returns 1.
    virtual int ChangeVariant(int v, bool confirm);
    virtual bool IsMakerReserve() const { return m_bMakerReserve; }
    virtual void SetMakerReserve(bool flag) { m_bMakerReserve = flag; }

    // The program's own model record (model code, revision, variant labels).
    CCloneInfo* GetInfo() const { return m_pInfo.get(); }

protected:
    std::unique_ptr<CCloneInfo> m_pInfo;
    bool m_bMakerReserve = false;
};

#pragma once

#include <memory>
#include <utility>

#include "model/CCloneManagerTemplate.h"

namespace k7t {
class UiServices;
class Profile;
}  // namespace k7t

// The one place where a manager finds another. Also carries the services that the
// managers reach the person and the persisted settings through.
class CCloneManager : public CCloneManagerTemplate {
public:
    CCloneManager() = default;
    ~CCloneManager() override;

    // Creates a manager, wires it to this clone manager and initialises it. The caller
    // stores it.
    template <class T, class... Args>
    std::unique_ptr<T> CreateManager(Args&&... args)
    {
        auto manager = std::make_unique<T>(std::forward<Args>(args)...);
        manager->m_pCloneManager = this;
        manager->Initialize();
        return manager;
    }

    // Slots 1..7 in order: set the owner, then Initialize(), before the next slot.
    void Wire();

    virtual void LoadDefaultData();
    virtual void EncodeNodes();
    virtual void DecodeNodes();
    // Returns the message box answer, or Cancel (2) without asking when the mode is on.
    virtual int ConfirmMakerReserve(unsigned style);
    // The views re-read the nodes: the document's when one is attached, else the
    // interface's.
    void UpdateAllViews();

    // Never null: a stand-in that shows nothing answers when no interface is attached.
    k7t::UiServices& Ui() const;
    void SetUi(k7t::UiServices* ui) { m_pUi = ui; }
    k7t::Profile& GetProfile() const;
    void SetProfile(k7t::Profile* profile) { m_pProfile = profile; }

private:
    k7t::UiServices* m_pUi = nullptr;
    k7t::Profile* m_pProfile = nullptr;
};

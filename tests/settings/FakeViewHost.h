/*
 * Plays the main window for the settings sheet. It owns an interface object, an in-memory profile
 * and a document built over both. It answers the view host calls with no-ops or fixed values and
 * records every settings page the sheet sets.
 */
#pragma once

#include <vector>

#include "document/CK7TDoc.h"
#include "document/ViewHost.h"
#include "model/CModelManager.h"
#include "platform/Profile.h"
#include "support/FakeUi.h"

namespace k7t::test {

// The frame as the settings sheet sees it: a document over factory data, a scripted
// interface, and a record of the page changes the sheet reports.
class FakeViewHost : public ViewHost {
public:
    // The document gets pointers to ui and profile. Those fields are declared before it and so are
    // built first, which means reordering the fields would hand the document unbuilt objects.
    FakeViewHost() : document(&ui, &profile) {}

    CK7TDoc& Document() const override { return document; }
    Profile& Settings() const override { return profile; }
    UiServices& Ui() const override { return ui; }
    void ShowList(int) override {}
    void RebuildTree(int) override {}
    void SelectList(int) override {}
    void RegisterTreeView(CK7TTreeView*) override {}
    void RegisterVisibleList(CommandTarget*) override {}
    void FollowDocument(QObject*, std::function<void(unsigned)>) override {}
    void OpenCommonSetting() override {}
    void SetSettingsPage(int index) override
    {
        // Each report is kept in order, repeats included, so tests can check the sequence and not
        // just the last page.
        page = index;
        reportedPages.push_back(index);
    }
    int SettingsPage() const override { return page; }
    QAction* Action(int) const override { return nullptr; }
    void UpdateCommandStates() override {}
    bool HasMainWindow() const override { return true; }

    // Maker reserve is switched on the model manager, reached through the document's clone
    // manager.
    void SetMakerReserve(bool on) { document.GetCloneManager()->GetModelManager()->SetMakerReserve(on); }
    CNode* Root() const { return document.GetRoot(); }

    // The fields are mutable because the const accessors above return non-const references to
    // them.
    mutable FakeUi ui;
    mutable MemoryProfile profile;
    mutable CK7TDoc document;
    int page = 0;
    std::vector<int> reportedPages;
};

}  // namespace k7t::test

#pragma once

#include <QAction>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "document/CK7TDoc.h"
#include "document/ViewHost.h"
#include "platform/Profile.h"
#include "support/FakeUi.h"

class CK7TListFrame;

namespace k7t::test {

// The main frame as the views see it: a document over the factory data, settings in
// memory, a scripted interface, one action per command that routes along the chain
// (the visible list, then the document), and a record of what the views asked for.
class FakeViewHost : public ViewHost {
public:
    FakeViewHost();
    ~FakeViewHost() override;

    CK7TDoc& Document() const override { return *m_doc; }
    Profile& Settings() const override { return profile; }
    UiServices& Ui() const override { return ui; }
    void ShowList(int n) override;
    void RebuildTree(int n) override;
    void RegisterTreeView(CK7TTreeView* tree) override { this->tree = tree; }
    void RegisterVisibleList(CommandTarget* list) override { visibleList = list; }
    void OpenCommonSetting() override;
    void SetSettingsPage(int index) override { m_page = index; }
    int SettingsPage() const override { return m_page; }
    QAction* Action(int id) const override;
    void UpdateCommandStates() override;
    bool HasMainWindow() const override { return hasMainWindow; }

    // The chain's answer for `id`: the visible list when it handles it, else the document.
    CommandState State(int id) const;
    void Route(int id);
    CNode* Root() const { return m_doc->GetRoot(); }

    mutable MemoryProfile profile;
    mutable FakeUi ui;
    CK7TListFrame* listFrame = nullptr;  // ShowList goes here when set
    CK7TTreeView* tree = nullptr;
    CommandTarget* visibleList = nullptr;
    bool hasMainWindow = true;
    std::vector<int> shownLists;
    int settingsOpened = 0;
    int stateUpdates = 0;
    // Runs inside OpenCommonSetting, as the sheet would.
    std::function<void()> onCommonSetting;

private:
    std::unique_ptr<CK7TDoc> m_doc;
    mutable std::map<int, QAction*> m_actions;
    int m_page = 0;
};

}  // namespace k7t::test

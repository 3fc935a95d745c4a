#pragma once

#include <QAction>
#include <functional>
#include <memory>
#include <vector>

#include "document/CK7TDoc.h"
#include "document/ViewHost.h"
#include "platform/Profile.h"
#include "support/FakeUi.h"

class CK7TListFrame;

namespace k7t {
class CommandRouter;
class DocumentHistory;
}  // namespace k7t

namespace k7t::test {

// The main frame as the views see it: a document over the factory data with its history,
// settings in memory, a scripted interface, the command router over the chain of the
// visible list and the document, and a record of what the views asked for.
class FakeViewHost : public ViewHost {
public:
    FakeViewHost();
    ~FakeViewHost() override;

    CK7TDoc& Document() const override { return *m_doc; }
    Profile& Settings() const override { return profile; }
    UiServices& Ui() const override { return ui; }
    void ShowList(int n) override;
    void RebuildTree(int n) override;
    void SelectList(int n) override;
    void RegisterTreeView(CK7TTreeView* tree) override { this->tree = tree; }
    void RegisterVisibleList(CommandTarget* list) override;
    void FollowDocument(QObject* follower, std::function<void(unsigned what)> onChange) override;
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

    DocumentHistory& History() const { return *m_history; }

private:
    std::unique_ptr<CK7TDoc> m_doc;
    std::unique_ptr<DocumentHistory> m_history;
    std::unique_ptr<CommandTarget> m_documentLink;
    std::unique_ptr<CommandRouter> m_router;
    int m_page = 0;
};

}  // namespace k7t::test

// The channel lists' speed: refreshing a 256-row list from the nodes, switching the
// visible list, a key toggle up to the repainted list, and the tree's rebuild.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <memory>

#include "document/CK7TDoc.h"
#include "document/ViewHost.h"
#include "model/CNode.h"
#include "platform/Profile.h"
#include "platform/UiServices.h"
#include "views/CK7TListFrame.h"
#include "views/CK7TListView.h"
#include "views/CK7TTreeView.h"

namespace {

// The frame's part that the lists use; commands go straight to the lists.
class BenchHost : public k7t::ViewHost {
public:
    BenchHost() : m_doc(std::make_unique<CK7TDoc>(&k7t::NullUi::Instance(), &m_profile)) {}
    CK7TDoc& Document() const override { return *m_doc; }
    k7t::Profile& Settings() const override { return m_profile; }
    k7t::UiServices& Ui() const override { return k7t::NullUi::Instance(); }
    void ShowList(int n) override
    {
        if (frame)
            frame->ShowList(n);
    }
    void SelectList(int n) override
    {
        if (tree)
            tree->Select(n);
    }
    void RebuildTree(int n) override
    {
        if (tree)
            tree->Rebuild(n);
    }
    void RegisterTreeView(CK7TTreeView*) override {}
    void RegisterVisibleList(k7t::CommandTarget*) override {}
    void FollowDocument(QObject*, std::function<void(unsigned)>) override {}
    void OpenCommonSetting() override {}
    void SetSettingsPage(int) override {}
    int SettingsPage() const override { return 0; }
    QAction* Action(int) const override { return nullptr; }
    void UpdateCommandStates() override {}
    bool HasMainWindow() const override { return true; }

    CK7TListFrame* frame = nullptr;
    CK7TTreeView* tree = nullptr;

private:
    mutable k7t::MemoryProfile m_profile;
    std::unique_ptr<CK7TDoc> m_doc;
};

// A main window's panes: the tree and the list frame, shown.
struct Panes {
    Panes()
    {
        auto* layout = new QHBoxLayout(&window);
        host.tree = new CK7TTreeView(host, &window);
        host.frame = new CK7TListFrame(host, &window);
        layout->addWidget(host.tree);
        layout->addWidget(host.frame, 1);
        window.resize(900, 600);
        window.show();
        QApplication::processEvents();
    }
    CK7TListView* List(int n) const { return static_cast<CK7TListView*>(host.frame->List(n)); }

    BenchHost host;
    QWidget window;
};

void BM_MemoryListRefreshAll(benchmark::State& state)
{
    Panes panes;
    CK7TListView* list = panes.List(0);
    CNode* comment = panes.host.Document().GetRoot()->GetPath({"CHCOMMENT", "CH3"});
    int n = 0;
    for (auto _ : state) {
        // A changed node each time, so that the model has something to pass on.
        comment->SetText((n++ % 2) ? "HARBOR" : "MARINA");
        list->RefreshAll();
    }
}
BENCHMARK(BM_MemoryListRefreshAll)->Unit(benchmark::kMicrosecond);

void BM_MemoryListRefreshAllRepainted(benchmark::State& state)
{
    Panes panes;
    CK7TListView* list = panes.List(0);
    CNode* comment = panes.host.Document().GetRoot()->GetPath({"CHCOMMENT", "CH3"});
    int n = 0;
    for (auto _ : state) {
        comment->SetText((n++ % 2) ? "HARBOR" : "MARINA");
        list->RefreshAll();
        list->viewport()->repaint();
    }
}
BENCHMARK(BM_MemoryListRefreshAllRepainted)->Unit(benchmark::kMicrosecond);

// What the tree does on a click: the shown list changes, refreshes and repaints.
void BM_SwitchVisibleList(benchmark::State& state)
{
    Panes panes;
    int n = 0;
    for (auto _ : state) {
        const int list = (n++ % 2) ? 1 : 2;
        panes.host.ShowList(list);
        panes.host.frame->repaint();
    }
}
BENCHMARK(BM_SwitchVisibleList)->Unit(benchmark::kMicrosecond);

// A letter key on a list, from the key press to the repainted list.
void BM_KeyToggleRepainted(benchmark::State& state)
{
    Panes panes;
    CK7TListView* list = panes.List(0);
    list->SelectRow(20);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
        QApplication::sendEvent(list, &press);
        list->viewport()->repaint();
    }
}
BENCHMARK(BM_KeyToggleRepainted)->Unit(benchmark::kMicrosecond);

void BM_TreeRebuild(benchmark::State& state)
{
    Panes panes;
    for (auto _ : state)
        panes.host.tree->Rebuild(-1);
}
BENCHMARK(BM_TreeRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

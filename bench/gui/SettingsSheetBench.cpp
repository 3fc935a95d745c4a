// Common Setting: from the command to the first page painted on the screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include "document/CK7TDoc.h"
#include "document/ViewHost.h"
#include "model/CModelManager.h"
#include "platform/Profile.h"
#include "platform/UiServices.h"
#include "settings/CTabSelchkPropSheet.h"
#include "settings/PropertyPage.h"

namespace {

// Stands in for the main frame towards the settings sheet. It hands out a document and an
// in-memory profile and remembers the page that the sheet sets; the other requests do nothing.
class BenchHost : public k7t::ViewHost {
public:
    BenchHost() : m_document(&k7t::NullUi::Instance(), &m_profile) {}
    CK7TDoc& Document() const override { return m_document; }
    k7t::Profile& Settings() const override { return m_profile; }
    k7t::UiServices& Ui() const override { return k7t::NullUi::Instance(); }
    void ShowList(int) override {}
    void RebuildTree(int) override {}
    void SelectList(int) override {}
    void RegisterTreeView(CK7TTreeView*) override {}
    void RegisterVisibleList(k7t::CommandTarget*) override {}
    void FollowDocument(QObject*, std::function<void(unsigned)>) override {}
    void OpenCommonSetting() override {}
    void SetSettingsPage(int index) override { m_page = index; }
    int SettingsPage() const override { return m_page; }
    QAction* Action(int) const override { return nullptr; }
    void UpdateCommandStates() override {}
    bool HasMainWindow() const override { return true; }

    // Mutable because the const getters return non-const references to them. m_profile is declared
    // before m_document, so it is already constructed when the document's constructor receives its
    // address.
    mutable k7t::MemoryProfile m_profile;
    mutable CK7TDoc m_document;
    int m_page = 0;
};

// Counts the paints of the page it watches.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returns false, so the page still gets its paint.
        return false;
    }
    int paints = 0;
};

void BM_OpenSettingsSheet(benchmark::State& state)
{
    BenchHost host;
    // range(0) picks the page the sheet opens on and range(1) turns maker-reserve mode on, as the
    // argument pairs of the BENCHMARK line give them.
    host.m_page = static_cast<int>(state.range(0));
    host.m_document.GetCloneManager()->GetModelManager()->SetMakerReserve(state.range(1) != 0);
    for (auto _ : state) {
        auto* sheet = new CTabSelchkPropSheet(host);
        PaintWatch watch;
        sheet->Page(sheet->ActivePage())->installEventFilter(&watch);
        sheet->show();
        // Events are processed until the active page has painted, so the time runs from the
        // sheet's construction to its first paint.
        while (watch.paints == 0)
            QApplication::processEvents(QEventLoop::AllEvents);
        // Deleting the sheet and flushing its pending events are kept out of the time.
        state.PauseTiming();
        delete sheet;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
// First page (Common, Expert, Maker Reserved), maker-reserve mode off or on.
BENCHMARK(BM_OpenSettingsSheet)->Args({0, 0})->Args({2, 0})->Args({0, 1})->Args({3, 1})->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Builds the settings dialog as a tab bar over a stacked widget, with one page per tab. m_pages,
 * the bar and the stack share one index order. Every page change goes through SelectPage, which
 * asks the active page's OnKillActive, then moves the bar and the stack and calls the new page's
 * OnSetActive. A tab click is undone and replayed as a queued SelectPage, and the next and
 * previous shortcuts call SelectPage directly. The first page's OnSetActive waits for the first
 * show, and accept asks the active page once more before applying every page.
 */
#include "settings/CTabSelchkPropSheet.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/qt/CoreText.h"
#include "document/CK7TDoc.h"
#include "document/ViewHost.h"
#include "model/CModelManager.h"
#include "res/Strings.h"
#include "settings/CK7TPropPageC31.h"
#include "settings/CK7TPropPageC32.h"
#include "settings/CK7TPropPageC33.h"
#include "settings/CK7TPropPageC34.h"

CTabSelchkPropSheet::CTabSelchkPropSheet(k7t::ViewHost& host, QWidget* parent)
    : QDialog(parent), m_host(host), m_tabBar(new QTabBar(this)), m_stack(new QStackedWidget(this))
{
    setWindowTitle(k7t::TrCore(k7t::LoadString(k7t::IDS_SETTING_CAPTION)));

    m_tabBar->setExpanding(false);
    m_tabBar->setDrawBase(false);
    m_stack->setFrameShape(QFrame::StyledPanel);

    CK7TDoc& document = host.Document();
    CNode* root = document.GetRoot();
    // Pages are added in tab order; the remembered page index from the host uses the same order.
    AddPage(new CK7TPropPageC31(root, m_stack));
    AddPage(new CK7TPropPageC32(root, host.Ui(), m_stack));
    AddPage(new CK7TPropPageC33(root, m_stack));
    const CModelManager* model = document.GetCloneManager()->GetModelManager();
    // Without a model manager the Maker Reserved page is left out, so the sheet has three or four
    // pages.
    if (model && model->IsMakerReserve())
        AddPage(new CK7TPropPageC34(root, m_stack));

    const int first = host.SettingsPage();
    // A remembered index that is out of range falls back to the first page, for example 3 when
    // only three pages exist.
    m_active = first >= 0 && first < PageCount() ? first : 0;
    m_tabBar->setCurrentIndex(m_active);
    m_stack->setCurrentIndex(m_active);
    connect(m_tabBar, &QTabBar::currentChanged, this, &CTabSelchkPropSheet::OnTabPicked);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CTabSelchkPropSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CTabSelchkPropSheet::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(m_tabBar);
    layout->addWidget(m_stack);
    // A style may report a negative spacing; it is taken as zero.
    layout->addSpacing(std::max(0, style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this)));
    layout->addWidget(buttons);
    // A property sheet is as large as its largest page, at every scale.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Adding PageCount before the modulo keeps the index non-negative: with 4 pages, stepping back
    // from page 0 gives (0 - 1 + 4) % 4 = 3.
    auto cycle = [this](int step) { SelectPage((m_active + step + PageCount()) % PageCount()); };
    for (auto [keys, step] : {std::pair{QKeySequence(QKeySequence::NextChild), 1},
                              {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                              {QKeySequence(QKeySequence::PreviousChild), -1},
                              {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        auto* shortcut = new QShortcut(keys, this);
        // Each shortcut keeps its own copy of cycle and of its step.
        connect(shortcut, &QShortcut::activated, this, [cycle, step = step] { cycle(step); });
    }
}

void CTabSelchkPropSheet::AddPage(k7t::PropertyPage* page)
{
    m_pages.push_back(page);
    m_tabBar->addTab(page->Caption());
    m_stack->addWidget(page);
}

void CTabSelchkPropSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        // The first page's OnSetActive runs on the first show only, not in the constructor; later
        // shows do not repeat it.
        m_pages[static_cast<std::size_t>(m_active)]->OnSetActive();
    }
}

void CTabSelchkPropSheet::OnTabPicked(int index)
{
    if (index == m_active)
        return;
    // Take the pick back before anything is painted; the page being left decides later,
    // outside the tab bar's own event (its check may open a message box).
    {
        const QSignalBlocker blocker(m_tabBar);
        // The blocker stops this reset of the bar from re-entering OnTabPicked.
        m_tabBar->setCurrentIndex(m_active);
    }
    QMetaObject::invokeMethod(
        this, [this, index] { SelectPage(index); }, Qt::QueuedConnection);
}

bool CTabSelchkPropSheet::SelectPage(int index)
{
    if (index < 0 || index >= PageCount())
        return false;
    if (index == m_active)
        return true;
    // A refusal leaves the bar, the stack and the host as they were; the refusing page shows its
    // own message and sets its own focus.
    if (!m_pages[static_cast<std::size_t>(m_active)]->OnKillActive())
        return false;
    m_active = index;
    {
        const QSignalBlocker blocker(m_tabBar);
        m_tabBar->setCurrentIndex(index);
    }
    m_stack->setCurrentIndex(index);
    m_pages[static_cast<std::size_t>(index)]->OnSetActive();
    // Only a completed change is reported, so the host remembers the page actually shown.
    m_host.SetSettingsPage(index);
    return true;
}

void CTabSelchkPropSheet::accept()
{
    // OK by any route runs the active page's check first; a refusal keeps the dialog open with
    // nothing applied.
    if (!m_pages[static_cast<std::size_t>(m_active)]->OnKillActive())
        return;
    // Apply runs for every page, including pages that were never visited.
    for (k7t::PropertyPage* page : m_pages)
        page->Apply();
    QDialog::accept();
}

#include "views/CK7TListFrame.h"

#include <QStackedLayout>

#include "document/DocumentChange.h"
#include "document/ViewHost.h"
#include "views/CK7TFreechView.h"
#include "views/CK7TListView.h"
#include "views/CK7TWxchView.h"

CK7TListFrame::CK7TListFrame(k7t::ViewHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_stack(new QStackedLayout(this))
{
    m_stack->setContentsMargins(0, 0, 0, 0);
    // The first update after the document is loaded fills it.
    Ensure(k7t::kIntList, false);
    m_stack->setCurrentWidget(m_lists[k7t::kIntList]);
    m_active = k7t::kIntList;
    m_host.RegisterVisibleList(m_targets[k7t::kIntList]);
    // The list shown re-reads the document after every change; the others when shown.
    m_host.FollowDocument(this, [this](unsigned what) {
        if (what & (k7t::changed::Data | k7t::changed::File))
            UpdateAllViews(this, m_active);
    });
}

CListViewExs* CK7TListFrame::List(int n)
{
    return Ensure(n, true);
}

CListViewExs* CK7TListFrame::Ensure(int n, bool fill)
{
    if (n < 0 || n >= k7t::kListCount)
        return nullptr;
    const auto at = static_cast<std::size_t>(n);
    if (m_lists[at])
        return m_lists[at];
    CListViewExs* list = nullptr;
    k7t::CommandTarget* target = nullptr;
    if (n == k7t::kFreeList) {
        auto* free = new CK7TFreechView(m_host, this);
        list = free;
        target = free;
    } else if (n == k7t::kWxList) {
        auto* weather = new CK7TWxchView(m_host, this);
        list = weather;
        target = weather;
    } else {
        // The group is given at creation, before the columns read their group's widths.
        auto* channels = new CK7TListView(m_host, n, this);
        list = channels;
        target = channels;
    }
    m_lists[at] = list;
    m_targets[at] = target;
    m_stack->addWidget(list);
    if (fill)
        list->OnUpdate(nullptr, n);
    return list;
}

void CK7TListFrame::ShowList(int n)
{
    // The update below fills a list made here.
    CListViewExs* next = Ensure(n, false);
    if (!next)
        return;
    // Only the list about to show needs current data: the others refresh when shown.
    if (CListViewExs* current = List(m_active))
        UpdateAllViews(current, n);
    else
        UpdateAllViews(nullptr, n);
    m_stack->setCurrentWidget(next);
    m_active = n;
    m_host.RegisterVisibleList(m_targets[static_cast<std::size_t>(n)]);
}

void CK7TListFrame::UpdateAllViews(QObject* sender, int hint)
{
    for (CListViewExs* list : m_lists)
        if (list && list != sender)
            list->OnUpdate(sender, hint);
}

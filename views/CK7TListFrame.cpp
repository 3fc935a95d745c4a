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
    // The group is given at creation, before the columns read their group's widths.
    for (int group : {k7t::kIntList, k7t::kUsaList, k7t::kCanList}) {
        auto* list = new CK7TListView(host, group, this);
        m_lists[static_cast<std::size_t>(group)] = list;
        m_targets[static_cast<std::size_t>(group)] = list;
    }
    auto* free = new CK7TFreechView(host, this);
    m_lists[k7t::kFreeList] = free;
    m_targets[k7t::kFreeList] = free;
    auto* weather = new CK7TWxchView(host, this);
    m_lists[k7t::kWxList] = weather;
    m_targets[k7t::kWxList] = weather;
    for (CListViewExs* list : m_lists)
        m_stack->addWidget(list);

    m_stack->setCurrentWidget(m_lists[k7t::kIntList]);
    m_active = k7t::kIntList;
    m_host.RegisterVisibleList(m_targets[k7t::kIntList]);
    // The list shown re-reads the document after every change; the others when shown.
    m_host.FollowDocument(this, [this](unsigned what) {
        if (what & (k7t::changed::Data | k7t::changed::File))
            UpdateAllViews(this, m_active);
    });
}

CListViewExs* CK7TListFrame::List(int n) const
{
    if (n < 0 || n >= k7t::kListCount)
        return nullptr;
    return m_lists[static_cast<std::size_t>(n)];
}

void CK7TListFrame::ShowList(int n)
{
    CListViewExs* next = List(n);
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
        if (list != sender)
            list->OnUpdate(sender, hint);
}

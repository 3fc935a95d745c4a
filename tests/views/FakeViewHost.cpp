/*
 * Builds the view host the list and tree tests run against and records what views ask of it. The
 * constructor creates the document over the `ui` and `profile` members, then the history and
 * command link over that document, then the router over both. This order follows the member
 * declarations, so they must stay in this order. Calls from views are counted or stored in the
 * public fields, then passed on to the registered list frame, tree or router when one is set.
 */
#include "FakeViewHost.h"

#include "app/CommandRouter.h"
#include "app/DocumentCommandLink.h"
#include "app/DocumentHistory.h"
#include "views/CK7TListFrame.h"
#include "views/CK7TTreeView.h"

namespace k7t::test {

FakeViewHost::FakeViewHost()
    : m_doc(std::make_unique<CK7TDoc>(&ui, &profile)), m_history(std::make_unique<DocumentHistory>(*m_doc)),
      m_documentLink(std::make_unique<DocumentCommandLink>(*m_doc)),
      m_router(std::make_unique<CommandRouter>(nullptr, *m_history, m_documentLink.get(), nullptr, nullptr))
{
}

FakeViewHost::~FakeViewHost() = default;

void FakeViewHost::ShowList(int n)
{
    // Every number is recorded, negative ones included, but only non-negative ones reach the
    // frame.
    shownLists.push_back(n);
    if (listFrame && n >= 0)
        listFrame->ShowList(n);
}

void FakeViewHost::RebuildTree(int n)
{
    if (tree)
        tree->Rebuild(n);
}

void FakeViewHost::SelectList(int n)
{
    if (tree)
        tree->Select(n);
}

void FakeViewHost::RegisterVisibleList(CommandTarget* list)
{
    visibleList = list;
    m_router->SetVisibleList(list);
}

void FakeViewHost::FollowDocument(QObject* follower, std::function<void(unsigned)> onChange)
{
    QObject::connect(m_history.get(), &DocumentHistory::documentChanged, follower, std::move(onChange));
}

void FakeViewHost::OpenCommonSetting()
{
    ++settingsOpened;
    if (onCommonSetting)
        onCommonSetting();
}

QAction* FakeViewHost::Action(int id) const
{
    return m_router->Action(id);
}

void FakeViewHost::UpdateCommandStates()
{
    ++stateUpdates;
    m_router->UpdateStates();
}

CommandState FakeViewHost::State(int id) const
{
    return m_router->StateOf(id);
}

void FakeViewHost::Route(int id)
{
    m_router->Execute(id);
}

}  // namespace k7t::test

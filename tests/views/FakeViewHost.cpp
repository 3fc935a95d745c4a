#include "FakeViewHost.h"

#include "document/Commands.h"
#include "document/DocumentCommands.h"
#include "views/CK7TListFrame.h"
#include "views/CK7TTreeView.h"
#include "views/ListRowsModel.h"

namespace k7t::test {

FakeViewHost::FakeViewHost() : m_doc(std::make_unique<CK7TDoc>(&ui, &profile)) {}

FakeViewHost::~FakeViewHost()
{
    for (auto& [id, action] : m_actions)
        delete action;
}

void FakeViewHost::ShowList(int n)
{
    shownLists.push_back(n);
    if (listFrame && n >= 0)
        listFrame->ShowList(n);
}

void FakeViewHost::RebuildTree(int n)
{
    if (tree)
        tree->Rebuild(n);
}

void FakeViewHost::OpenCommonSetting()
{
    ++settingsOpened;
    if (onCommonSetting)
        onCommonSetting();
}

QAction* FakeViewHost::Action(int id) const
{
    if (auto it = m_actions.find(id); it != m_actions.end())
        return it->second;
    const CommandInfo* info = FindCommand(id);
    if (!info)
        return nullptr;
    // As the frame labels them: the lists' letter keys are their own and not shown.
    QString text = FromCore(info->menuText);
    if (!info->keyText.empty() && (info->owner != CommandOwner::List || id == cmd::EditMemory))
        text += QLatin1Char('\t') + FromCore(info->keyText);
    auto* action = new QAction(text);
    QObject::connect(action, &QAction::triggered, [this, id] { const_cast<FakeViewHost*>(this)->Route(id); });
    m_actions[id] = action;
    return action;
}

void FakeViewHost::UpdateCommandStates()
{
    ++stateUpdates;
    for (auto& [id, action] : m_actions) {
        const CommandState state = State(id);
        action->setEnabled(state.enabled);
        action->setChecked(state.checked);
    }
}

CommandState FakeViewHost::State(int id) const
{
    if (visibleList && visibleList->HandlesCommand(id))
        return visibleList->GetCommandState(id);
    if (m_doc->HandlesCommand(id))
        return {true, m_doc->IsCommandChecked(id)};
    return {false, false};
}

void FakeViewHost::Route(int id)
{
    if (visibleList && visibleList->HandlesCommand(id)) {
        if (visibleList->GetCommandState(id).enabled)
            visibleList->OnCommand(id);
    } else if (m_doc->HandlesCommand(id)) {
        m_doc->OnCommand(id);
    }
    UpdateCommandStates();
}

}  // namespace k7t::test

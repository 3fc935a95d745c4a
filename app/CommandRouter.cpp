#include "app/CommandRouter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QToolBar>
#include <QWidget>

#include "app/AppIcons.h"
#include "app/DocumentHistory.h"
#include "app/Translations.h"
#include "document/Commands.h"
#include "document/CommandIds.h"
#include "res/Strings.h"

namespace k7t {

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QList<QKeySequence> Shortcuts(std::string_view keys)
{
    QList<QKeySequence> sequences;
    for (const QString& key : ToQString(keys).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        sequences << QKeySequence(key);
    return sequences;
}

}  // namespace

CommandRouter::CommandRouter(QWidget* window, DocumentHistory& history, CommandTarget* document, CommandTarget* frame,
                             CommandTarget* app, QObject* parent)
    : QObject(parent), m_window(window), m_history(history), m_document(document), m_frame(frame), m_app(app)
{
    for (const CommandInfo& info : AllCommands()) {
        auto* action = new QAction(this);
        QString text = TrCore(info.menuText);
        if (info.key == CommandKey::Shortcut)
            action->setShortcuts(Shortcuts(info.keys));
        else if (info.key == CommandKey::Shown && !text.isEmpty())
            // The key as the desktop names it in the user's language ("Entrée").
            text += QLatin1Char('\t') + QKeySequence(ToQString(FirstKey(info))).toString(QKeySequence::NativeText);
        action->setText(text);
        action->setData(info.id);
        action->setCheckable(info.checkable);
        // A checked item shows the style's check mark in its menu, the same for the ports
        // and the models; the ports' pictures stay on the toolbar.
        if (info.checkable)
            action->setIconVisibleInMenu(false);
        // The prompt and the tip are translated together, as their string-table entry.
        const QString entry = info.prompt ? TrCore(LoadString(info.prompt)) : QString();
        action->setStatusTip(entry.section(QLatin1Char('\n'), 0, 0));
        const QString tip = entry.section(QLatin1Char('\n'), 1);
        if (!tip.isEmpty())
            action->setToolTip(tip);
        // Looking an icon up in the desktop theme costs; only the toolbar's are needed
        // for the first paint, the menus' wait until a menu first opens.
        if (!info.icon.empty()) {
            if (info.onToolBar)
                action->setIcon(AppIcon(ToQString(info.icon)));
            else
                m_deferredIcons.push_back(info.id);
        }
        // Keys of commands without a menu item still work anywhere in the window.
        if (info.key == CommandKey::Shortcut && m_window)
            m_window->addAction(action);
        const int id = info.id;
        connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
        m_actions[id] = action;
    }
}

QAction* CommandRouter::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CommandRouter::BuildMenus(QMenuBar* bar)
{
    std::map<CommandMenu, QMenu*> menus;
    for (const CommandInfo& info : AllCommands()) {
        if (info.menu == CommandMenu::None || (info.menuText.empty() && info.role != CommandRole::RecentFile))
            continue;
        QMenu*& menu = menus[info.menu];
        if (!menu) {
            menu = bar->addMenu(TrCore(MenuTitle(info.menu)));
            connect(menu, &QMenu::aboutToShow, this, &CommandRouter::LoadDeferredIcons);
            connect(menu, &QMenu::aboutToShow, this, &CommandRouter::RefreshStates);
        }
        if (info.separatorBefore)
            menu->addSeparator();
        menu->addAction(Action(info.id));
    }
}

void CommandRouter::BuildToolBar(QToolBar* toolBar)
{
    CommandMenu group = CommandMenu::None;
    for (const CommandInfo& info : AllCommands()) {
        if (!info.onToolBar)
            continue;
        if (group != CommandMenu::None && info.menu != group)
            toolBar->addSeparator();
        group = info.menu;
        toolBar->addAction(Action(info.id));
    }
}

void CommandRouter::LoadDeferredIcons()
{
    for (int id : m_deferredIcons) {
        if (const CommandInfo* info = FindCommand(id))
            Action(id)->setIcon(AppIcon(ToQString(info->icon)));
    }
    m_deferredIcons.clear();
}

void CommandRouter::SetVisibleList(CommandTarget* list)
{
    // The tree shows the same list again after every change of the document.
    if (list == m_list)
        return;
    m_list = list;
    UpdateStates();
}

CommandTarget* CommandRouter::LinkOf(int id) const
{
    // A visible list is asked first, even for a command that another link owns.
    if (m_list && m_list->HandlesCommand(id))
        return m_list;
    const CommandInfo* info = FindCommand(id);
    if (!info)
        return nullptr;
    switch (info->owner) {
    case CommandOwner::List:
        return nullptr;
    case CommandOwner::Document:
        return m_document;
    case CommandOwner::Frame:
        return m_frame;
    case CommandOwner::App:
        return m_app;
    }
    return nullptr;
}

CommandState CommandRouter::StateOf(int id) const
{
    // Nobody handles it: greyed, as a command without a handler always was.
    const CommandTarget* link = LinkOf(id);
    if (!link)
        return {false, false};
    CommandState state = link->GetCommandState(id);
    if (const CommandInfo* info = FindCommand(id); info && !m_history.Allows(info->history))
        state.enabled = false;
    return state;
}

QString CommandRouter::RouteOf(int id) const
{
    const CommandTarget* link = LinkOf(id);
    if (!link)
        return {};
    if (link == m_list)
        return QStringLiteral("list");
    if (link == m_document)
        return QStringLiteral("document");
    if (link == m_frame)
        return QStringLiteral("frame");
    return QStringLiteral("app");
}

bool CommandRouter::Execute(int id)
{
    CommandTarget* link = LinkOf(id);
    const CommandInfo* info = FindCommand(id);
    if (!link || !info)
        return false;
    if (!StateOf(id).enabled) {
        RefreshStates();
        return false;
    }
    // The router may go with its window (Exit): nothing of it is used after the command.
    QPointer<CommandRouter> self(this);
    // The command's own change events ask for the states too: they are read once, after it.
    const bool outer = !m_running;
    m_running = true;
    m_history.Run(
        info->history, StepText(id), [link, id] { link->OnCommand(id); },
        info->role == CommandRole::Exchange ? changed::Exchange : 0u);
    if (!self)
        return true;
    if (outer) {
        m_running = false;
        RefreshStates();
    }
    return true;
}

QString CommandRouter::StepText(int id) const
{
    const CommandInfo* info = FindCommand(id);
    QString text = info ? TrCore(info->menuText) : QString();
    // Japanese menus carry their mnemonic as a "(&X)" suffix, which goes whole.
    static const QRegularExpression suffixMnemonic(QStringLiteral("\\s*\\(&[^)]\\)"));
    text.remove(suffixMnemonic);
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    if (info && info->role == CommandRole::Variant)
        text = tr("Model %1").arg(text);
    if (m_list && m_list->HandlesCommand(id)) {
        const std::string where = m_list->DescribeSelection();
        if (!where.empty())
            text += QStringLiteral(", ") + QString::fromStdString(where);
    }
    return text;
}

void CommandRouter::UpdateStates()
{
    if (!m_running)
        RefreshStates();
}

void CommandRouter::RefreshStates()
{
    for (const auto& [id, action] : m_actions) {
        const CommandInfo* info = FindCommand(id);
        if (info && info->role == CommandRole::RecentFile)
            continue;
        const CommandState state = StateOf(id);
        action->setEnabled(state.enabled);
        if (action->isCheckable())
            action->setChecked(state.checked);
    }
    Action(cmd::EditUndo)->setText(m_history.CanUndo() ? tr("&Undo %1").arg(m_history.UndoText()) : tr("&Undo"));
    Action(cmd::EditRedo)->setText(m_history.CanRedo() ? tr("&Redo %1").arg(m_history.RedoText()) : tr("&Redo"));
    emit statesUpdated();
}

}  // namespace k7t

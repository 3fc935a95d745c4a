/*
 * Helpers the channel lists share, each standing alone with no state of its own. It names a list
 * by its index, reads and writes column widths under a settings family, builds a context menu from
 * the host's actions and refreshes their states, sorts key events into Enter, plain keys and a
 * command's own list key, and runs a command through the host's action or straight at the list.
 */
#include "views/K7TLists.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <array>

#include "document/Commands.h"
#include "document/ViewHost.h"
#include "platform/Settings.h"
#include "views/CListViewExs.h"

namespace k7t {

QString ListName(int list)
{
    // In ListIndex order, so 3 gives "FREE CH"; a negative index or one of kListCount or more
    // gives an empty string.
    static constexpr std::array<const char*, kListCount> kNames = {"INT CH", "USA CH", "CAN CH", "FREE CH", "WX CH"};
    if (list < 0 || list >= kListCount)
        return {};
    return QString::fromLatin1(kNames[static_cast<std::size_t>(list)]);
}

// Reads one stored value per column, keyed by the column's position, either flat (section < 0) or
// under the section number. ColumnWidthFromSetting turns each stored value and the column's
// built-in width into the width.
std::vector<int> ReadColumnWidths(const Profile& profile, const settings::IntFamily& family, int section,
                                  std::span<const ListColumn> columns)
{
    std::vector<int> widths;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const unsigned column = static_cast<unsigned>(c);
        const int stored =
            section < 0 ? family.Read(profile, column) : family.Read(profile, static_cast<unsigned>(section), column);
        widths.push_back(ColumnWidthFromSetting(stored, columns[c].width));
    }
    return widths;
}

// Uses the same keys as ReadColumnWidths, so a vector read and written back lands in the same
// slots; it writes one entry per width given.
void WriteColumnWidths(Profile& profile, const settings::IntFamily& family, int section, const std::vector<int>& widths)
{
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const unsigned column = static_cast<unsigned>(c);
        if (section < 0)
            family.Write(profile, column, widths[c]);
        else
            family.Write(profile, static_cast<unsigned>(section), column, widths[c]);
    }
}

void ShowListContextMenu(ViewHost& host, QWidget* list, QPoint globalPos, std::initializer_list<int> ids)
{
    // Focus comes first and UpdateCommandStates follows, so the refresh runs with this list
    // already focused.
    list->activateWindow();
    list->setFocus(Qt::PopupFocusReason);
    QMenu menu(list);
    for (int id : ids) {
        // An id the host has no action for is skipped without a gap; a menu left empty is not
        // shown.
        if (id == 0)
            menu.addSeparator();
        else if (QAction* action = host.Action(id))
            menu.addAction(action);
    }
    host.UpdateCommandStates();
    if (!menu.isEmpty())
        menu.exec(globalPos);
}

bool IsEnterKey(const QKeyEvent& event)
{
    // Return or keypad Enter; Shift and the keypad flag are ignored, and any other modifier, such
    // as Ctrl or Alt, rejects the key.
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
}

bool IsListKey(const QKeyEvent& event, int id)
{
    const CommandInfo* info = FindCommand(id);
    if (!info || info->key != CommandKey::List)
        return false;
    // The command's key text is parsed as a key sequence, such as "Space" to Qt::Key_Space. Only
    // its first key's code is compared, and the event's modifiers are not checked here.
    const QKeySequence key(QString::fromUtf8(info->keys.data(), static_cast<qsizetype>(info->keys.size())));
    return !key.isEmpty() && key[0].key() == event.key();
}

bool IsPlainKey(const QKeyEvent& event)
{
    return (event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
}

void RunListCommand(ViewHost& host, CommandTarget& list, int id)
{
    // The frame's action comes first; the list handles the command itself only when the host has
    // no action for the id.
    if (QAction* action = host.Action(id))
        action->trigger();
    else
        list.OnCommand(id);
}

}  // namespace k7t

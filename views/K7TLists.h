#pragma once

#include <QPoint>
#include <QString>
#include <initializer_list>
#include <span>
#include <vector>

#include "model/K7TListRows.h"

class QKeyEvent;
class QWidget;

namespace k7t {

class Profile;
class ViewHost;
class CommandTarget;
namespace settings {
struct IntFamily;
}

// The five channel lists of the list frame, by index: also the tree items' data and the
// update hint that names a list.
enum ListIndex : int { kIntList = 0, kUsaList = 1, kCanList = 2, kFreeList = 3, kWxList = 4 };
inline constexpr int kListCount = 5;
// A list's name as its tree item shows it, without the padding; empty for no list.
QString ListName(int list);

// What the three kinds of channel list share.

// The widths of `columns` from `family` (section index `section`, -1 when its section
// has no number), built-in where none is stored, clamped otherwise.
std::vector<int> ReadColumnWidths(const Profile& profile, const settings::IntFamily& family, int section,
                                  std::span<const ListColumn> columns);
void WriteColumnWidths(Profile& profile, const settings::IntFamily& family, int section,
                       const std::vector<int>& widths);

// A list's context menu at `globalPos`: the frame's own actions for `ids` (0 draws a
// separator), their states fresh from the routing, so that a choice goes the way the
// menus' commands go.
void ShowListContextMenu(ViewHost& host, QWidget* list, QPoint globalPos, std::initializer_list<int> ids);

// A list's key or double-click runs its command the way the menus do, through the
// frame's action (so that Edit > Undo sees it); straight at the list without a frame.
void RunListCommand(ViewHost& host, CommandTarget& list, int id);

// The list's own key of command `id` as the command table names it ("P", "Space").
bool IsListKey(const QKeyEvent& event, int id);
// Enter on either keyboard block, without Ctrl or Alt.
bool IsEnterKey(const QKeyEvent& event);
// A list's letter keys count in either case and with Shift, never with Ctrl or Alt
// (those belong to the shortcuts and menus).
bool IsPlainKey(const QKeyEvent& event);

}  // namespace k7t

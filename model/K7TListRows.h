#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Translatable.h"

class CNode;

namespace k7t {

// The row texts of the channel lists, computed from the node tree so that the desktop
// lists and the command-line dump show the same thing.

enum class ColumnAlign { Left, Right };

struct ListColumn {
    std::string_view title;
    int width;  // built-in width in pixels
    ColumnAlign align;
};

// Memory channel lists (one per channel group): the last column is an empty filler.
inline constexpr std::array<ListColumn, 8> kMemoryChannelColumns = {{
    {K7T_TR_NOOP("Core", "CH"), 60, ColumnAlign::Left},
    {K7T_TR_NOOP("Core", "CH ATR"), 60, ColumnAlign::Left},
    {K7T_TR_NOOP("Core", "TAG"), 60, ColumnAlign::Left},
    {K7T_TR_NOOP("Core", "TXINH"), 60, ColumnAlign::Left},
    {K7T_TR_NOOP("Core", "POC"), 60, ColumnAlign::Left},
    {K7T_TR_NOOP("Core", "DUP"), 60, ColumnAlign::Left},
    {K7T_TR_NOOP("Core", "COMMENT"), 500, ColumnAlign::Left},
    {"", 500, ColumnAlign::Right},
}};

inline constexpr std::array<ListColumn, 4> kFreeChannelColumns = {{
    {K7T_TR_NOOP("Core", "CH"), 40, ColumnAlign::Right},
    {K7T_TR_NOOP("Core", "RX Freq"), 80, ColumnAlign::Right},
    {K7T_TR_NOOP("Core", "TX Freq"), 80, ColumnAlign::Right},
    {"", 500, ColumnAlign::Right},
}};

inline constexpr std::array<ListColumn, 4> kWeatherChannelColumns = {{
    {K7T_TR_NOOP("Core", " WX "), 40, ColumnAlign::Right},
    {K7T_TR_NOOP("Core", "CH ATR"), 120, ColumnAlign::Left},
    {K7T_TR_NOOP("Core", "Comment"), 500, ColumnAlign::Left},
    {"", 500, ColumnAlign::Right},
}};

// Memory channel rows 0-233 are the group's own channels; 234-255 show the free
// channels as members of the group.
inline constexpr int kMemoryChannelRows = 256;
inline constexpr int kRegularChannelRows = 234;
inline constexpr int kFreeChannelRows = 22;
inline constexpr int kWeatherChannelRows = 10;

// List and settings numbering of the channel groups: 0 "INT", 1 "USA", 2 "CAN".
inline constexpr std::array<std::string_view, 3> kChannelGroupNames = {"INT", "USA", "CAN"};
// "" outside 0..2.
std::string_view ChannelGroupName(int group);

// " 00 ", " 00A", " 01 ", ... "116 ", "116A" for rows 0..233; "" for other rows.
std::string ChannelLabel(int row);

using ListRow = std::vector<std::string>;

// The eight cells of memory channel row `row` (0..255) of group `group`; empty cells
// for a group or row out of range, or where the tree lacks a node.
ListRow MemoryChannelRow(const CNode* root, int group, int row);
// Whether the channel of that row is in use ("INH" zero).
bool IsChannelInUse(const CNode* root, int group, int row);
// The rows 0..255 of the group whose channel is in use.
int ChannelsInUse(const CNode* root, int group);

// The four cells of free channel `f` (0..21) and weather channel `w` (0..9), each
// stripped of leading and trailing blanks as the lists cache them.
ListRow FreeChannelRow(const CNode* root, int f);
ListRow WeatherChannelRow(const CNode* root, int w);

// Whole lists, row by row.
std::vector<ListRow> MemoryChannelRows(const CNode* root, int group);
std::vector<ListRow> FreeChannelRows(const CNode* root);
std::vector<ListRow> WeatherChannelRows(const CNode* root);

// The five lists by one number: the three channel groups keep their list numbering.
enum class ListId { Int = 0, Usa = 1, Can = 2, Free = 3, Weather = 4 };
inline constexpr std::array<ListId, 5> kLists = {ListId::Int, ListId::Usa, ListId::Can, ListId::Free, ListId::Weather};
// "INT", "USA", "CAN", "FREE", "WX".
std::string_view ListName(ListId list);
// By name in any letter case.
std::optional<ListId> FindList(std::string_view name);
// The channel group of a memory channel list; -1 for the free and weather lists.
int ListGroup(ListId list);
// Titles, widths and alignment; the last column is the empty filler.
std::span<const ListColumn> ListColumns(ListId list);
int ListRowCount(ListId list);
std::vector<ListRow> ListRows(const CNode* root, ListId list);

// A row's channel address in its list (K7TNodePath.h): "16", "16A", "F3" (the free
// channel rows of a group list), the free list's "F3", the weather list's "WX2"; ""
// outside the list.
std::string RowAddress(ListId list, int row);
// The row that an address names in `list`; nullopt for anything else.
std::optional<int> RowFromAddress(ListId list, std::string_view address);

}  // namespace k7t

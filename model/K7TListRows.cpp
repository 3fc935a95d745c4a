/*
 * Turns the node tree into the cell texts of the five channel lists, so that every caller formats
 * a row the same way. A group list's rows read the channel's attribute children, the priority and
 * call channel numbers kept after the channels, the comments shared by all groups and, for rows
 * 234..255, the free channels. MemoryList finds those nodes once, so a whole list does not look
 * them up again for each row. A missing node reads as empty text or as value 0, never as an error.
 * The ListId functions at the end pick the memory, free or weather variant of each of these for
 * one list number.
 */
#include "model/K7TListRows.h"

#include <cstdio>

#include "model/CNode.h"
#include "model/K7TNodePath.h"
#include "platform/Text.h"

namespace k7t {

namespace {

const CNode* Child(const CNode* node, std::string_view name)
{
    // Null in, null out, so a chain such as Child(Child(root, "CH"), name) stops quietly at the
    // first missing node.
    return node ? node->GetChild(name) : nullptr;
}

// Numbered child n, which the tree holds at position n.
const CNode* Numbered(const CNode* node, int n)
{
    return node ? node->GetChild(ChannelNameText(n).View(), static_cast<std::size_t>(n)) : nullptr;
}

int ValueOf(const CNode* node)
{
    // A missing node reads as 0: a channel without "INH" counts as in use, and one without "SKIP"
    // shows "TAG".
    return node ? node->GetValue() : 0;
}

// A name node's text ends at its first zero byte, as the lists have always shown it.
std::string TextOf(const CNode* node)
{
    if (!node)
        return {};
    std::string text = node->GetText();
    // Cuts at the first zero byte, so a stored "AB" followed by zero bytes shows as "AB".
    if (const auto end = text.find('\0'); end != std::string::npos)
        text.resize(end);
    return text;
}

std::string Stripped(std::string_view text)
{
    return std::string(Trim(text));
}

const CNode* GroupNode(const CNode* root, int group)
{
    const std::string_view name = ChannelGroupName(group);
    // A group outside 0..2 has no name and so no node, which leaves every row of that group empty.
    return name.empty() ? nullptr : Child(Child(root, "CH"), name);
}

bool IsInhibited(const CNode* channel)
{
    return ValueOf(Child(channel, "INH")) != 0;
}

}  // namespace

std::string_view ChannelGroupName(int group)
{
    if (group < 0 || group >= static_cast<int>(kChannelGroupNames.size()))
        return {};
    return kChannelGroupNames[static_cast<std::size_t>(group)];
}

namespace {

// " 00 ", " 00A", ... "116A": the labels of the regular rows, written once. Every list
// and every import builds 256 rows; formatting each label there cost more than the rest
// of the row.
const std::array<std::array<char, 5>, kRegularChannelRows>& ChannelLabels()
{
    // Filled on the first call only. snprintf gets 5 bytes: four characters and the terminating
    // zero. "%3.2d" puts the channel number in three places with at least two digits, and the
    // row's parity adds the suffix: row 33 is 16 with 'A', giving " 16A"; row 232 gives "116 ".
    static const auto labels = [] {
        std::array<std::array<char, 5>, kRegularChannelRows> all{};
        for (int row = 0; row < kRegularChannelRows; ++row)
            std::snprintf(all[static_cast<std::size_t>(row)].data(), 5, "%3.2d%c", row / 2, row % 2 == 0 ? ' ' : 'A');
        return all;
    }();
    return labels;
}

}  // namespace

std::string ChannelLabel(int row)
{
    if (row < 0 || row >= kRegularChannelRows)
        return {};
    // Copies the four characters without the terminating zero.
    return std::string(ChannelLabels()[static_cast<std::size_t>(row)].data(), 4);
}

namespace {

// What every row of one memory channel list reads besides its channel, found once.
struct MemoryList {
    MemoryList(const CNode* root, int number)
        : group(GroupNode(root, number)), free(Child(root, "FREECH")), comments(Child(root, "CHCOMMENT"))
    {
        // Where the tree was built to hold them: after the channels.
        if (group) {
            // Looked up by name at positions 256 and 257; each stays 0 without a group and reads 0
            // when its node is missing.
            priority = ValueOf(group->GetChild("PRIOCH", kMemoryChannelRows));
            call = ValueOf(group->GetChild("CALLCH", kMemoryChannelRows + 1));
        }
    }
    const CNode* group;
    const CNode* free;
    const CNode* comments;
    int priority = 0;
    int call = 0;
};

// The attributes by where the channel node holds them: INH SKIP PIC TXNG SMP.
const CNode* Attribute(const CNode* channel, std::string_view name, std::size_t at)
{
    return channel ? channel->GetChild(name, at) : nullptr;
}

ListRow MemoryChannelRowOf(const MemoryList& list, int row)
{
    // Sized for all eight columns; the filler cell stays empty.
    ListRow cells(kMemoryChannelColumns.size());
    if (!list.group || row < 0 || row >= kMemoryChannelRows)
        return cells;
    const CNode* channel = Numbered(list.group, row);
    const bool freeRow = row >= kRegularChannelRows;
    // Row 234 is free channel 0 and row 255 is free channel 21.
    const CNode* freeChannel = freeRow ? Numbered(list.free, row - kRegularChannelRows) : nullptr;

    // Free rows show the free channel's name untrimmed, unlike the free list's own CH cell.
    cells[0] = freeRow ? TextOf(Child(freeChannel, "NAME")) : ChannelLabel(row);
    static constexpr std::array<std::string_view, 4> kMarks = {"      ", " P    ", "   C  ", " P C  "};
    // Bit 0 is the priority channel and bit 1 the call channel, so a row that is both picks " P C
    // ".
    cells[1] = kMarks[(list.priority == row ? 1U : 0U) | (list.call == row ? 2U : 0U)];
    // An inhibited channel shows "---" from TAG through COMMENT; its label and marks stay.
    if (ValueOf(Attribute(channel, "INH", 0)) != 0) {
        for (std::size_t c = 2; c <= 6; ++c)
            cells[c] = "---";
        return cells;
    }
    // Each attribute is found by its name and its position in the channel node. TAG shows when
    // "SKIP" is 0.
    cells[2] = ValueOf(Attribute(channel, "SKIP", 1)) == 0 ? "TAG" : "";
    cells[3] = ValueOf(Attribute(channel, "TXNG", 3)) != 0 ? "INH" : "";
    cells[4] = ValueOf(Attribute(channel, "PIC", 2)) != 0 ? "POC" : "";
    // Free rows compare their transmit and receive frequencies; regular rows are duplex when "SMP"
    // is 0.
    const bool duplex = freeRow ? ValueOf(Child(freeChannel, "TXFREQ")) != ValueOf(Child(freeChannel, "RXFREQ"))
                                : ValueOf(Attribute(channel, "SMP", 4)) == 0;
    cells[5] = duplex ? "DUP" : "";
    // One comment per channel number, shared by the three groups.
    cells[6] = TextOf(Numbered(list.comments, row));
    return cells;
}

}  // namespace

ListRow MemoryChannelRow(const CNode* root, int group, int row)
{
    // Builds a MemoryList on each call; MemoryChannelRows builds one for the whole list.
    return MemoryChannelRowOf(MemoryList(root, group), row);
}

bool IsChannelInUse(const CNode* root, int group, int row)
{
    const CNode* channel = Numbered(GroupNode(root, group), row);
    // A row without a channel node is not in use.
    return channel && !IsInhibited(channel);
}

int ChannelsInUse(const CNode* root, int group)
{
    int count = 0;
    // Counts all 256 rows, the free channel rows included.
    for (int row = 0; row < kMemoryChannelRows; ++row)
        if (IsChannelInUse(root, group, row))
            ++count;
    return count;
}

ListRow FreeChannelRow(const CNode* root, int f)
{
    ListRow cells(kFreeChannelColumns.size());
    if (f < 0 || f >= kFreeChannelRows)
        return cells;
    const CNode* channel = Numbered(Child(root, "FREECH"), f);
    if (!channel)
        return cells;
    cells[0] = Stripped(TextOf(Child(channel, "NAME")));
    cells[1] = Stripped(TextOf(Child(channel, "RXFREQ")));
    const std::string tx = Stripped(TextOf(Child(channel, "TXFREQ")));
    // A transmit frequency with the same text as the receive one shows as "<---".
    cells[2] = tx == cells[1] ? "<---" : tx;
    return cells;
}

ListRow WeatherChannelRow(const CNode* root, int w)
{
    ListRow cells(kWeatherChannelColumns.size());
    if (w < 0 || w >= kWeatherChannelRows)
        return cells;
    // Numbered from 1 (w 0 shows "1"), and set before the node lookup, so the number shows even
    // without a channel.
    cells[0] = std::to_string(w + 1);
    const CNode* channel = Numbered(Child(root, "WXCH"), w);
    if (!channel)
        return cells;
    cells[1] = Stripped(TextOf(Child(channel, "ATR")));
    cells[2] = Stripped(TextOf(Child(channel, "COMMENT")));
    return cells;
}

std::vector<ListRow> MemoryChannelRows(const CNode* root, int group)
{
    std::vector<ListRow> rows;
    rows.reserve(kMemoryChannelRows);
    const MemoryList list(root, group);
    for (int row = 0; row < kMemoryChannelRows; ++row)
        rows.push_back(MemoryChannelRowOf(list, row));
    return rows;
}

std::vector<ListRow> FreeChannelRows(const CNode* root)
{
    std::vector<ListRow> rows;
    for (int f = 0; f < kFreeChannelRows; ++f)
        rows.push_back(FreeChannelRow(root, f));
    return rows;
}

std::vector<ListRow> WeatherChannelRows(const CNode* root)
{
    std::vector<ListRow> rows;
    for (int w = 0; w < kWeatherChannelRows; ++w)
        rows.push_back(WeatherChannelRow(root, w));
    return rows;
}

namespace {

constexpr std::array<std::string_view, 5> kListNames = {"INT", "USA", "CAN", "FREE", "WX"};

}  // namespace

std::string_view ListName(ListId list)
{
    // Indexes by the enum's value, whose order 0..4 matches kListNames.
    return kListNames[static_cast<std::size_t>(list)];
}

std::optional<ListId> FindList(std::string_view name)
{
    // The first match in kLists order, ignoring letter case.
    for (ListId list : kLists)
        if (SameIgnoringCase(name, ListName(list)))
            return list;
    return std::nullopt;
}

int ListGroup(ListId list)
{
    // Int, Usa and Can carry their group numbers 0..2 as their values.
    return list == ListId::Free || list == ListId::Weather ? -1 : static_cast<int>(list);
}

std::span<const ListColumn> ListColumns(ListId list)
{
    switch (list) {
    case ListId::Free:
        return kFreeChannelColumns;
    case ListId::Weather:
        return kWeatherChannelColumns;
    // The three group lists share the memory channel variant.
    default:
        return kMemoryChannelColumns;
    }
}

int ListRowCount(ListId list)
{
    switch (list) {
    case ListId::Free:
        return kFreeChannelRows;
    case ListId::Weather:
        return kWeatherChannelRows;
    default:
        return kMemoryChannelRows;
    }
}

std::vector<ListRow> ListRows(const CNode* root, ListId list)
{
    switch (list) {
    case ListId::Free:
        return FreeChannelRows(root);
    case ListId::Weather:
        return WeatherChannelRows(root);
    default:
        return MemoryChannelRows(root, ListGroup(list));
    }
}

std::string RowAddress(ListId list, int row)
{
    switch (list) {
    case ListId::Free:
        return FreeChannelAddress(row);
    case ListId::Weather:
        return WeatherChannelAddress(row);
    default:
        return MemoryRowAddress(row);
    }
}

std::optional<int> RowFromAddress(ListId list, std::string_view address)
{
    switch (list) {
    case ListId::Free:
        return FreeChannelFromAddress(address);
    case ListId::Weather:
        return WeatherChannelFromAddress(address);
    default:
        return MemoryRowFromAddress(address);
    }
}

}  // namespace k7t

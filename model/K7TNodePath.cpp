/*
 * Translates between the channel addresses that the lists show and the numbered rows of the tree,
 * and resolves dotted node paths. ResolveNodePath splits a path at dots and hands each name to
 * ResolveChildName along with the real names matched so far. Those names decide, through
 * NumberingBelow, whether a name may also be read as a channel address. ShownNodePath goes the
 * other way: it replaces each "CH<n>" name with its address under the same parent rules.
 */
#include "model/K7TNodePath.h"

#include <cstdio>

#include "model/CNode.h"
#include "model/K7TListRows.h"
#include "platform/Text.h"

namespace k7t {

namespace {

// 1 to 3 decimal digits; nullopt for anything else.
std::optional<int> SmallNumber(std::string_view digits)
{
    // At most three digits, so the value stays at most 999 and cannot overflow.
    if (digits.empty() || digits.size() > 3)
        return std::nullopt;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// "<prefix><n>" with n in 1..count, letters in any case: 0..count-1.
std::optional<int> PrefixedNumber(std::string_view text, std::string_view prefix, int count)
{
    // The length test ensures at least one digit follows the prefix, so front() below is valid.
    if (text.size() <= prefix.size() || !SameIgnoringCase(text.substr(0, prefix.size()), prefix))
        return std::nullopt;
    const std::string_view digits = text.substr(prefix.size());
    // Leading zeros are refused: "F01" and "F0" give nullopt, while "F22" with a count of 22 gives
    // 21.
    if (digits.front() == '0')
        return std::nullopt;
    const auto n = SmallNumber(digits);
    if (!n || *n < 1 || *n > count)
        return std::nullopt;
    return *n - 1;
}

// "CH%d" as the tree names numbered children: no leading zeros.
std::optional<int> RowOfChannelName(std::string_view name)
{
    // Exact upper-case "CH" only; "CH0" gives 0, while "CH033" and "CH" give nullopt.
    if (name.size() < 3 || name.substr(0, 2) != "CH" || (name[2] == '0' && name.size() > 3))
        return std::nullopt;
    return SmallNumber(name.substr(2));
}

// How the children of a node are addressed besides their names.
enum class Numbering { None, MemoryRows, FreeChannels, WeatherChannels };

Numbering NumberingBelow(const std::vector<std::string>& parent)
{
    // The names compared are the real node names stored by ResolveNodePath, so exact comparison is
    // enough even when the user typed another case.
    if (parent.size() == 1 && parent[0] == "CHCOMMENT")
        return Numbering::MemoryRows;
    if (parent.size() == 2 && parent[0] == "CH") {
        for (std::string_view group : kChannelGroupNames)
            if (parent[1] == group)
                return Numbering::MemoryRows;
    }
    if (parent.size() == 1 && parent[0] == "FREECH")
        return Numbering::FreeChannels;
    if (parent.size() == 1 && parent[0] == "WXCH")
        return Numbering::WeatherChannels;
    return Numbering::None;
}

std::optional<int> NumberFromAddress(Numbering numbering, std::string_view text)
{
    switch (numbering) {
    case Numbering::MemoryRows:
        return MemoryRowFromAddress(text);
    case Numbering::FreeChannels:
        return FreeChannelFromAddress(text);
    case Numbering::WeatherChannels:
        return WeatherChannelFromAddress(text);
    case Numbering::None:
        break;
    }
    return std::nullopt;
}

std::string AddressOfNumber(Numbering numbering, int n)
{
    switch (numbering) {
    case Numbering::MemoryRows:
        return MemoryRowAddress(n);
    case Numbering::FreeChannels:
        return FreeChannelAddress(n);
    case Numbering::WeatherChannels:
        return WeatherChannelAddress(n);
    case Numbering::None:
        break;
    }
    return {};
}

const char* AddressHint(Numbering numbering)
{
    switch (numbering) {
    case Numbering::MemoryRows:
        return "channels are 00 ... 116A and F1 ... F22 as the list labels them, or rows CH0 ... CH255";
    case Numbering::FreeChannels:
        return "free channels are F1 ... F22, or CH0 ... CH21";
    case Numbering::WeatherChannels:
        return "weather channels are WX1 ... WX10, or CH0 ... CH9";
    case Numbering::None:
        break;
    }
    return nullptr;
}

}  // namespace

std::optional<int> MemoryRowFromAddress(std::string_view text)
{
    // Free channel addresses are tried first, so "F1" maps to the first row after the regular
    // ones.
    if (const auto f = FreeChannelFromAddress(text))
        return kRegularChannelRows + *f;
    bool secondOfPair = false;
    // The suffix "a" or "A" selects the second row of a pair: "16A" is row 16*2+1 = 33, and "16"
    // is row 32.
    if (!text.empty() && AsciiUpper(text.back()) == 'A') {
        secondOfPair = true;
        text.remove_suffix(1);
    }
    const auto channel = SmallNumber(text);
    // A channel is accepted only when both of its rows lie below kRegularChannelRows, even without
    // the suffix. A bare "A" leaves nothing and is refused.
    if (!channel || *channel * 2 + 1 >= kRegularChannelRows)
        return std::nullopt;
    return *channel * 2 + (secondOfPair ? 1 : 0);
}

std::optional<int> FreeChannelFromAddress(std::string_view text)
{
    return PrefixedNumber(text, "F", kFreeChannelRows);
}

std::optional<int> WeatherChannelFromAddress(std::string_view text)
{
    return PrefixedNumber(text, "WX", kWeatherChannelRows);
}

std::string MemoryRowAddress(int row)
{
    // Rows from kRegularChannelRows on are the free channels: row kRegularChannelRows gives "F1".
    if (row >= kRegularChannelRows)
        return FreeChannelAddress(row - kRegularChannelRows);
    if (row < 0)
        return {};
    char text[8];
    // Two rows per channel: row 33 gives "16A", and row 0 gives "00".
    std::snprintf(text, sizeof text, "%02d%s", row / 2, row % 2 ? "A" : "");
    return text;
}

std::string FreeChannelAddress(int f)
{
    return f >= 0 && f < kFreeChannelRows ? "F" + std::to_string(f + 1) : std::string();
}

std::string WeatherChannelAddress(int w)
{
    return w >= 0 && w < kWeatherChannelRows ? "WX" + std::to_string(w + 1) : std::string();
}

CNode* ResolveChildName(CNode* node, const std::vector<std::string>& names, std::string_view name, std::string& error)
{
    // `where` names the parent in error messages.
    const std::string where = names.empty() ? "the top level" : JoinNodePath(names);
    if (!node || name.empty()) {
        error = name.empty() ? "empty name in the path" : "no such node";
        return nullptr;
    }
    CNode* child = node->GetChild(name);
    // Each name is tried in a fixed order: as the exact node name, then as a channel address when
    // the parent numbers its children, then as a case-insensitive name that exactly one sibling
    // matches.
    const Numbering numbering = NumberingBelow(names);
    if (!child)
        if (const auto n = NumberFromAddress(numbering, name))
            child = node->GetChild(ChannelName(*n));
    if (!child) {
        std::vector<CNode*> matches;
        for (CNode* candidate : node->Children())
            if (SameIgnoringCase(candidate->GetName(), name))
                matches.push_back(candidate);
        // Two or more case-insensitive matches are an error that lists every one of them, rather
        // than a choice of one.
        if (matches.size() == 1) {
            child = matches.front();
        } else if (matches.size() > 1) {
            error = "'" + std::string(name) + "' is ambiguous in " + where + ": ";
            for (std::size_t i = 0; i < matches.size(); ++i)
                error += (i ? ", " : "") + matches[i]->GetName();
            return nullptr;
        }
    }
    if (!child) {
        if (node->Children().empty()) {
            error = where + " has no nodes below it";
        } else {
            error = where + " has no '" + std::string(name) + "'";
            // The hint is added only below nodes that take channel addresses.
            if (const char* hint = AddressHint(numbering))
                error += std::string(" (") + hint + ")";
        }
    }
    // `error` is written only on failure; on success it keeps whatever it held before.
    return child;
}

ResolvedPath ResolveNodePath(CNode* root, std::string_view path)
{
    ResolvedPath resolved;
    CNode* node = root;
    std::size_t start = 0;
    for (;;) {
        const auto dot = path.find('.', start);
        // An empty path, a leading or trailing dot, or ".." yields an empty name, which
        // ResolveChildName refuses.
        const std::string_view name = path.substr(start, dot == std::string_view::npos ? path.npos : dot - start);
        CNode* child = ResolveChildName(node, resolved.names, name, resolved.error);
        if (!child)
            return resolved;
        // The child's real name is stored, not the typed one, so later steps, the returned path
        // and the numbering test see the tree's own spelling.
        resolved.names.push_back(child->GetName());
        node = child;
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    resolved.node = node;
    return resolved;
}

std::string JoinNodePath(const std::vector<std::string>& names)
{
    std::string path;
    for (const std::string& name : names)
        path += (path.empty() ? "" : ".") + name;
    return path;
}

std::string ShownNodePath(const std::vector<std::string>& names)
{
    std::string path;
    // The parent's real names decide the numbering: in "CH.USA.CH33.SKIP", CH33 sits below {CH,
    // USA} and is shown as "16A".
    std::vector<std::string> parent;
    for (const std::string& name : names) {
        std::string shown = name;
        if (const auto n = RowOfChannelName(name)) {
            const std::string address = AddressOfNumber(NumberingBelow(parent), *n);
            // A "CH<n>" name below a parent that does not number its children, or out of its
            // range, stays as it is.
            if (!address.empty())
                shown = address;
        }
        path += (path.empty() ? "" : ".") + shown;
        parent.push_back(name);
    }
    return path;
}

}  // namespace k7t

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CNode;

namespace k7t {

// Channels as the lists label them, so that people can name the channel they see:
//   memory channel rows 0..233   "00" ... "116", "00A" ... "116A" (leading zeros optional)
//   memory channel rows 234..255 "F1" ... "F22" (the free channels as the group shows them)
//   free channels 0..21          "F1" ... "F22"
//   weather channels 0..9        "WX1" ... "WX10"
// Letters in any case. nullopt for anything else.
std::optional<int> MemoryRowFromAddress(std::string_view text);
std::optional<int> FreeChannelFromAddress(std::string_view text);
std::optional<int> WeatherChannelFromAddress(std::string_view text);
// The other way: "16", "16A", "F1"; "" out of range.
std::string MemoryRowAddress(int row);
std::string FreeChannelAddress(int f);
std::string WeatherChannelAddress(int w);

struct ResolvedPath {
    CNode* node = nullptr;
    std::vector<std::string> names;  // the node names from the root; complete only when found
    std::string error;               // why nothing was found, for people
};

// Follows a dotted path from the root. Each name is taken as the exact node name, else,
// below CH.<group>, CHCOMMENT, FREECH and WXCH, as a channel address above, else as a
// node name in other letter case when only one sibling matches. "CH.USA.16A.skip" is
// CH.USA.CH33.SKIP; the row form CH.USA.CH33.SKIP stays valid.
ResolvedPath ResolveNodePath(CNode* root, std::string_view path);

// One step of that walk: the child of `node` (reached by `names` from the root) that
// `name` names; null, with the reason in `error`, when none does.
CNode* ResolveChildName(CNode* node, const std::vector<std::string>& names, std::string_view name, std::string& error);

// "CH.USA.CH33.SKIP" from the names.
std::string JoinNodePath(const std::vector<std::string>& names);
// The same path with its channels as the lists label them: "CH.USA.16A.SKIP",
// "FREECH.F1.RXFREQ", "WXCH.WX10.ATR".
std::string ShownNodePath(const std::vector<std::string>& names);

}  // namespace k7t

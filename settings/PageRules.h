#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/SettingNumbers.h"

class CNode;

namespace k7t {

// The entries of a node-backed drop-down list: the node's label of each value in
// `order`, the order in which the page offers them.
std::vector<std::string> LabelEntries(const CNode* node, std::span<const int> order);
// The order of a sorted drop-down list: ignoring case.
void SortEntries(std::vector<std::string>& entries);
// The entry a list selects for a text: the first that begins with it, ignoring case.
// -1 for an empty text, so that a node value without a label selects nothing and is
// written back unchanged.
int FindEntryByPrefix(const std::vector<std::string>& entries, std::string_view text);

}  // namespace k7t

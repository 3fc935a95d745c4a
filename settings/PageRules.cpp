/*
 * Helpers for node-backed drop-down lists: entries from a labeled node's labels, a
 * case-insensitive stable sort, and a case-insensitive prefix search.
 */
#include "settings/PageRules.h"

#include <algorithm>

#include "model/CLabeledValue.h"
#include "model/CNode.h"

namespace k7t {

namespace {

char Lower(char c)
{
    // Folds only ASCII A to Z; every other byte compares as it is.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::vector<std::string> LabelEntries(const CNode* node, std::span<const int> order)
{
    std::vector<std::string> entries;
    const auto* labeled = dynamic_cast<const CLabeledValue*>(node);
    // A null node, or one that is not a CLabeledValue, gives an empty list.
    if (!labeled)
        return entries;
    for (int value : order)
        entries.push_back(labeled->GetLabel(value));
    return entries;
}

void SortEntries(std::vector<std::string>& entries)
{
    // Stable, so entries that differ only in case keep their offered order.
    std::stable_sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return Lower(x) < Lower(y); });
    });
}

int FindEntryByPrefix(const std::vector<std::string>& entries, std::string_view text)
{
    if (text.empty())
        return -1;
    // The first match wins: "lo" among {"Low", "Long"} gives 0.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        if (entry.size() >= text.size() &&
            std::equal(text.begin(), text.end(), entry.begin(), [](char x, char y) { return Lower(x) == Lower(y); }))
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace k7t

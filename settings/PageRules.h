#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CNode;

namespace k7t {

// Numbers as the C library reads them (strtol, strtod): leading blanks are skipped,
// reading stops at the first character that cannot continue the number, and a text
// without a number reads 0. Results beyond the int range saturate.
int ReadInteger(std::string_view text);
double ReadFraction(std::string_view text);
// The text as a fraction times `scale`, + 0.5, truncated: "2.4" with 10 gives 24.
int ReadScaled(std::string_view text, int scale);
// The text as a fraction, truncated toward zero: "300.9" gives 300.
int ReadTruncated(std::string_view text);

// The page formats. The C library's "%f" follows the locale's decimal point, which the
// radio's values must not (the GUI runs under the user's locale), so these do not use it.
std::string FormatUnsigned(int value);    // "%u"
std::string FormatTenths(int value);      // "%2.1f" of value x 0.1
std::string FormatHundredths(int value);  // "%1.2f" of value x 0.01
std::string FormatWidth3(int value);      // "%3d"

// The entries of a node-backed drop-down list: the node's label of each value in
// `order`, the order in which the page offers them.
std::vector<std::string> LabelEntries(const CNode* node, std::span<const int> order);
// The order of a sorted drop-down list: ignoring case.
void SortEntries(std::vector<std::string>& entries);
// The entry a list selects for a text: the first that begins with it, ignoring case.
// -1 for an empty text, so that a node value without a label selects nothing and is
// written back unchanged.
int FindEntryByPrefix(const std::vector<std::string>& entries, std::string_view text);

// Node access of the pages: a missing node reads 0 or "" and takes no writes.
int NodeValue(const CNode* group, std::string_view name);
std::string NodeText(const CNode* group, std::string_view name);
void SetNodeValue(CNode* group, std::string_view name, int value);
void SetNodeText(CNode* group, std::string_view name, std::string_view text);

}  // namespace k7t

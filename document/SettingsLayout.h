#pragma once

#include <span>
#include <string>
#include <string_view>

class CNode;

namespace k7t {

// The settings sheet as data: its pages, the group frames on each page and every setting
// with its node, control, label and format. The sheet's pages bind their controls to it,
// the printed plan prints from it, and go-to-place finds a setting's page in it. A new
// setting on a page is one row here.

enum class SettingsPage : int { Common, Atis, Expert, MakerReserved };
inline constexpr int kSettingsPageCount = 4;

// The tab text, as the sheet shows it (with its blanks).
std::string_view SettingsPageCaption(SettingsPage page);

// How a group frame arranges its settings.
enum class GroupShape {
    Column,              // check boxes one under another
    Form,                // label beside field; check boxes across both
    SpreadForm,          // a Form whose rows share the frame's height
    ChecksBesideFields,  // check boxes (some indented) on the left, fields on the right
    Line,                // no frame: label and field at the right end of the page
};

struct SettingsGroup {
    SettingsPage page;
    int title;   // string id; a missing string is an untitled frame
    int column;  // 0 left, 1 right, -1 across the page
    GroupShape shape;
    // Above 0: the fields of every such group of the page share one width, at least this
    // many dialog units.
    int fieldUnits = 0;
    bool inlineChecks = false;  // the leading check boxes stand side by side
    bool hidden = false;        // on the page, never shown (and never printed)
};

enum class SettingKind {
    Check,          // check box: the node's 0 or 1
    InvertedCheck,  // check box checked while the node is 0
    LabelList,      // drop-down of the node's labels, exchanged by label text
    IndexList,      // drop-down of "0" ... "255": the node's value is the entry's index
    Number,         // edit of the node's value in `format`
    Text,           // edit of the node's text
};

enum class NumberFormat { None, Unsigned, Tenths, Hundredths, Width3 };

// Characters an edit takes: digits only (the class mask of the filtering edit).
inline constexpr unsigned kDigitsOnly = 0x1;

struct SettingRow {
    int group;              // index into SettingsGroups()
    std::string_view path;  // the node: names from the root joined with "."
    SettingKind kind;
    int label;  // string id of the control's (or its label's) text
    NumberFormat format = NumberFormat::None;
    std::string_view unit = {};       // printed after the value
    std::string_view zero = {};       // printed instead of a value of 0
    std::span<const int> order = {};  // a LabelList's node values in the order offered
    bool sorted = false;              // the list sorts its entries
    int maxLength = 0;
    std::string_view allowed = {};  // an edit's allowed characters
    unsigned classMask = 0;         // else its character classes (0: any character)
    int widthUnits = 0;             // an edit's own width in dialog units
    bool indented = false;
    int note = 0;  // string id of a line under the field's label
};

std::span<const SettingsGroup> SettingsGroups();
// In the order of the pages, their groups and the controls' reading order.
std::span<const SettingRow> SettingRows();
const SettingsGroup& GroupOf(const SettingRow& row);
SettingsPage PageOf(const SettingRow& row);

// The page (index into SettingsPage) that shows the node at `nodePath` ("COMMON.NORMAL.Beep",
// names in any letter case); for a node above settings, the page of its first one. -1
// when no page shows it.
int SettingsPageOf(std::string_view nodePath);

// The node of a row's path below `root`; nullptr when the tree lacks it.
CNode* SettingNode(const CNode* root, std::string_view path);

// A Number row's value as its edit shows it, and an edit's text as the value it stores.
std::string FormatSetting(const SettingRow& row, int value);
int ReadSetting(const SettingRow& row, std::string_view text);

// The value as the printed plan shows it: "ON"/"OFF" for a check box as it stands on the
// page, a list's entry (its number when the value has no label), a number in the page's
// format with its unit, a text as it is.
std::string SettingValueText(const SettingRow& row, const CNode* root);

}  // namespace k7t

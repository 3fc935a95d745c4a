/*
 * Holds the settings sheet as constant tables: kGroups gives each group frame its page, column and
 * shape, and kRows lists every setting in page and reading order, each naming its frame by a Group
 * index. Small builder functions fill the fields shared by a kind of row, so each table entry
 * stays one line. Lookups go from a row to its group and page by that index, and from a node path
 * to a page by a case-insensitive prefix match over kRows. SettingNode walks the CNode tree by the
 * path's dot-separated names, and the format and read helpers pick a SettingNumbers function by
 * the row's NumberFormat.
 */
#include "document/SettingsLayout.h"

#include <algorithm>
#include <array>

#include "document/SettingNumbers.h"
#include "model/CNode.h"
#include "platform/Text.h"
#include "platform/Translatable.h"

namespace k7t {

namespace {

using enum SettingsPage;
using enum GroupShape;
using enum SettingKind;
using enum NumberFormat;

// Indexed by the SettingsPage value, so its order is the enum's; the captions are marked for
// translation and keep their blanks.
constexpr std::array<std::string_view, kSettingsPageCount> kCaptions = {
    K7T_TR_NOOP("Core", " Common "), K7T_TR_NOOP("Core", " ATIS Code "), K7T_TR_NOOP("Core", " Expert "),
    K7T_TR_NOOP("Core", " Maker Reserved ")};

// The group frames; rows name them by index, in the order of kGroups.
enum Group : int {
    // Each enumerator is the index of its frame in kGroups, so both lists must keep the same
    // order; the static_assert below checks only that their counts match.
    kSwitches,
    kScan,
    kLcdSymbols,
    kScrambler,
    kComment,
    kAtis,
    kSetMode,
    kUsable,
    kFunctions,
    kPowerSave,
    kMaker,
    kPll,
};

// clang-format off
const SettingsGroup kGroups[] = {
    {Common, 21267, 0, Column},
    {Common, 21270, 0, SpreadForm},
    {Common, 21268, 1, Form, 50},
    {Common, 21269, 1, Form, 50},
    {Common, 0, -1, Line},
    {Atis, 22201, -1, ChecksBesideFields},
    {Expert, 25201, 0, Column},
    {Expert, 25228, 0, Column},
    {Expert, 25211, 1, Form, 72},
    {Expert, 25217, 1, Form, 0, true},
    {MakerReserved, 26201, 0, Form},
    {MakerReserved, 26211, 1, Form, 0, false, true},
};

// Node values in the order the lists offer their labels.
constexpr int kScanFunctionOrder[] = {1, 2, 0};  // "Normal", "Priority", "OFF"
// Each order array maps a list entry's position to the node value it stores: in kOffOn they are
// equal, while the first entry of kTxPowerOrder stores 1 and the second 0.
constexpr int kOffOn[] = {0, 1};
constexpr int kLcdSymbolOrder[] = {0, 1, 2};     // "Appear", "Disappear", "ATIS"
constexpr int kScramUnitOrder[] = {1, 0};        // "SX-507", "SX-41 #02"
constexpr int kTxPowerOrder[] = {1, 0};          // "5W", "1W"
constexpr int kPttOrder[] = {1, 0};              // "Accept", "Inhibit"
// Value 2 is never offered, so a node holding 2 has no entry to select; the row using this array
// is also the only one marked sorted.
constexpr int kDualTriWatchOrder[] = {0, 1, 3};  // 2 has no label

// Characters the numeric edits accept; kDecimal, which every NumberEdit row takes, adds the point,
// and ReadSetting then scales or truncates what was typed.
constexpr std::string_view kDigits = "01234567890";
constexpr std::string_view kDecimal = "01234567890.";

// Check rows need only group, path, kind and label; every other field keeps its default.
SettingRow CheckBox(int group, std::string_view path, int label)
{
    return SettingRow{group, path, Check, label};
}

// An InvertedCheck, so the box is checked while the node is 0, and drawn indented.
SettingRow UseBox(int group, std::string_view path, int label)
{
    SettingRow row{group, path, InvertedCheck, label};
    row.indented = true;
    return row;
}

// `order` lists the node values in the order the drop-down offers them; `sorted` is passed as true
// only by the Dual/TriWatch row.
SettingRow List(int group, std::string_view path, int label, std::span<const int> order, bool sorted = false)
{
    SettingRow row{group, path, LabelList, label};
    row.order = order;
    row.sorted = sorted;
    return row;
}

// PLL rows always go into the hidden kPll frame and use IndexList, so the node value is the chosen
// entry's index.
SettingRow Pll(std::string_view path, int label)
{
    return SettingRow{kPll, path, IndexList, label};
}

// Every edit built here takes up to five characters of digits and '.', whatever its format;
// `zero`, when given, is printed in place of a value of 0.
SettingRow NumberEdit(int group, std::string_view path, int label, NumberFormat format, std::string_view unit,
                      int widthUnits, std::string_view zero = {})
{
    SettingRow row{group, path, Number, label, format, unit, zero};
    row.maxLength = 5;
    row.allowed = kDecimal;
    row.widthUnits = widthUnits;
    return row;
}

// SettingsPageOf returns the page of the first row whose path a node path covers, so this order
// decides which page a parent node opens on.
const SettingRow kRows[] = {
    CheckBox(kSwitches, "COMMON.NORMAL.Beep", 21251),
    CheckBox(kSwitches, "COMMON.NORMAL.AutoBackLight", 21252),
    CheckBox(kSwitches, "COMMON.NORMAL.WXAlert", 21253),
    CheckBox(kSwitches, "COMMON.NORMAL.PowerSave", 21254),
    CheckBox(kSwitches, "COMMON.NORMAL.SelfCheck", 21266),
    List(kScan, "COMMON.NORMAL.ScanFunction", 21260, kScanFunctionOrder),
    List(kScan, "COMMON.NORMAL.ScanTimer", 21261, kOffOn),
    CheckBox(kScan, "COMMON.NORMAL.AutoScan", 21262),
    List(kLcdSymbols, "COMMON.NORMAL.LCD_Symbol_INT", 21258, kLcdSymbolOrder),
    List(kLcdSymbols, "COMMON.NORMAL.LCD_Symbol_USA", 21257, kLcdSymbolOrder),
    List(kLcdSymbols, "COMMON.NORMAL.LCD_Symbol_CAN", 21259, kLcdSymbolOrder),
    List(kScrambler, "COMMON.NORMAL.ScramUnit", 21263, kScramUnitOrder),
    {.group = kScrambler, .path = "COMMON.NORMAL.ScramCode", .kind = Number, .label = 21264, .format = Unsigned,
     .maxLength = 3, .allowed = kDigits},
    {.group = kComment, .path = "COMMON.NORMAL.CloneComment", .kind = Text, .label = 21265, .maxLength = 16,
     .widthUnits = 85},

    CheckBox(kAtis, "ATIS.TXWithout", 22206),
    UseBox(kAtis, "ATIS.NOTUSE-INT", 22208),
    UseBox(kAtis, "ATIS.NOTUSE-USA", 22209),
    UseBox(kAtis, "ATIS.NOTUSE-CAN", 22210),
    // The note under its label: "( 10 Digit Codes )".
    {.group = kAtis, .path = "ATIS.IDCode", .kind = Text, .label = 22202, .maxLength = 10, .classMask = kDigitsOnly,
     .widthUnits = 47, .note = 22203},

    CheckBox(kSetMode, "COMMON.SETMODE.WXAlert", 25202),
    CheckBox(kSetMode, "COMMON.SETMODE.ScanFunction", 25203),
    CheckBox(kSetMode, "COMMON.SETMODE.ScanTimer", 25204),
    CheckBox(kSetMode, "COMMON.SETMODE.AutoScan", 25205),
    CheckBox(kSetMode, "COMMON.SETMODE.AutoBackLight", 25207),
    CheckBox(kSetMode, "COMMON.SETMODE.PowerSave", 25208),
    CheckBox(kSetMode, "COMMON.SETMODE.SelfCheck", 25209),
    CheckBox(kUsable, "COMMON.EXPERT.UsableCH-USA", 25224),
    CheckBox(kUsable, "COMMON.EXPERT.UsableCH-CAN", 25226),
    CheckBox(kUsable, "COMMON.EXPERT.UsableCH-WX", 25225),
    CheckBox(kFunctions, "COMMON.EXPERT.TOT", 25212),
    CheckBox(kFunctions, "COMMON.EXPERT.ChannelExtention", 25216),
    List(kFunctions, "COMMON.EXPERT.TXPower", 25215, kTxPowerOrder),
    List(kFunctions, "COMMON.EXPERT.PTTduringScan", 25213, kPttOrder),
    List(kFunctions, "COMMON.EXPERT.Dual/TriWatch", 25214, kDualTriWatchOrder, true),
    CheckBox(kPowerSave, "COMMON.EXPERT.PSave-Ch", 25227),
    CheckBox(kPowerSave, "COMMON.EXPERT.PSave-Dual/Tri", 25218),
    CheckBox(kPowerSave, "COMMON.EXPERT.PSave-Scan", 25219),
    NumberEdit(kPowerSave, "COMMON.EXPERT.PSave-StartTimer1", 25220, Tenths, "s", 35),
    NumberEdit(kPowerSave, "COMMON.EXPERT.PSave-StartTimer2", 25221, Unsigned, "s", 35, "OFF"),

    NumberEdit(kMaker, "MakerReserved.PSave-OffTimer1", 26202, Hundredths, "s", 30),
    NumberEdit(kMaker, "MakerReserved.PSave-OnTimer1", 26203, Hundredths, "s", 30),
    NumberEdit(kMaker, "MakerReserved.PSave-OnTimer2", 26204, Hundredths, "s", 30),
    NumberEdit(kMaker, "MakerReserved.DualWatchTimer", 26205, Width3, "ms", 30),
    NumberEdit(kMaker, "MakerReserved.AutoScanStartTimer", 26206, Width3, "s", 30),
    NumberEdit(kMaker, "MakerReserved.TOTTimer", 26207, Width3, "s", 30),
    NumberEdit(kMaker, "MakerReserved.RMuteDelay", 26208, Width3, "ms", 30),
    CheckBox(kMaker, "MakerReserved.USAInitial", 26209),
    CheckBox(kMaker, "MakerReserved.TAMode", 26210),
    Pll("MakerReserved.PLL-TX1-Vout", 26212),
    Pll("MakerReserved.PLL-TX1-LockSense", 26213),
    Pll("MakerReserved.PLL-TX1-AutoCP", 26214),
    Pll("MakerReserved.PLL-TX2-Vout", 26215),
    Pll("MakerReserved.PLL-TX2-LockSense", 26216),
    Pll("MakerReserved.PLL-TX2-AutoCP", 26217),
    Pll("MakerReserved.PLL-RX-Vout", 26218),
    Pll("MakerReserved.PLL-RX-LockSense", 26219),
    Pll("MakerReserved.PLL-RX-AutoCP", 26220),
};
// clang-format on

static_assert(std::size(kGroups) == kPll + 1, "a group without its name, or a name without its group");

// Lowers only ASCII letters, so names compare case-blind byte by byte.
bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Whether `path` names the node of `rowPath` or one above it.
bool PathCovers(std::string_view path, std::string_view rowPath)
{
    // A match on whole names only: "COMMON.NORMAL" covers "COMMON.NORMAL.Beep", but "COMMON.NORM"
    // does not, because the row's next character there is 'A', not '.'.
    if (path.size() > rowPath.size())
        return false;
    if (!EqualIgnoringCase(path, rowPath.substr(0, path.size())))
        return false;
    return path.size() == rowPath.size() || rowPath[path.size()] == '.';
}

}  // namespace

std::string_view SettingsPageCaption(SettingsPage page)
{
    // No range check: `page` must be one of the four enum values.
    return kCaptions[static_cast<std::size_t>(page)];
}

std::span<const SettingsGroup> SettingsGroups()
{
    return kGroups;
}

std::span<const SettingRow> SettingRows()
{
    return kRows;
}

const SettingsGroup& GroupOf(const SettingRow& row)
{
    // row.group indexes kGroups directly, so it must be a Group value below kPll + 1.
    return kGroups[row.group];
}

SettingsPage PageOf(const SettingRow& row)
{
    return GroupOf(row).page;
}

int SettingsPageOf(std::string_view nodePath)
{
    // An empty path names no node; it would match nothing anyway, since no row's path starts with
    // '.'.
    if (nodePath.empty())
        return -1;
    // The first match wins: "COMMON" gives the Common page through COMMON.NORMAL.Beep, while
    // "common.setmode" gives Expert through COMMON.SETMODE.WXAlert.
    for (const SettingRow& row : kRows) {
        if (PathCovers(nodePath, row.path))
            return static_cast<int>(PageOf(row));
    }
    return -1;
}

CNode* SettingNode(const CNode* root, std::string_view path)
{
    const CNode* node = root;
    while (node) {
        // Each step takes the name up to the next '.', so a '/' inside a name such as
        // "Dual/TriWatch" stays part of it; the loop ends with nullptr when root is null or
        // GetChild gives null for a name before the last.
        const auto dot = path.find('.');
        CNode* child = node->GetChild(path.substr(0, dot));
        if (dot == std::string_view::npos)
            return child;
        node = child;
        path.remove_prefix(dot + 1);
    }
    return nullptr;
}

std::string FormatSetting(const SettingRow& row, int value)
{
    // Only these four formats differ; None, and any value outside the enum, prints as a plain
    // decimal.
    switch (row.format) {
    case Unsigned:
        return FormatUnsigned(value);
    case Tenths:
        return FormatTenths(value);
    case Hundredths:
        return FormatHundredths(value);
    case Width3:
        return FormatWidth3(value);
    case None:
        break;
    }
    return std::to_string(value);
}

int ReadSetting(const SettingRow& row, std::string_view text)
{
    // Tenths and Hundredths scale the typed fraction back to the stored integer ("3.5" as Tenths
    // gives 35); Width3 drops any fraction; Unsigned and None read as strtol would.
    switch (row.format) {
    case Tenths:
        return ReadScaled(text, 10);
    case Hundredths:
        return ReadScaled(text, 100);
    case Width3:
        return ReadTruncated(text);
    case Unsigned:
    case None:
        break;
    }
    return ReadInteger(text);
}

std::string SettingValueText(const SettingRow& row, const CNode* root)
{
    const CNode* node = SettingNode(root, row.path);
    if (!node)
        return {};
    const int value = node->GetValue();
    switch (row.kind) {
    // Check boxes print what the box shows, not the node value: an InvertedCheck node of 0 prints
    // "ON".
    case Check:
        return value != 0 ? "ON" : "OFF";
    case InvertedCheck:
        return value == 0 ? "ON" : "OFF";
    case LabelList: {
        // A value without a label (a transceiver may hold one) prints as its number.
        std::string text = node->GetText();
        return text.empty() ? std::to_string(value) : text;
    }
    case IndexList:
        return std::to_string(value);
    case Number: {
        // The zero text replaces both number and unit: PSave-StartTimer2 at 0 prints "OFF".
        if (value == 0 && !row.zero.empty())
            return std::string(row.zero);
        // Trim removes Width3's padding, so 50 in a Width3 row with unit "ms" prints "50 ms".
        std::string text(Trim(FormatSetting(row, value)));
        if (!row.unit.empty())
            text.append(" ").append(row.unit);
        return text;
    }
    case Text:
        return node->GetText();
    }
    // Reached only for a kind outside the enum.
    return {};
}

}  // namespace k7t

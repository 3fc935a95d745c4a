/*
 * Constexpr tables describe each setting as a Setting record, which names its kind and range,
 * carries its default and points at a Label array that maps shown text to the stored value. Small
 * factory functions fill the common shapes, so each section array reads as one entry per setting
 * in tree order. A section may reuse a name from another section with a different kind.
 */
#pragma once

#include <span>
#include <string_view>

#include "model/CNode.h"
#include "model/CRangeValue.h"

// The OZ-K7T node tree as data: the size of each channel list and, section by section in
// tree order, every setting's name, kind, range, default and labels. The radio data
// manager builds the tree from these tables; the image map says where each node is stored.

namespace k7t::radio {

// The static_assert stops the build if a channel group would hold more channels than
// k7t::kSharedChannelNames provides.
inline constexpr int kChannelsPerGroup = 256;
inline constexpr int kFreeChannels = 22;
inline constexpr int kWeatherChannels = 10;
static_assert(kChannelsPerGroup <= k7t::kSharedChannelNames, "every channel name is a shared one");

// Values need not be contiguous: kWatchLabels goes 0, 1, 3 with no label for 2.
struct Label {
    std::string_view text;
    int value;
};

inline constexpr Label kOffOn[] = {{"OFF", 0}, {"ON", 1}};
inline constexpr Label kScanFunctionLabels[] = {{"OFF", 0}, {"Normal", 1}, {"Priority", 2}};
inline constexpr Label kLcdSymbolLabels[] = {{"Appear", 0}, {"Disappear", 1}, {"ATIS", 2}};
inline constexpr Label kScramUnitLabels[] = {{"SX-41 #02", 0}, {"SX-507", 1}};
inline constexpr Label kPttLabels[] = {{"Inhibit", 0}, {"Accept", 1}};
inline constexpr Label kWatchLabels[] = {{"OFF", 0}, {"Dualwatch (Only)", 1}, {"Dual/TriWatch", 3}};
inline constexpr Label kTxPowerLabels[] = {{"1W", 0}, {"5W", 1}};

enum class Kind { Bit, Number, Text, AtisCode };

// Fields left out of an aggregate initializer take the defaults below, so entries such as
// CloneComment or IDCode get the range 0 to 255, default 0, the default mode and no labels.
struct Setting {
    std::string_view name;
    Kind kind;
    std::span<const Label> labels;
    int min = 0;
    int max = 255;
    int value = 0;  // also the default
    int mode = CRangeValue::ModeDefault;
    bool decimalLabels = false;  // "1" ... "255" for the values 1 ... 255
};

// Only the range differs from Number: 0 to 1 with default 0, and the labels are optional, as
// Bit("UsableCH-WX_tmp") shows.
constexpr Setting Bit(std::string_view name, std::span<const Label> labels = {})
{
    return {name, Kind::Bit, labels, 0, 1};
}
constexpr Setting Number(std::string_view name, std::span<const Label> labels = {})
{
    return {name, Kind::Number, labels};
}
// The arguments come as value, min, max, while Setting stores min, max, value; Timer("TOTTimer",
// 300, 0, 600, true) yields default 300 in the range 0 to 600, one of the ranges that reach past
// 255.
constexpr Setting Timer(std::string_view name, int value, int min, int max, bool decimalLabels = false)
{
    return {name, Kind::Number, {}, min, max, value, CRangeValue::ModeClamp, decimalLabels};
}
// A full 0 to 255 range with default 0, shown through decimal labels rather than a label array.
constexpr Setting Adjustment(std::string_view name)
{
    return {name, Kind::Number, {}, 0, 255, 0, CRangeValue::ModeDefault, true};
}

// clang-format off
inline constexpr Setting kNormalSettings[] = {
    Bit("Beep", kOffOn),
    Bit("AutoBackLight", kOffOn),
    Bit("WXAlert", kOffOn),
    Number("ScanFunction", kScanFunctionLabels),
    Bit("ScanTimer", kOffOn),
    Bit("AutoScan", kOffOn),
    Bit("PowerSave", kOffOn),
    Bit("SelfCheck", kOffOn),
    Number("LCD_Symbol_USA", kLcdSymbolLabels),
    Number("LCD_Symbol_INT", kLcdSymbolLabels),
    Number("LCD_Symbol_CAN", kLcdSymbolLabels),
    Bit("ScramUnit", kScramUnitLabels),
    Number("ScramCode"),
    {"CloneComment", Kind::Text, {}},
};

inline constexpr Setting kExpertSettings[] = {
    Bit("TOT", kOffOn),
    Bit("PTTduringScan", kPttLabels),
    Number("Dual/TriWatch", kWatchLabels),
    Bit("UsableCH-USA", kOffOn),
    Bit("UsableCH-WX", kOffOn),
    Bit("UsableCH-WX_tmp"),
    Bit("UsableCH-CAN", kOffOn),
    Bit("PSave-Ch", kOffOn),
    Bit("PSave-Dual/Tri", kOffOn),
    Bit("PSave-Scan", kOffOn),
    Timer("PSave-StartTimer1", 50, 20, 255),  // 0.1 s
    Timer("PSave-StartTimer2", 60, 0, 255),   // 1 s, 0 = off
    Bit("ChannelExtention", kOffOn),
    Bit("TXPower", kTxPowerLabels),
};

// ScanFunction is a Bit here but a three-label Number in kNormalSettings.
inline constexpr Setting kSetModeSettings[] = {
    Bit("WXAlert", kOffOn),
    Bit("ScanFunction", kOffOn),
    Bit("ScanTimer", kOffOn),
    Bit("PowerSave", kOffOn),
    Bit("AutoScan", kOffOn),
    Bit("AutoBackLight", kOffOn),
    Bit("SelfCheck", kOffOn),
};

inline constexpr Setting kAtisSettings[] = {
    {"IDCode", Kind::AtisCode, {}},
    Bit("NOTUSE-INT"),
    Bit("NOTUSE-USA"),
    Bit("NOTUSE-CAN"),
    Bit("TXWithout"),
    Timer("IntervalTimer", 999, 1, 999),
};

inline constexpr Setting kMakerSettings[] = {
    Timer("PSave-OffTimer1", 12, 0, 255, true),     // 0.01 s
    Timer("PSave-OnTimer1", 50, 0, 255, true),      // 0.01 s
    Timer("PSave-OnTimer2", 100, 0, 255, true),     // 0.01 s
    Timer("DualWatchTimer", 60, 30, 200, true),     // ms, the scan speed
    Timer("AutoScanStartTimer", 30, 1, 125, true),  // s
    Timer("TOTTimer", 300, 0, 600, true),           // s
    Timer("RMuteDelay", 25, 0, 255, true),          // ms
    Bit("USAInitial"),
    Bit("TAMode"),
    Adjustment("PLL-TX1-Vout"),
    Adjustment("PLL-TX1-LockSense"),
    Bit("PLL-TX1-AutoCP"),
    Adjustment("PLL-TX2-Vout"),
    Adjustment("PLL-TX2-LockSense"),
    Bit("PLL-TX2-AutoCP"),
    Adjustment("PLL-RX-Vout"),
    Adjustment("PLL-RX-LockSense"),
    Bit("PLL-RX-AutoCP"),
};
// clang-format on

// The children of "CH" in creation order; the image counts the groups differently.
inline constexpr std::string_view kChildGroups[] = {"INT", "USA", "CAN"};

}  // namespace k7t::radio

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/CK7TMchNode.h"
#include "model/CK7TRadioDataManager.h"

// Where the OZ-K7T keeps each stored node in its EEPROM image: the channel records, the
// fixed bytes, and the settings field by field in the order Decode and Encode take them.

namespace k7t::radio {

// Image numbering of the channel groups: USA 0, INT 1, CAN 2.
struct ImageGroup {
    std::string_view name;
    std::uint32_t base;
};
inline constexpr ImageGroup kImageGroups[] = {{"USA", 0x000}, {"INT", 0x100}, {"CAN", 0x200}};

// Bit of each attribute in a channel's flags byte; bits 4, 3 and 0 are unused.
inline constexpr int kAttributeBits[CK7TMchNode::kAttributeCount] = {7, 6, 5, 2, 1};  // INH SKIP PIC TXNG SMP

inline constexpr std::uint32_t kFreeChannelBase = 0x300;
inline constexpr std::uint32_t kFreeChannelSize = 8;
inline constexpr std::uint32_t kFreeRxOffset = 3;
inline constexpr std::uint32_t kFreeTxOffset = 5;
inline constexpr int kFreqStep = 6250;
// The receive code counts from 21.7 MHz: (code + 3472) steps.
inline constexpr int kRxCodeOffset = 3472;
inline constexpr unsigned kRxCodeOrigin = 21700000;

inline constexpr std::uint32_t kPriorityCopy = 0x3B0;
inline constexpr std::uint32_t kLastWeatherShown = 0x3B3;
inline constexpr std::uint32_t kAlwaysZero = 0x3B4;
inline constexpr std::uint32_t kMemoryChannel = 0x3BD;
inline constexpr std::uint32_t kCallChannel = 0x3C0;
inline constexpr std::uint32_t kPriorityChannel = 0x3D0;
inline constexpr std::uint32_t kWeatherAtrLow = 0x3D4;   // channels 0-7
inline constexpr std::uint32_t kWeatherAtrHigh = 0x3D3;  // channels 8-9
inline constexpr std::uint32_t kModelText = 0x3F0;
inline constexpr std::uint8_t kModelBytes[] = {'O', 'Z', '-', 'K', '7', 'T', 'U', 0xAA};
inline constexpr std::uint32_t kModelFlag = 0x3F8;
inline constexpr std::uint32_t kVariant = CK7TRadioDataManager::kVariantAddress;
inline constexpr std::uint32_t kWeatherCommentBase = 0x49C;
inline constexpr std::uint32_t kChannelCommentBase = 0x500;

// "ScanFunction" is spread over two bits: scanning on at all, and priority scan.
inline constexpr std::uint32_t kScanOnByte = 0x3D8;
inline constexpr std::uint32_t kScanPriorityByte = 0x3C5;
inline constexpr int kScanBit = 2;
// The power select bits that the radio reads; Encode sets them with the power byte.
inline constexpr std::uint32_t kTxPowerSelect = 0x3EF;
inline constexpr std::uint32_t kAtisCheck = 0x405;

enum class Field {
    Bit,           // bit `arg` of the byte
    Byte,          // low 8 bits
    Run2,          // two bits, `arg` and the one below it
    Word,          // big-endian, low 16 bits
    Text,          // `arg` characters, zero bytes after the text
    ScanFunction,  // bit 2 of 0x3D8 and of 0x3C5
    TxPower,       // the byte; Encode also sets 0x3EF
    AtisCode,      // `arg` digits as packed BCD, Encode adds the check byte
};

struct MapRow {
    std::string_view name;
    Field field;
    std::uint32_t address;
    int arg = 0;
};

// clang-format off
inline constexpr MapRow kNormalMap[] = {
    {"Beep", Field::Bit, 0x3C5, 0},
    {"WXAlert", Field::Bit, 0x3C5, 1},
    {"ScanFunction", Field::ScanFunction, kScanOnByte},
    {"ScanTimer", Field::Bit, 0x3C5, 3},
    {"AutoScan", Field::Bit, 0x3C5, 4},
    {"AutoBackLight", Field::Bit, 0x3C5, 6},
    {"PowerSave", Field::Bit, 0x3C5, 7},
    {"SelfCheck", Field::Bit, 0x3C4, 0},
    {"LCD_Symbol_USA", Field::Run2, 0x3D6, 1},
    {"LCD_Symbol_INT", Field::Run2, 0x3D6, 3},
    {"LCD_Symbol_CAN", Field::Run2, 0x3D6, 5},
    {"ScramUnit", Field::Bit, 0x3C4, 2},
    {"ScramCode", Field::Byte, 0x3C3},
    {"CloneComment", Field::Text, 0x416, 16},
};

inline constexpr MapRow kExpertMap[] = {
    {"TOT", Field::Bit, 0x3D9, 4},
    {"PTTduringScan", Field::Bit, 0x3D8, 3},
    {"Dual/TriWatch", Field::Run2, 0x3D8, 1},
    {"UsableCH-USA", Field::Bit, 0x3D5, 0},
    {"UsableCH-WX", Field::Bit, 0x3D5, 1},
    {"UsableCH-CAN", Field::Bit, 0x3D5, 2},
    {"PSave-Ch", Field::Bit, 0x3FA, 0},
    {"PSave-Dual/Tri", Field::Bit, 0x3FA, 1},
    {"PSave-Scan", Field::Bit, 0x3FA, 2},
    {"PSave-StartTimer1", Field::Byte, 0x3FB},
    {"PSave-StartTimer2", Field::Byte, 0x3FE},
    {"ChannelExtention", Field::Bit, 0x3D9, 5},
    {"TXPower", Field::TxPower, 0x3D7},
};

inline constexpr MapRow kSetModeMap[] = {
    {"WXAlert", Field::Bit, 0x3BF, 1},
    {"ScanFunction", Field::Bit, 0x3BF, 2},
    {"ScanTimer", Field::Bit, 0x3BF, 3},
    {"AutoScan", Field::Bit, 0x3BF, 4},
    {"AutoBackLight", Field::Bit, 0x3BF, 6},
    {"PowerSave", Field::Bit, 0x3BF, 7},
    {"SelfCheck", Field::Bit, 0x3BE, 0},
};

inline constexpr MapRow kAtisMap[] = {
    {"IDCode", Field::AtisCode, 0x400, 10},
    {"NOTUSE-USA", Field::Bit, 0x3D9, 0},
    {"NOTUSE-INT", Field::Bit, 0x3D9, 1},
    {"NOTUSE-CAN", Field::Bit, 0x3D9, 2},
    {"TXWithout", Field::Bit, 0x3D9, 3},
};

inline constexpr MapRow kMakerMap[] = {
    {"DualWatchTimer", Field::Byte, 0x3DE},
    {"AutoScanStartTimer", Field::Byte, 0x3DF},
    {"PSave-OnTimer1", Field::Byte, 0x3FC},
    {"PSave-OffTimer1", Field::Byte, 0x3FD},
    {"PSave-OnTimer2", Field::Byte, 0x3FF},
    {"TOTTimer", Field::Word, 0x3E0},
    {"RMuteDelay", Field::Byte, 0x3E5},
    {"USAInitial", Field::Bit, 0x3D9, 7},
    {"TAMode", Field::Bit, 0x3D9, 6},
};

struct MapSection {
    std::array<std::string_view, 2> path;  // an empty second name: one level
    std::span<const MapRow> rows;
};

// In the order in which Decode and Encode take them.
inline constexpr MapSection kSettingsMap[] = {
    {{"COMMON", "NORMAL"}, kNormalMap},
    {{"COMMON", "EXPERT"}, kExpertMap},
    {{"COMMON", "SETMODE"}, kSetModeMap},
    {{"ATIS", ""}, kAtisMap},
    {{"MakerReserved", ""}, kMakerMap},
};

}  // namespace k7t::radio

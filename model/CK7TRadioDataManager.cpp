#include "model/CK7TRadioDataManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <new>
#include <span>
#include <string>
#include <string_view>

#include "model/CBitNode.h"
#include "model/CCloneManager.h"
#include "model/CEepromImage.h"
#include "model/CK7TAtisCodeNode.h"
#include "model/CK7TFreechNode.h"
#include "model/CK7TMchNameNode.h"
#include "model/CK7TMchNode.h"
#include "model/CK7TWxchNode.h"
#include "model/CModelManager.h"
#include "model/CNumNode.h"
#include "model/CStringNode.h"

namespace {

// ---------------------------------------------------------------------------------
// The tree

constexpr int kChannelsPerGroup = 256;
constexpr int kFreeChannels = 22;
constexpr int kWeatherChannels = 10;
static_assert(kChannelsPerGroup <= k7t::kSharedChannelNames, "every channel name is a shared one");

struct Label {
    std::string_view text;
    int value;
};

constexpr Label kOffOn[] = {{"OFF", 0}, {"ON", 1}};
constexpr Label kScanFunctionLabels[] = {{"OFF", 0}, {"Normal", 1}, {"Priority", 2}};
constexpr Label kLcdSymbolLabels[] = {{"Appear", 0}, {"Disappear", 1}, {"ATIS", 2}};
constexpr Label kScramUnitLabels[] = {{"SX-41 #02", 0}, {"SX-507", 1}};
constexpr Label kPttLabels[] = {{"Inhibit", 0}, {"Accept", 1}};
constexpr Label kWatchLabels[] = {{"OFF", 0}, {"Dualwatch (Only)", 1}, {"Dual/TriWatch", 3}};
constexpr Label kTxPowerLabels[] = {{"1W", 0}, {"5W", 1}};

enum class Kind { Bit, Number, Text, AtisCode };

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

constexpr Setting Bit(std::string_view name, std::span<const Label> labels = {})
{
    return {name, Kind::Bit, labels, 0, 1};
}
constexpr Setting Number(std::string_view name, std::span<const Label> labels = {})
{
    return {name, Kind::Number, labels};
}
constexpr Setting Timer(std::string_view name, int value, int min, int max, bool decimalLabels = false)
{
    return {name, Kind::Number, {}, min, max, value, CRangeValue::ModeClamp, decimalLabels};
}
constexpr Setting Adjustment(std::string_view name)
{
    return {name, Kind::Number, {}, 0, 255, 0, CRangeValue::ModeDefault, true};
}

// clang-format off
constexpr Setting kNormalSettings[] = {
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

constexpr Setting kExpertSettings[] = {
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

constexpr Setting kSetModeSettings[] = {
    Bit("WXAlert", kOffOn),
    Bit("ScanFunction", kOffOn),
    Bit("ScanTimer", kOffOn),
    Bit("PowerSave", kOffOn),
    Bit("AutoScan", kOffOn),
    Bit("AutoBackLight", kOffOn),
    Bit("SelfCheck", kOffOn),
};

constexpr Setting kAtisSettings[] = {
    {"IDCode", Kind::AtisCode, {}},
    Bit("NOTUSE-INT"),
    Bit("NOTUSE-USA"),
    Bit("NOTUSE-CAN"),
    Bit("TXWithout"),
    Timer("IntervalTimer", 999, 1, 999),
};

constexpr Setting kMakerSettings[] = {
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
constexpr std::string_view kChildGroups[] = {"INT", "USA", "CAN"};

// "1" ... "255" for the values 1 ... 255; 0 has none.
const CLabeledValue::Labels& DecimalLabels()
{
    static const CLabeledValue::Labels labels = [] {
        CLabeledValue::Labels table;
        table.reserve(255);
        for (int n = 1; n <= 255; ++n)
            table.emplace_back(std::to_string(n), n);
        return table;
    }();
    return labels;
}

void Configure(CLabeledValue& value, const Setting& s)
{
    value.SetRange(s.min, s.max);
    value.m_nValue = s.value;
    value.m_nDefault = s.value;
    value.m_nMode = s.mode;
    for (const Label& label : s.labels)
        value.SetLabel(label.text, label.value);
    // One table for every node with them: adding 255 labels to each, with SetLabel's
    // duplicate search for every one, was most of the cost of building the tree.
    if (s.decimalLabels)
        value.ShareLabels(&DecimalLabels());
}

// ---------------------------------------------------------------------------------
// The image map

// Image numbering of the channel groups: USA 0, INT 1, CAN 2.
struct ImageGroup {
    std::string_view name;
    std::uint32_t base;
};
constexpr ImageGroup kImageGroups[] = {{"USA", 0x000}, {"INT", 0x100}, {"CAN", 0x200}};

// Bit of each attribute in a channel's flags byte; bits 4, 3 and 0 are unused.
constexpr int kAttributeBits[CK7TMchNode::kAttributeCount] = {7, 6, 5, 2, 1};  // INH SKIP PIC TXNG SMP

constexpr std::uint32_t kFreeChannelBase = 0x300;
constexpr std::uint32_t kFreeChannelSize = 8;
constexpr std::uint32_t kFreeRxOffset = 3;
constexpr std::uint32_t kFreeTxOffset = 5;
constexpr int kFreqStep = 6250;
// The receive code counts from 21.7 MHz: (code + 3472) steps.
constexpr int kRxCodeOffset = 3472;
constexpr unsigned kRxCodeOrigin = 21700000;

constexpr std::uint32_t kPriorityCopy = 0x3B0;
constexpr std::uint32_t kLastWeatherShown = 0x3B3;
constexpr std::uint32_t kAlwaysZero = 0x3B4;
constexpr std::uint32_t kMemoryChannel = 0x3BD;
constexpr std::uint32_t kCallChannel = 0x3C0;
constexpr std::uint32_t kPriorityChannel = 0x3D0;
constexpr std::uint32_t kWeatherAtrLow = 0x3D4;   // channels 0-7
constexpr std::uint32_t kWeatherAtrHigh = 0x3D3;  // channels 8-9
constexpr std::uint32_t kModelText = 0x3F0;
constexpr std::uint8_t kModelBytes[] = {'O', 'Z', '-', 'K', '7', 'T', 'U', 0xAA};
constexpr std::uint32_t kModelFlag = 0x3F8;
constexpr std::uint32_t kVariant = CK7TRadioDataManager::kVariantAddress;
constexpr std::uint32_t kWeatherCommentBase = 0x49C;
constexpr std::uint32_t kChannelCommentBase = 0x500;

// "ScanFunction" is spread over two bits: scanning on at all, and priority scan.
constexpr std::uint32_t kScanOnByte = 0x3D8;
constexpr std::uint32_t kScanPriorityByte = 0x3C5;
constexpr int kScanBit = 2;
// The power select bits that the radio reads; Encode sets them with the power byte.
constexpr std::uint32_t kTxPowerSelect = 0x3EF;
constexpr std::uint32_t kAtisCheck = 0x405;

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
constexpr MapRow kNormalMap[] = {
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

constexpr MapRow kExpertMap[] = {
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

constexpr MapRow kSetModeMap[] = {
    {"WXAlert", Field::Bit, 0x3BF, 1},
    {"ScanFunction", Field::Bit, 0x3BF, 2},
    {"ScanTimer", Field::Bit, 0x3BF, 3},
    {"AutoScan", Field::Bit, 0x3BF, 4},
    {"AutoBackLight", Field::Bit, 0x3BF, 6},
    {"PowerSave", Field::Bit, 0x3BF, 7},
    {"SelfCheck", Field::Bit, 0x3BE, 0},
};

constexpr MapRow kAtisMap[] = {
    {"IDCode", Field::AtisCode, 0x400, 10},
    {"NOTUSE-USA", Field::Bit, 0x3D9, 0},
    {"NOTUSE-INT", Field::Bit, 0x3D9, 1},
    {"NOTUSE-CAN", Field::Bit, 0x3D9, 2},
    {"TXWithout", Field::Bit, 0x3D9, 3},
};

constexpr MapRow kMakerMap[] = {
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
constexpr MapSection kSettingsMap[] = {
    {{"COMMON", "NORMAL"}, kNormalMap},
    {{"COMMON", "EXPERT"}, kExpertMap},
    {{"COMMON", "SETMODE"}, kSetModeMap},
    {{"ATIS", ""}, kAtisMap},
    {{"MakerReserved", ""}, kMakerMap},
};

// The tree's settings tables beside their image map, section by section.
struct SettingsSection {
    std::span<const Setting> settings;
    const MapSection& map;
};
const SettingsSection kSettingsSections[] = {
    {kNormalSettings, kSettingsMap[0]},
    {kExpertSettings, kSettingsMap[1]},
    {kSetModeSettings, kSettingsMap[2]},
    {kAtisSettings, kSettingsMap[3]},
    {kMakerSettings, kSettingsMap[4]},
};
// clang-format on

CNode* SectionNode(CNode* root, const MapSection& section)
{
    CNode* node = root->GetChild(section.path[0]);
    if (node && !section.path[1].empty())
        node = node->GetChild(section.path[1]);
    return node;
}

// Numbered child n, which is nearly always child n.
CNode* NumberedChild(const CNode* parent, int n)
{
    return parent ? parent->GetChild(k7t::ChannelNameText(n).View(), static_cast<std::size_t>(n)) : nullptr;
}

// The child named `name`, looked for first at `next`, which then moves past it: rows
// listed in the tree's order are found with one comparison each.
CNode* NextChild(const CNode* parent, std::string_view name, std::size_t& next)
{
    CNode* child = parent->GetChild(name, next);
    if (!child)
        return nullptr;
    if (next < parent->Children().size() && parent->Children()[next] == child)
        ++next;
    else if (auto at = parent->FindChild(name))
        next = *at + 1;
    return child;
}

// A group's priority and call channel nodes follow its channels.
constexpr std::size_t kPriorityAt = kChannelsPerGroup;
constexpr std::size_t kCallAt = kChannelsPerGroup + 1;

// `length` bytes, ended early by a zero byte.
std::string ReadText(const CEepromImage& image, std::uint32_t address, int length)
{
    std::string text;
    for (int i = 0; i < length; ++i) {
        const char c = static_cast<char>(image.GetByte(address + static_cast<std::uint32_t>(i)));
        if (c == '\0')
            break;
        text += c;
    }
    return text;
}

// The first `length` characters, then zero bytes up to `length`.
void WriteText(CEepromImage& image, std::uint32_t address, std::string_view text, int length)
{
    for (int i = 0; i < length; ++i) {
        const auto at = static_cast<std::size_t>(i);
        image.SetByte(address + static_cast<std::uint32_t>(i),
                      at < text.size() ? static_cast<unsigned char>(text[at]) : 0u);
    }
}

// Each nibble becomes the character 0x30 + nibble, so a damaged code shows ":" ... "?".
std::string UnpackAtisCode(const CEepromImage& image, std::uint32_t address, int digits)
{
    std::string text;
    for (int i = 0; i < digits; ++i) {
        const std::uint8_t byte = image.GetByte(address + static_cast<std::uint32_t>(i / 2));
        const int nibble = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
        text += static_cast<char>(0x30 + nibble);
    }
    return text;
}

void PackAtisCode(CEepromImage& image, std::uint32_t address, std::string_view text, int digits)
{
    const auto digit = [&](int i) {
        const auto at = static_cast<std::size_t>(i);
        return at < text.size() ? static_cast<unsigned char>(text[at]) - 0x30 : -0x30;
    };
    unsigned sum = 0;
    for (int i = 0; i < digits / 2; ++i) {
        const unsigned byte = static_cast<unsigned>(digit(2 * i) * 16 + digit(2 * i + 1)) & 0xFFu;
        image.SetByte(address + static_cast<std::uint32_t>(i), byte);
        sum += byte;
    }
    // The radio refuses a code whose bytes and check byte do not add up to 0xFF.
    image.SetByte(kAtisCheck, 0xFFu - (sum & 0xFFu));
}

void DecodeField(CNode* node, const MapRow& row, const CEepromImage& image)
{
    switch (row.field) {
    case Field::Bit:
        node->SetValue(image.GetBit(row.address, row.arg));
        break;
    case Field::Byte:
        node->SetValue(image.GetByte(row.address));
        break;
    case Field::Run2:
        node->SetValue(image.GetBits(row.address, row.arg, 2));
        break;
    case Field::Word:
        node->SetValue(image.GetWord(row.address, true));
        break;
    case Field::Text:
        node->SetText(ReadText(image, row.address, row.arg));
        break;
    case Field::ScanFunction:
        if (image.GetBit(kScanOnByte, kScanBit) == 0)
            node->SetText("OFF");
        else if (image.GetBit(kScanPriorityByte, kScanBit) == 1)
            node->SetText("Priority");
        else
            node->SetText("Normal");
        break;
    case Field::TxPower:
        node->SetValue(image.GetByte(row.address) != 0 ? 1 : 0);
        break;
    case Field::AtisCode:
        node->SetText(UnpackAtisCode(image, row.address, row.arg));
        break;
    }
}

void EncodeField(const CNode* node, const MapRow& row, CEepromImage& image)
{
    const int value = node->GetValue();
    switch (row.field) {
    case Field::Bit:
        image.SetBit(row.address, row.arg, value != 0 ? 1 : 0);
        break;
    case Field::Byte:
        image.SetByte(row.address, static_cast<unsigned>(value) & 0xFFu);
        break;
    case Field::Run2:
        image.SetBits(row.address, row.arg, 2, static_cast<unsigned>(value) & 0x3u);
        break;
    case Field::Word:
        image.SetWord(row.address, static_cast<unsigned>(value) & 0xFFFFu, true);
        break;
    case Field::Text:
        WriteText(image, row.address, node->GetText(), row.arg);
        break;
    case Field::ScanFunction: {
        const std::string text = node->GetText();
        image.SetBit(kScanPriorityByte, kScanBit, text == "Priority" ? 1 : 0);
        image.SetBit(kScanOnByte, kScanBit, text != "OFF" ? 1 : 0);
        break;
    }
    case Field::TxPower:
        image.SetByte(row.address, static_cast<unsigned>(value) & 0xFFu);
        image.SetBit(kTxPowerSelect, 0, 0);
        image.SetBit(kTxPowerSelect, 1, value == 0 ? 1 : 0);
        image.SetBit(kTxPowerSelect, 2, value == 1 ? 1 : 0);
        break;
    case Field::AtisCode:
        PackAtisCode(image, row.address, node->GetText(), row.arg);
        break;
    }
}

std::uint32_t WeatherAtrByte(int n)
{
    return n < 8 ? kWeatherAtrLow : kWeatherAtrHigh;
}

CModelManager* ModelManager(const CCloneManagerObject& manager)
{
    return manager.m_pCloneManager ? manager.m_pCloneManager->GetModelManager() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------

// The nodes of one tree that Decode and Encode move, each as a look-up by name would find
// it (null where that finds none).
struct CK7TRadioDataManager::Layout {
    struct Channel {
        CNode* node = nullptr;
        std::array<CNode*, CK7TMchNode::kAttributeCount> attributes{};
    };
    struct Group {
        CNode* node = nullptr;
        std::array<Channel, kChannelsPerGroup> channels;
        CNode* priority = nullptr;
        CNode* call = nullptr;
    };
    struct Comment {
        CNode* node = nullptr;
        const CK7TMchNameNode* name = nullptr;  // the node when it is a channel comment
    };
    struct Free {
        CNode* node = nullptr;
        CNode* name = nullptr;
        CNode* rx = nullptr;
        CNode* tx = nullptr;
    };
    struct Weather {
        CNode* node = nullptr;
        CNode* atr = nullptr;
        CNode* comment = nullptr;
    };

    CNodeBase::ShapeStamp shape;
    CNode* channels = nullptr;
    std::array<Group, 3> groups;  // image order: USA, INT, CAN
    CNode* memory = nullptr;
    CNode* comments = nullptr;
    std::array<Comment, kChannelsPerGroup> comment;
    CNode* free = nullptr;
    std::array<Free, kFreeChannels> freeChannels;
    CNode* weather = nullptr;
    std::array<Weather, kWeatherChannels> weatherChannels;
    std::vector<CNode*> settings;  // one per row of kSettingsMap, in order

    void Find(CNode* root)
    {
        FindChannels(root);
        FindOthers(root);
    }
    // The memory channels and their comments.
    void FindChannels(CNode* root);
    // The rest; then the layout holds for the tree's present shape.
    void FindOthers(CNode* root);
};

void CK7TRadioDataManager::Layout::FindChannels(CNode* root)
{
    channels = root->GetChild("CH");
    for (int g = 0; g < 3; ++g) {
        Group& group = groups[static_cast<std::size_t>(g)];
        group = Group{};
        group.node = channels ? channels->GetChild(kImageGroups[g].name) : nullptr;
        if (!group.node)
            continue;
        for (int n = 0; n < kChannelsPerGroup; ++n) {
            Channel& channel = group.channels[static_cast<std::size_t>(n)];
            channel.node = NumberedChild(group.node, n);
            for (std::size_t a = 0; channel.node && a < CK7TMchNode::kAttributeCount; ++a)
                channel.attributes[a] = channel.node->GetChild(CK7TMchNode::kAttributeNames[a], a);
        }
        group.priority = group.node->GetChild("PRIOCH", kPriorityAt);
        group.call = group.node->GetChild("CALLCH", kCallAt);
    }

    comments = root->GetChild("CHCOMMENT");
    for (int n = 0; n < kChannelsPerGroup; ++n) {
        CNode* node = NumberedChild(comments, n);
        comment[static_cast<std::size_t>(n)] = {node, dynamic_cast<const CK7TMchNameNode*>(node)};
    }
}

void CK7TRadioDataManager::Layout::FindOthers(CNode* root)
{
    memory = channels ? channels->GetChild("MEMOCH") : nullptr;

    free = root->GetChild("FREECH");
    for (int n = 0; n < kFreeChannels; ++n) {
        Free& channel = freeChannels[static_cast<std::size_t>(n)];
        channel = Free{};
        channel.node = NumberedChild(free, n);
        if (channel.node) {
            channel.name = channel.node->GetChild("NAME");
            channel.rx = channel.node->GetChild("RXFREQ");
            channel.tx = channel.node->GetChild("TXFREQ");
        }
    }

    weather = root->GetChild("WXCH");
    for (int n = 0; n < kWeatherChannels; ++n) {
        Weather& channel = weatherChannels[static_cast<std::size_t>(n)];
        channel = Weather{};
        channel.node = NumberedChild(weather, n);
        if (channel.node) {
            channel.atr = channel.node->GetChild("ATR");
            channel.comment = channel.node->GetChild("COMMENT");
        }
    }

    settings.clear();
    for (const MapSection& section : kSettingsMap) {
        CNode* parent = SectionNode(root, section);
        std::size_t next = 0;
        for (const MapRow& row : section.rows)
            settings.push_back(parent ? NextChild(parent, row.name, next) : nullptr);
    }
    shape = CNodeBase::CurrentShape();
}

// Room for the whole tree (about 470 KB), so that it takes one block.
constexpr std::size_t kArenaSize = 1 << 20;

CK7TRadioDataManager::CK7TRadioDataManager() : m_arena(kArenaSize)
{
    BuildTree();
}

CK7TRadioDataManager::~CK7TRadioDataManager()
{
    for (auto& node : m_register)
        node.reset();
    m_register.clear();
}

template <class T, class Name>
T* CK7TRadioDataManager::Create(CNode* parent, Name name)
{
    T* created = new (m_arena.allocate(sizeof(T), alignof(T))) T();
    m_register.emplace_back(created);
    created->SetName(name);
    parent->AddChild(created);
    return created;
}

void CK7TRadioDataManager::BuildTree()
{
    const CNodeBase::CountBatch batch;
    CNode* root = GetRoot();
    m_register.reserve(1200);
    // The memory channels go into the layout as they are made; the rest is looked up.
    m_layout = std::make_unique<Layout>();
    Layout& layout = *m_layout;

    // First, so that each memory channel can link to its comment when it is created.
    CNode* comments = Create<CNode>(root, k7t::StaticName<"CHCOMMENT">());
    layout.comments = comments;
    comments->ReserveChildren(kChannelsPerGroup);
    for (int n = 0; n < kChannelsPerGroup; ++n) {
        auto* comment = Create<CK7TMchNameNode>(comments, k7t::SharedChannelName(n));
        layout.comment[static_cast<std::size_t>(n)] = {comment, comment};
    }

    CNode* channels = Create<CNode>(root, k7t::StaticName<"CH">());
    layout.channels = channels;
    for (std::string_view groupName : kChildGroups) {
        CNode* group = Create<CNode>(channels, groupName);
        const auto image = std::find_if(std::begin(kImageGroups), std::end(kImageGroups),
                                        [&](const ImageGroup& g) { return g.name == groupName; });
        Layout::Group& laid = layout.groups[static_cast<std::size_t>(image - std::begin(kImageGroups))];
        laid.node = group;
        group->ReserveChildren(kChannelsPerGroup + 2);
        for (int n = 0; n < kChannelsPerGroup; ++n) {
            auto* channel = Create<CK7TMchNode>(group, k7t::SharedChannelName(n));
            channel->SetNameNode(static_cast<CK7TMchNameNode*>(layout.comment[static_cast<std::size_t>(n)].node));
            Layout::Channel& entry = laid.channels[static_cast<std::size_t>(n)];
            entry.node = channel;
            for (std::size_t a = 0; a < CK7TMchNode::kAttributeCount; ++a)
                entry.attributes[a] = channel->GetAttribute(static_cast<CK7TMchNode::Attribute>(a));
        }
        laid.priority = Create<CNumNode>(group, k7t::StaticName<"PRIOCH">());
        laid.call = Create<CNumNode>(group, k7t::StaticName<"CALLCH">());
    }
    Create<CNumNode>(channels, k7t::StaticName<"MEMOCH">());

    CNode* free = Create<CNode>(root, k7t::StaticName<"FREECH">());
    for (int n = 0; n < kFreeChannels; ++n)
        Create<CK7TFreechNode>(free, k7t::SharedChannelName(n));

    CNode* weather = Create<CNode>(root, k7t::StaticName<"WXCH">());
    for (int n = 0; n < kWeatherChannels; ++n)
        Create<CK7TWxchNode>(weather, k7t::SharedChannelName(n));

    const auto addSettings = [this](CNode* parent, std::span<const Setting> settings) {
        for (const Setting& s : settings) {
            switch (s.kind) {
            case Kind::Bit:
                Configure(*Create<CBitNode>(parent, s.name), s);
                break;
            case Kind::Number:
                Configure(*Create<CNumNode>(parent, s.name), s);
                break;
            case Kind::Text:
                Create<CStringNode>(parent, s.name);
                break;
            case Kind::AtisCode:
                Create<CK7TAtisCodeNode>(parent, s.name);
                break;
            }
        }
    };

    CNode* common = Create<CNode>(root, "COMMON");
    addSettings(Create<CNode>(common, "NORMAL"), kNormalSettings);
    addSettings(Create<CNode>(common, "EXPERT"), kExpertSettings);
    addSettings(Create<CNode>(common, "SETMODE"), kSetModeSettings);
    addSettings(Create<CNode>(root, "ATIS"), kAtisSettings);
    addSettings(Create<CNode>(root, "MakerReserved"), kMakerSettings);
    layout.FindOthers(root);
}

bool CK7TRadioDataManager::IsStored(const std::vector<std::string>& names)
{
    if (names.size() == 2 && names[0] == "CH" && names[1] == "MEMOCH")
        return false;  // Encode leaves 0 there whatever the node holds
    for (const MapSection& section : kSettingsMap) {
        const std::size_t depth = section.path[1].empty() ? 1 : 2;
        if (names.size() != depth + 1 || names[0] != section.path[0] || (depth == 2 && names[1] != section.path[1]))
            continue;
        for (const MapRow& row : section.rows)
            if (names.back() == row.name)
                return true;
        return false;
    }
    return true;
}

const CK7TRadioDataManager::Layout& CK7TRadioDataManager::LayoutOf(CNode* root, std::unique_ptr<Layout>& scratch)
{
    if (root == GetRoot()) {
        if (!m_layout)
            m_layout = std::make_unique<Layout>();
        if (m_layout->shape != CNodeBase::CurrentShape())
            m_layout->Find(root);
        return *m_layout;
    }
    scratch = std::make_unique<Layout>();
    scratch->Find(root);
    return *scratch;
}

int CK7TRadioDataManager::Decode(CNode* root, const CEepromImage& image)
{
    if (!root)
        return 1;
    std::unique_ptr<Layout> scratch;
    const Layout& layout = LayoutOf(root, scratch);

    for (int g = 0; g < 3; ++g) {
        const Layout::Group& group = layout.groups[static_cast<std::size_t>(g)];
        if (!group.node)
            continue;
        for (int n = 0; n < kChannelsPerGroup; ++n) {
            const Layout::Channel& channel = group.channels[static_cast<std::size_t>(n)];
            const std::uint32_t flags = kImageGroups[g].base + static_cast<std::uint32_t>(n);
            for (std::size_t a = 0; a < CK7TMchNode::kAttributeCount; ++a)
                if (CNode* attribute = channel.attributes[a])
                    attribute->SetValue(image.GetBit(flags, kAttributeBits[a]));
        }
        if (group.priority)
            group.priority->SetValue(image.GetByte(kPriorityChannel + static_cast<std::uint32_t>(g)));
        if (group.call)
            group.call->SetValue(image.GetByte(kCallChannel + static_cast<std::uint32_t>(g)));
    }
    if (layout.memory)
        layout.memory->SetValue(image.GetByte(kMemoryChannel));

    for (int n = 0; n < kChannelsPerGroup; ++n) {
        if (CNode* comment = layout.comment[static_cast<std::size_t>(n)].node) {
            comment->SetText(ReadText(image, kChannelCommentBase + 10u * static_cast<std::uint32_t>(n), 10));
            comment->SetModified(true);
        }
    }

    for (int n = 0; n < kFreeChannels; ++n) {
        const Layout::Free& channel = layout.freeChannels[static_cast<std::size_t>(n)];
        const std::uint32_t record = kFreeChannelBase + kFreeChannelSize * static_cast<std::uint32_t>(n);
        if (channel.name)
            channel.name->SetText(ReadText(image, record, 3));
        if (channel.rx)
            channel.rx->SetValue((image.GetWord(record + kFreeRxOffset, true) + kRxCodeOffset) * kFreqStep);
        if (channel.tx)
            channel.tx->SetValue(image.GetWord(record + kFreeTxOffset, true) * kFreqStep);
    }

    for (int n = 0; n < kWeatherChannels; ++n) {
        const Layout::Weather& channel = layout.weatherChannels[static_cast<std::size_t>(n)];
        if (channel.atr)
            channel.atr->SetValue(image.GetBit(WeatherAtrByte(n), n % 8));
        if (channel.comment)
            channel.comment->SetText(ReadText(image, kWeatherCommentBase + 10u * static_cast<std::uint32_t>(n), 10));
    }

    std::size_t at = 0;
    for (const MapSection& section : kSettingsMap)
        for (const MapRow& row : section.rows)
            if (CNode* node = layout.settings[at++])
                DecodeField(node, row, image);

    if (CModelManager* model = ModelManager(*this))
        if (const CCloneInfo* info = model->GetInfo())
            model->SetVariant(info->Correct(image.GetByte(kVariant)), false);
    return 1;
}

int CK7TRadioDataManager::Encode(CNode* root, CEepromImage& image)
{
    if (!root)
        return 1;
    std::unique_ptr<Layout> scratch;
    const Layout& layout = LayoutOf(root, scratch);
    const auto valueOf = [](const CNode* node) { return node ? node->GetValue() : 0; };
    const auto textOf = [](const CNode* node) { return node ? node->GetText() : std::string(); };

    for (int g = 0; g < 3; ++g) {
        const Layout::Group& group = layout.groups[static_cast<std::size_t>(g)];
        if (!group.node)
            continue;
        for (int n = 0; n < kChannelsPerGroup; ++n) {
            const Layout::Channel& channel = group.channels[static_cast<std::size_t>(n)];
            if (!channel.node)
                continue;
            // The unused bits 4, 3 and 0 go out as 0.
            unsigned flags = 0;
            for (std::size_t a = 0; a < CK7TMchNode::kAttributeCount; ++a)
                if (channel.attributes[a] && channel.attributes[a]->GetValue() != 0)
                    flags |= 1u << kAttributeBits[a];
            image.SetByte(kImageGroups[g].base + static_cast<std::uint32_t>(n), flags);
        }
        image.SetByte(kPriorityChannel + static_cast<std::uint32_t>(g),
                      static_cast<unsigned>(valueOf(group.priority)) & 0xFFu);
        image.SetByte(kCallChannel + static_cast<std::uint32_t>(g), static_cast<unsigned>(valueOf(group.call)) & 0xFFu);
    }

    if (layout.comments) {
        for (int n = 0; n < kChannelsPerGroup; ++n) {
            const Layout::Comment& comment = layout.comment[static_cast<std::size_t>(n)];
            const std::uint32_t address = kChannelCommentBase + 10u * static_cast<std::uint32_t>(n);
            // A short name keeps its trailing zero bytes, as the radio stores it.
            if (comment.name)
                image.WriteBytes(address, reinterpret_cast<const std::uint8_t*>(comment.name->GetBytes()),
                                 CK7TMchNameNode::kLength);
            else if (comment.node)
                WriteText(image, address, comment.node->GetText(), 10);
        }
    }

    for (int n = 0; n < kFreeChannels; ++n) {
        const Layout::Free& channel = layout.freeChannels[static_cast<std::size_t>(n)];
        if (!channel.node)
            continue;
        const std::uint32_t record = kFreeChannelBase + kFreeChannelSize * static_cast<std::uint32_t>(n);
        WriteText(image, record, textOf(channel.name), 3);
        const auto rx = static_cast<unsigned>(valueOf(channel.rx));
        const auto tx = static_cast<unsigned>(valueOf(channel.tx));
        image.SetWord(record + kFreeRxOffset, ((rx - kRxCodeOrigin) / kFreqStep) & 0xFFFFu, true);
        image.SetWord(record + kFreeTxOffset, (tx / kFreqStep) & 0xFFFFu, true);
    }

    for (int n = 0; n < kWeatherChannels; ++n) {
        const Layout::Weather& channel = layout.weatherChannels[static_cast<std::size_t>(n)];
        if (!channel.node)
            continue;
        image.SetBit(WeatherAtrByte(n), n % 8, valueOf(channel.atr) != 0 ? 1 : 0);
        WriteText(image, kWeatherCommentBase + 10u * static_cast<std::uint32_t>(n), textOf(channel.comment), 10);
    }

    std::size_t at = 0;
    for (const MapSection& section : kSettingsMap)
        for (const MapRow& row : section.rows)
            if (const CNode* node = layout.settings[at++])
                EncodeField(node, row, image);

    for (int g = 0; g < 3; ++g) {
        const Layout::Group& group = layout.groups[static_cast<std::size_t>(g)];
        if (group.node)
            image.SetByte(kPriorityCopy + static_cast<std::uint32_t>(g),
                          static_cast<unsigned>(valueOf(group.priority)) & 0xFFu);
    }

    // "MEMOCH" is read from the image but always stored as 0.
    image.SetByte(kMemoryChannel, 0);
    image.SetByte(kAlwaysZero, 0);

    int lastShown = 0;
    for (int n = kWeatherChannels - 1; layout.weather && n >= 0; --n) {
        const Layout::Weather& channel = layout.weatherChannels[static_cast<std::size_t>(n)];
        if (channel.node && valueOf(channel.atr) == 0) {
            lastShown = n;
            break;
        }
    }
    image.SetByte(kLastWeatherShown, static_cast<unsigned>(lastShown));

    image.WriteBytes(kModelText, kModelBytes, sizeof kModelBytes);
    image.SetByte(kModelFlag, 1);
    if (const CModelManager* model = ModelManager(*this))
        image.SetByte(kVariant, static_cast<unsigned>(model->GetVariant()) & 0xFFu);
    return 1;
}

std::vector<std::string> CK7TRadioDataManager::StoredSettingPaths()
{
    std::vector<std::string> paths;
    for (const SettingsSection& section : kSettingsSections) {
        std::string prefix(section.map.path[0]);
        if (!section.map.path[1].empty())
            prefix += "." + std::string(section.map.path[1]);
        for (const Setting& setting : section.settings)
            for (const MapRow& row : section.map.rows)
                if (row.name == setting.name)
                    paths.push_back(prefix + "." + std::string(setting.name));
    }
    return paths;
}

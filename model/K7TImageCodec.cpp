/*
 * Decode and Encode both resolve the tree into a Layout and then walk the image in one fixed
 * order. That order is the flag bytes of the three channel groups with their priority and call
 * bytes, the shared channel comments, the free and the weather channels, and last the kSettingsMap
 * rows, with a running index into layout.settings. The settings in the layout must therefore stand
 * in the map's section and row order. Encode also writes derived bytes that no node holds: the
 * priority copies, zeroed bytes, the last shown weather channel, the model text and the variant.
 * Both return 1 on every path, even for a null root.
 */
#include <cstdint>
#include <string>
#include <string_view>

#include "model/CCloneManager.h"
#include "model/CEepromImage.h"
#include "model/CK7TMchNameNode.h"
#include "model/CK7TRadioDataManager.h"
#include "model/CModelManager.h"
#include "model/CNode.h"
#include "model/K7TImageMap.h"
#include "model/K7TNodeLayout.h"
#include "model/K7TNodeTables.h"

// CK7TRadioDataManager's Decode and Encode: the nodes of a tree to and from the image,
// field by field as the image map lays them out.

using namespace k7t::radio;

namespace {

// `length` bytes, ended early by a zero byte.
std::string ReadText(const CEepromImage& image, std::uint32_t address, int length)
{
    // A zero byte ends the text early: bytes 'A','B',0,'C' with length 4 read as "AB".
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
    // Text longer than `length` is cut off; "CH1" with length 5 writes 'C','H','1',0,0.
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
        // Digit i comes from byte i/2, high nibble first, so byte 0x12 gives "12".
        const std::uint8_t byte = image.GetByte(address + static_cast<std::uint32_t>(i / 2));
        const int nibble = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
        text += static_cast<char>(0x30 + nibble);
    }
    return text;
}

void PackAtisCode(CEepromImage& image, std::uint32_t address, std::string_view text, int digits)
{
    // Each character minus 0x30 is its digit, so '7' gives 7.
    const auto digit = [&](int i) {
        const auto at = static_cast<std::size_t>(i);
        return at < text.size() ? static_cast<unsigned char>(text[at]) - 0x30 : -0x30;
    };
    unsigned sum = 0;
    // Two digits per byte: for IDCode (0x400, 10 digits) the pairs fill 0x400 to 0x404.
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
    // Each field kind reads its own width at row.address, with row.arg as the bit, the start bit
    // or the length.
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
        // The scan-on bit decides first: when it is clear the text is "OFF" whatever the priority
        // bit holds.
        if (image.GetBit(kScanOnByte, kScanBit) == 0)
            node->SetText("OFF");
        else if (image.GetBit(kScanPriorityByte, kScanBit) == 1)
            node->SetText("Priority");
        else
            node->SetText("Normal");
        break;
    case Field::TxPower:
        // Any nonzero power byte reads as 1.
        node->SetValue(image.GetByte(row.address) != 0 ? 1 : 0);
        break;
    case Field::AtisCode:
        node->SetText(UnpackAtisCode(image, row.address, row.arg));
        break;
    }
}

void EncodeField(const CNode* node, const MapRow& row, CEepromImage& image)
{
    // The value is read once for every kind, though the text kinds never use it.
    const int value = node->GetValue();
    switch (row.field) {
    case Field::Bit:
        image.SetBit(row.address, row.arg, value != 0 ? 1 : 0);
        break;
    case Field::Byte:
        // Only the low byte is kept: 300 is stored as 0x2C.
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
    // "Priority" sets both bits and "OFF" clears both; any other text sets only the scan-on bit
    // and so reads back as "Normal".
    case Field::ScanFunction: {
        const std::string text = node->GetText();
        image.SetBit(kScanPriorityByte, kScanBit, text == "Priority" ? 1 : 0);
        image.SetBit(kScanOnByte, kScanBit, text != "OFF" ? 1 : 0);
        break;
    }
    case Field::TxPower:
        image.SetByte(row.address, static_cast<unsigned>(value) & 0xFFu);
        // Bit 0 is always cleared; bit 1 marks value 0 and bit 2 marks value 1, so any other value
        // leaves both clear.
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
    // Channels 0-7 use the low byte and channels 8-9 the high one, at bit n % 8: channel 9 is bit
    // 1 of kWeatherAtrHigh.
    return n < 8 ? kWeatherAtrLow : kWeatherAtrHigh;
}

CModelManager* ModelManager(const CCloneManagerObject& manager)
{
    // Null without a clone manager; the variant steps of Decode and Encode are then skipped.
    return manager.m_pCloneManager ? manager.m_pCloneManager->GetModelManager() : nullptr;
}

}  // namespace

int CK7TRadioDataManager::Decode(CNode* root, const CEepromImage& image)
{
    if (!root)
        return 1;
    // `scratch` lives for the whole call, so a layout that LayoutOf keeps in it stays valid while
    // `layout` refers to it.
    std::unique_ptr<Layout> scratch;
    const Layout& layout = LayoutOf(root, scratch);

    for (int g = 0; g < 3; ++g) {
        const Layout::Group& group = layout.groups[static_cast<std::size_t>(g)];
        if (!group.node)
            continue;
        for (int n = 0; n < kChannelsPerGroup; ++n) {
            const Layout::Channel& channel = group.channels[static_cast<std::size_t>(n)];
            // The group index follows kImageGroups (USA, INT, CAN), so INT channel 5 has its flags
            // at 0x105.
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

    // The index moves on for a missing node too, so later rows stay matched to their own nodes.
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
    // Missing nodes count as 0 or as empty text, so the bytes are still written.
    const auto valueOf = [](const CNode* node) { return node ? node->GetValue() : 0; };
    const auto textOf = [](const CNode* node) { return node ? node->GetText() : std::string(); };

    for (int g = 0; g < 3; ++g) {
        const Layout::Group& group = layout.groups[static_cast<std::size_t>(g)];
        if (!group.node)
            continue;
        for (int n = 0; n < kChannelsPerGroup; ++n) {
            const Layout::Channel& channel = group.channels[static_cast<std::size_t>(n)];
            // A channel without a node keeps its old flags byte, while the group's priority and
            // call bytes are written all the same.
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

    // Comments go out only when the layout has the comment list; a name node writes its kLength
    // raw bytes, and a plain node writes text padded to 10.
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
        // A missing free channel leaves its whole 8-byte record as it was.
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

    // After the settings, each present group's priority channel is written a second time, at
    // kPriorityCopy + g.
    for (int g = 0; g < 3; ++g) {
        const Layout::Group& group = layout.groups[static_cast<std::size_t>(g)];
        if (group.node)
            image.SetByte(kPriorityCopy + static_cast<std::uint32_t>(g),
                          static_cast<unsigned>(valueOf(group.priority)) & 0xFFu);
    }

    // "MEMOCH" is read from the image but always stored as 0.
    image.SetByte(kMemoryChannel, 0);
    image.SetByte(kAlwaysZero, 0);

    // The highest present weather channel with ATR 0 is the one kept: with ATR set on 8 and 9 and
    // clear on 7 this gives 7. When no channel qualifies, or there is no weather list, it stays 0.
    int lastShown = 0;
    for (int n = kWeatherChannels - 1; layout.weather && n >= 0; --n) {
        const Layout::Weather& channel = layout.weatherChannels[static_cast<std::size_t>(n)];
        if (channel.node && valueOf(channel.atr) == 0) {
            lastShown = n;
            break;
        }
    }
    image.SetByte(kLastWeatherShown, static_cast<unsigned>(lastShown));

    // The model text and flag are rewritten on every encode, whatever the image held before.
    image.WriteBytes(kModelText, kModelBytes, sizeof kModelBytes);
    image.SetByte(kModelFlag, 1);
    // Without a model manager the variant byte keeps its earlier value.
    if (const CModelManager* model = ModelManager(*this))
        image.SetByte(kVariant, static_cast<unsigned>(model->GetVariant()) & 0xFFu);
    return 1;
}

/*
 * Builds lists of readable differences between two documents. It compares the channel lists and
 * the settings node by node, and compares two images byte by byte, reporting only the bytes the
 * node comparison can not explain. Add drops equal texts and shows both sides trimmed, or quoted
 * when only blanks differ. CompareBytes encodes each document's nodes over images filled with 0x00
 * and with 0xFF to find the bits the nodes cover. It then groups the bytes left unexplained into
 * runs of one kind within each 16-byte line.
 */
#include "model/K7TCompare.h"

#include <cstdio>
#include <string_view>

#include "model/CCloneManager.h"
#include "model/CEepromDataManager.h"
#include "model/CEepromImage.h"
#include "model/CK7TMchNode.h"
#include "model/CModelManager.h"
#include "model/CNode.h"
#include "model/CRadioDataManager.h"
#include "model/K7TListImport.h"
#include "model/K7TListRows.h"
#include "platform/Text.h"

namespace k7t {

namespace {

constexpr std::string_view kNone = "(none)";

std::string TextOf(const CNode* node)
{
    std::string text = node ? node->GetText() : std::string();
    // The text is cut at the first zero byte, so padding after a terminator does not count as a
    // difference.
    if (const auto end = text.find('\0'); end != std::string::npos)
        text.resize(end);
    return text;
}

std::string Shown(std::string_view text)
{
    const std::string_view trimmed = Trim(text);
    // An empty or blank text shows as (none).
    return std::string(trimmed.empty() ? kNone : trimmed);
}

// Both texts as people read them; when they read the same, quoted with their blanks.
void Add(std::vector<Difference>& out, std::string place, std::string item, std::string_view a, std::string_view b)
{
    if (a == b)
        return;
    std::string before = Shown(a);
    std::string after = Shown(b);
    // For example, "AB" and "AB " both show as AB, so they are reported quoted, as "AB" -> "AB ".
    if (before == after) {
        before = "\"" + std::string(a) + "\"";
        after = "\"" + std::string(b) + "\"";
    }
    out.push_back({std::move(place), std::move(item), std::move(before), std::move(after)});
}

// " P C  " as "P C".
std::string Marks(std::string_view cell)
{
    // Each non-blank character becomes a mark, and the marks are joined by single spaces.
    std::string marks;
    for (char c : cell)
        if (c != ' ')
            marks += (marks.empty() ? "" : " ") + std::string(1, c);
    return marks;
}

const CNode* Child(const CNode* node, std::string_view name)
{
    return node ? node->GetChild(name) : nullptr;
}

// A memory channel's flags as its row shows them when the channel is in use: an
// inhibited row's "---" would hide what changed behind it.
struct Flag {
    std::string_view title;
    std::string_view attribute;
    std::string_view text;
    bool shownWhenSet;
};
// Titles and polarities match kChannelFlags; TXINH shows the text INH.
constexpr Flag kFlags[] = {
    {"TAG", "SKIP", "TAG", false},
    {"TXINH", "TXNG", "INH", true},
    {"POC", "PIC", "POC", true},
    {"DUP", "SMP", "DUP", false},
};

void CompareMemoryList(std::vector<Difference>& out, const CNode* a, const CNode* b, ListId list)
{
    const int group = ListGroup(list);
    const CNode* groupA = a->GetPath({"CH", ListName(list)});
    const CNode* groupB = b->GetPath({"CH", ListName(list)});
    for (int row = 0; row < kMemoryChannelRows; ++row) {
        const std::string place = std::string(ListName(list)) + " " + RowAddress(list, row);
        // Cell 1 of each rendered row is reported as CH ATR and reduced to its marks, so spacing
        // alone is no difference.
        Add(out, place, "CH ATR", Marks(MemoryChannelRow(a, group, row)[1]), Marks(MemoryChannelRow(b, group, row)[1]));
        const CNode* channelA = Child(groupA, ChannelName(row));
        const CNode* channelB = Child(groupB, ChannelName(row));
        Add(out, place, "CH Inhibit", TextOf(Child(channelA, "INH")), TextOf(Child(channelB, "INH")));
        for (const Flag& flag : kFlags) {
            // A missing flag node counts as 0.
            const int valueA = Child(channelA, flag.attribute) ? Child(channelA, flag.attribute)->GetValue() : 0;
            const int valueB = Child(channelB, flag.attribute) ? Child(channelB, flag.attribute)->GetValue() : 0;
            if (valueA == valueB)
                continue;
            // A free channel row shows DUP from its frequencies, which the free list
            // compares; its own duplex flag shows nowhere.
            if (row >= kRegularChannelRows && flag.attribute == "SMP") {
                Add(out, place, std::string(flag.attribute), TextOf(Child(channelA, flag.attribute)),
                    TextOf(Child(channelB, flag.attribute)));
                continue;
            }
            // The flag's text when the value shows the flag, otherwise empty, which Add shows as
            // (none).
            const auto shown = [&](int value) { return (value != 0) == flag.shownWhenSet ? flag.text : ""; };
            Add(out, place, std::string(flag.title), shown(valueA), shown(valueB));
        }
    }
}

}  // namespace

std::string FormatDifference(const Difference& d)
{
    return d.place + (d.item.empty() ? "" : "  " + d.item) + ": " + d.before + " -> " + d.after;
}

std::vector<Difference> CompareLists(const CNode* a, const CNode* b)
{
    std::vector<Difference> out;
    // A missing tree gives an empty list instead of differences.
    if (!a || !b)
        return out;
    for (ListId list : {ListId::Int, ListId::Usa, ListId::Can})
        CompareMemoryList(out, a, b, list);

    const CNode* commentsA = a->GetChild("CHCOMMENT");
    const CNode* commentsB = b->GetChild("CHCOMMENT");
    for (int n = 0; n < kMemoryChannelRows; ++n)
        Add(out, "INT/USA/CAN " + RowAddress(ListId::Usa, n), "COMMENT", TextOf(Child(commentsA, ChannelName(n))),
            TextOf(Child(commentsB, ChannelName(n))));

    const auto freeColumns = ListColumns(ListId::Free);
    for (int f = 0; f < kFreeChannelRows; ++f) {
        const CNode* channelA = a->GetPath({"FREECH", ChannelName(f)});
        const CNode* channelB = b->GetPath({"FREECH", ChannelName(f)});
        const std::string place = RowAddress(ListId::Free, f);
        std::size_t c = 0;
        // The nodes are paired in this order with free-list columns 0, 1 and 2 for their titles.
        for (std::string_view node : {"NAME", "RXFREQ", "TXFREQ"})
            Add(out, place, std::string(freeColumns[c++].title), TextOf(Child(channelA, node)),
                TextOf(Child(channelB, node)));
    }

    const auto weatherColumns = ListColumns(ListId::Weather);
    for (int w = 0; w < kWeatherChannelRows; ++w) {
        const CNode* channelA = a->GetPath({"WXCH", ChannelName(w)});
        const CNode* channelB = b->GetPath({"WXCH", ChannelName(w)});
        const std::string place = RowAddress(ListId::Weather, w);
        // Columns 1 and 2 of the weather list give the titles of the ATR and COMMENT entries.
        Add(out, place, std::string(weatherColumns[1].title), TextOf(Child(channelA, "ATR")),
            TextOf(Child(channelB, "ATR")));
        Add(out, place, std::string(weatherColumns[2].title), TextOf(Child(channelA, "COMMENT")),
            TextOf(Child(channelB, "COMMENT")));
    }
    return out;
}

std::vector<Difference> CompareSettings(const CNode* a, const CNode* b)
{
    std::vector<Difference> out;
    if (!a || !b)
        return out;
    const std::vector<ListRow> rowsA = SettingRows(a);
    const std::vector<ListRow> rowsB = SettingRows(b);
    // Rows are paired by position, and only as far as the shorter list goes; cell 0 of A's row
    // names the place.
    for (std::size_t i = 0; i < rowsA.size() && i < rowsB.size(); ++i)
        Add(out, rowsA[i][0], {}, rowsA[i][1], rowsB[i][1]);
    return out;
}

namespace {

// The document's nodes encoded over an image of `fill` bytes.
std::vector<std::uint8_t> Encoded(const CCloneManager& manager, std::uint8_t fill)
{
    const CEepromImage* image = manager.GetImage();
    CRadioDataManager* radio = manager.GetRadioDataManager();
    // Without an image the scratch image is empty, and the result has no bytes.
    const std::uint32_t size = image ? image->GetSize() : 0;
    CEepromImage scratch(size);
    for (std::uint32_t at = 0; at < size; ++at)
        scratch.SetByte(at, fill);
    // Bits that Encode leaves alone keep the fill, which is what the caller compares.
    if (radio)
        radio->Encode(radio->GetRoot(), scratch);
    return {scratch.Data(), scratch.Data() + size};
}

std::string Hex(unsigned value, int digits)
{
    char text[16];
    // Zero-padded uppercase hex: Hex(0x3A, 4) gives "003A".
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

}  // namespace

std::vector<Difference> CompareBytes(const CCloneManager& a, const CCloneManager& b)
{
    std::vector<Difference> out;
    const CEepromImage* imageA = a.GetImage();
    const CEepromImage* imageB = b.GetImage();
    if (!imageA || !imageB)
        return out;
    // The bits that an encode writes whatever was there are the ones nodes cover.
    const auto zerosA = Encoded(a, 0x00);
    const auto onesA = Encoded(a, 0xFF);
    const auto zerosB = Encoded(b, 0x00);
    const std::uint32_t size = std::min(imageA->GetSize(), imageB->GetSize());
    // A normal write sends the user area only: what lies beyond is the transceiver's own.
    const CModelManager* model = a.GetModelManager();
    // When the model reports the maker reserve, every byte counts as written; otherwise only bytes
    // below kUserAreaSize do.
    const std::uint32_t written =
        model && model->IsMakerReserve() ? size : std::min(size, CK7TEepromDataManager::kUserAreaSize);

    // What a differing byte is to the user; 0 where the nodes show the difference.
    const auto kindAt = [&](std::uint32_t i) -> const char* {
        const unsigned differ = imageA->GetByte(i) ^ imageB->GetByte(i);
        // For example, zerosA 0x12 and onesA 0xF3 differ in 0xE1, so covered is 0x1E, the bits the
        // encode sets itself.
        const unsigned covered = ~(zerosA[i] ^ onesA[i]) & 0xFFu;
        // Covered bits whose encoded values differ between the two documents are already reported
        // by the node comparisons.
        const unsigned shownByNodes = covered & (zerosA[i] ^ zerosB[i]);
        const unsigned unexplained = differ & ~shownByNodes & 0xFFu;
        if (unexplained == 0)
            return nullptr;
        // Unwritten bytes outrank the other kinds. In the written area, unexplained bits that no
        // node covers give kHeldByNoNode, and any unexplained covered bit gives kStoredOtherwise.
        if (i >= written)
            return kNotWritten;
        return (unexplained & covered) == 0 ? kHeldByNoNode : kStoredOtherwise;
    };
    std::uint32_t at = 0;
    while (at < size) {
        const char* kind = kindAt(at);
        if (!kind) {
            ++at;
            continue;
        }
        std::uint32_t end = at + 1;
        // A run stops at a 16-byte boundary or where the kind changes, for example 0x001E-0x001F
        // and then a new entry at 0x0020.
        while (end < size && end % 16 != 0 && kindAt(end) == kind)
            ++end;
        // A single byte gives one address, and a run gives its first and last address.
        Difference d{"0x" + Hex(at, 4) + (end - at > 1 ? "-0x" + Hex(end - 1, 4) : ""), kind, {}, {}};
        for (std::uint32_t i = at; i < end; ++i) {
            d.before += (i > at ? " " : "") + Hex(imageA->GetByte(i), 2);
            d.after += (i > at ? " " : "") + Hex(imageB->GetByte(i), 2);
        }
        out.push_back(std::move(d));
        at = end;
    }
    return out;
}

}  // namespace k7t

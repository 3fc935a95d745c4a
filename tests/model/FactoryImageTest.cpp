// The four factory images against the factory contents the radio is known to ship with.
// The expectations are written the way the channel charts are: table 0 in full, the other
// destinations as their differences from it.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "res/FactoryImages.h"

namespace {

// Free channel Fn sits at row 234 + n, so F0 is row 234 and F21 is row 255, the last of 256 rows;
// that gives 22 free rows, one for each preset record.
constexpr int kFreeRow = 234;
// A group's value times 0x100 is its table's base in the image.
enum Group { USA, INT, CAN };  // image order, bases 0x000, 0x100, 0x200
constexpr std::array<const char*, 3> kGroupNames = {"USA", "INT", "CAN"};

// "16" -> 32, "16A" -> 33, "F3" -> 237; "09-17" -> the rows of 09..17 without "A".
std::set<int> Rows(const std::string& labels)
{
    std::set<int> rows;
    std::istringstream in(labels);
    std::string word;
    // std::stoi stops at the letter, so "16A" gives 16 * 2 + 1 = 33, and "F3" gives 234 + 3.
    const auto row = [](const std::string& label) {
        if (label[0] == 'F')
            return kFreeRow + std::stoi(label.substr(1));
        return std::stoi(label) * 2 + (label.back() == 'A' ? 1 : 0);
    };
    while (in >> word) {
        const auto dash = word.find('-');
        if (dash == std::string::npos) {
            rows.insert(row(word));
            continue;
        }
        // Numbered ranges step by 2 so they stay on even rows and skip the "A" rows, e.g. "24-28"
        // gives rows 48, 50, ..., 56; free ranges take every row.
        const int step = word[0] == 'F' ? 1 : 2;
        for (int r = row(word.substr(0, dash)); r <= row(word.substr(dash + 1)); r += step)
            rows.insert(r);
    }
    return rows;
}

std::set<int> Plus(std::set<int> rows, const std::string& labels)
{
    for (int r : Rows(labels))
        rows.insert(r);
    return rows;
}

std::set<int> Minus(std::set<int> rows, const std::string& labels)
{
    for (int r : Rows(labels))
        rows.erase(r);
    return rows;
}

// Table 0's rows in use for the USA group, written as labels.
const std::set<int> kTable0Usa = Rows(
    "01A 03A 05A 06 07A 08 09-17 18A 19A 20 20A 21A 22A 23A 24-28 61A 63A 64A 65A 66A 67-74 77 "
    "78A 79A 80A 81A 82A 83A 84 84A 85 85A 86 86A 87 87A 88 88A");
const std::set<int> kTable0Int = Rows("01-28 60-65 65A 66 66A 67-74 77-88");
const std::set<int> kTable0Can = Rows(
    "01 02 03 04A 05A 06 07A 08 09-17 18A 19A 20 21 21A 22A 23-28 60 61A 62A 64 64A 65A 66A 67-74 77 "
    "78A 79A 80A 81A 82A 83 83A 84-88 F0-F3");

// [variant][group] rows in use.
std::array<std::array<std::set<int>, 3>, 4> ExpectedPlans()
{
    std::array<std::array<std::set<int>, 3>, 4> plans;
    plans[0] = {kTable0Usa, kTable0Int, kTable0Can};
    // Variant 1 adds 37A and F18 (rows 75 and 252) to USA and INT, drops 65A and 66A from INT, and
    // drops the four CMBS free rows from CAN, as every variant other than 0 does.
    plans[1] = {Plus(kTable0Usa, "37A F18"), Minus(Plus(kTable0Int, "37A F18"), "65A 66A"), Minus(kTable0Can, "F0-F3")};
    plans[2] = {kTable0Usa, Minus(kTable0Int, "65A 66A"), Minus(kTable0Can, "F0-F3")};
    // Variant 3's USA plan is listed whole rather than as edits of table 0.
    plans[3] = {Rows("01-28 30 31 60-69 71-74 77-88"), Minus(Plus(kTable0Int, "30 31"), "65A 66A"),
                Minus(kTable0Can, "F0-F3")};
    return plans;
}

// Table 0's channel comments, by label as the factory channel chart lists them.
const std::vector<std::pair<std::string, std::string>> kTable0Comments = {
    {"01", "TELEPHONE"},    {"01A", "VTS"},        {"02", "TELEPHONE"},
    {"03", "TELEPHONE"},    {"04", "INTL"},        {"04A", "CCG"},
    {"05", "INTL"},         {"05A", "VTS"},        {"06", "SAFETY"},
    {"07", "INTL"},         {"07A", "COMMERCIAL"}, {"08", "COMMERCIAL"},
    {"09", "CALLING"},      {"10", "COMMERCIAL"},  {"11", "VTS"},
    {"12", "VTS"},          {"13", "BRG/BRG"},     {"14", "VTS"},
    {"15", "COMMERCIAL"},   {"16", "CALLING"},     {"17", "SAR"},
    {"18", "INTL"},         {"18A", "COMMERCIAL"}, {"19", "INTL"},
    {"19A", "COMMERCIAL"},  {"20", "PORT OPR"},    {"20A", "PORT OPR"},
    {"21", "INTL"},         {"21A", "CCG"},        {"22", "INTL"},
    {"22A", "USCG"},        {"23", "INTL"},        {"23A", "USCG"},
    {"24-28", "TELEPHONE"}, {"60", "TELEPHONE"},   {"61", "INTL"},
    {"61A", "CCG"},         {"62", "INTL"},        {"62A", "CCG"},
    {"63", "INTL"},         {"63A", "VTS"},        {"64", "TELEPHONE"},
    {"64A", "COMMERCIAL"},  {"65", "INTL"},        {"65A", "PORT OPR"},
    {"66", "INTL"},         {"66A", "PORT OPR"},   {"67", "BRG/BRG"},
    {"68", "SHIP-SHIP"},    {"69", "PLEASURE"},    {"70", "DSC"},
    {"71", "PLEASURE"},     {"72", "SHIP-SHIP"},   {"73 74 77", "PORT OPR"},
    {"78", "INTL"},         {"78A", "SHIP-SHIP"},  {"79", "INTL"},
    {"79A", "SHIP-SHIP"},   {"80", "INTL"},        {"80A", "SHIP-SHIP"},
    {"81", "INTL"},         {"81A", "CCG"},        {"82", "INTL"},
    {"82A", "CCG"},         {"83", "CCG"},         {"83A", "CCG"},
    {"84-88", "TELEPHONE"}, {"88A", "COMMERCIAL"}, {"F0-F3", "CMBS"},
};

// [variant] row -> comment.
std::array<std::map<int, std::string>, 4> ExpectedComments()
{
    std::array<std::map<int, std::string>, 4> comments;
    for (const auto& [labels, text] : kTable0Comments)
        for (int r : Rows(labels))
            comments[0][r] = text;
    // Variant 1 loses the comments of 83 and F0-F3, five rows in all.
    comments[1] = comments[0];
    for (int r : Rows("83 F0-F3"))
        comments[1].erase(r);
    comments[2] = comments[1];
    for (auto it = comments[2].begin(); it != comments[2].end();)
        it = it->first % 2 == 1 && it->first < kFreeRow ? comments[2].erase(it) : std::next(it);
    comments[3] = comments[2];
    // Row 18 is channel 09, whose comment variant 3 replaces.
    comments[3][18] = "SAFETY";
    return comments;
}

// Three name bytes, then receive and transmit frequencies in hertz.
struct Preset {
    const char* name;
    std::uint32_t rx;
    std::uint32_t tx;
};

const std::array<Preset, 22> kSharedPresets = {{
    {"F1 ", 155975000, 155975000}, {"F2 ", 155925000, 155925000}, {"F3 ", 155175000, 155175000},
    {"F4 ", 155150000, 155150000}, {"F5 ", 155125000, 155125000}, {"F6 ", 155100000, 155100000},
    {"F7 ", 155375000, 155375000}, {"L1 ", 155500000, 155500000}, {"L2 ", 155525000, 155525000},
    {"L3 ", 155650000, 155650000}, {"C1 ", 161300000, 161300000}, {"C2 ", 161300000, 161400000},
    {"C3 ", 161350000, 161350000}, {"C4 ", 161450000, 161450000}, {"E1 ", 161475000, 158575000},
    {"P1 ", 155625000, 155625000}, {"P2 ", 155775000, 155775000}, {"P3 ", 155825000, 155825000},
    {"P4 ", 161425000, 161425000}, {"P5 ", 156800000, 156800000}, {"P6 ", 156800000, 156800000},
    {"P7 ", 156800000, 156800000},
}};

std::array<Preset, 22> ExpectedPresets(int variant)
{
    // Every variant but 0 uses the shared list as it is.
    if (variant != 0)
        return kSharedPresets;
    std::array<Preset, 22> presets = {{
        {"21b", 161650000, 161650000},
        {"25b", 161850000, 161850000},
        {"28b", 162000000, 162000000},
        {"83b", 161775000, 161775000},
    }};
    // Table 0 has four presets of its own first, so the shared ones shift down by four and the
    // last four shared ones do not appear.
    for (std::size_t k = 4; k < presets.size(); ++k)
        presets[k] = kSharedPresets[k - 4];
    return presets;
}

std::string Text(const std::uint8_t* image, int address, int length)
{
    // Raw bytes, padding included; no terminator is needed because the length is given.
    return std::string(reinterpret_cast<const char*>(image + address), static_cast<std::size_t>(length));
}

int Word(const std::uint8_t* image, int address)
{
    // High byte first, e.g. bytes 0x01, 0x2C give 300.
    return image[address] << 8 | image[address + 1];
}

class FactoryImageTest : public testing::TestWithParam<int> {
protected:
    // Both members come from the test parameter, the destination number 0..3.
    int variant = GetParam();
    const std::uint8_t* image = k7t::FactoryImage(GetParam());
};

TEST(FactoryImage, OnlyTheFourDestinationsHaveOne)
{
    for (int v = 0; v < 4; ++v)
        EXPECT_NE(k7t::FactoryImage(v), nullptr) << v;
    EXPECT_EQ(k7t::FactoryImage(4), nullptr);  // "JAPAN" is a valid variant without factory data
    EXPECT_EQ(k7t::FactoryImage(-1), nullptr);
    EXPECT_EQ(k7t::FactoryImage(1000), nullptr);
}

TEST_P(FactoryImageTest, IdentityBytes)
{
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Text(image, 0x3F0, 7), "OZ-K7TU");
    EXPECT_EQ(image[0x3F7], 0xAA);
    EXPECT_EQ(image[0x3F8], 1);
    // This destination byte is the only identity byte allowed to differ between tables.
    EXPECT_EQ(image[0x3F9], variant);
    EXPECT_EQ(Text(image, 0x416, 16), "REV1.1          ");
    for (int a = 0x400; a <= 0x405; ++a)
        EXPECT_EQ(image[a], 0) << std::hex << a;
}

TEST_P(FactoryImageTest, WeatherChannelsAllAppear)
{
    const std::array<const char*, 10> comments = {"162.550MHz", "162.400MHz", "162.475MHz", "162.425MHz", "162.450MHz",
                                                  "162.500MHz", "162.525MHz", "161.650MHz", "161.775MHz", "163.275MHz"};
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(Text(image, 0x49C + 10 * n, 10), comments[static_cast<std::size_t>(n)]) << n;
    EXPECT_EQ(image[0x3D4], 0);         // "ATR" of channels 0..7
    EXPECT_EQ(image[0x3D3] & 0x03, 0);  // "ATR" of channels 8, 9
}

TEST_P(FactoryImageTest, ChannelPlansOfEveryGroup)
{
    const auto plan = ExpectedPlans()[static_cast<std::size_t>(variant)];
    for (int g = USA; g <= CAN; ++g) {
        for (int row = 0; row < 256; ++row) {
            // Row row of group g.
            const std::uint8_t flags = image[g * 0x100 + row];
            const bool inUse = plan[static_cast<std::size_t>(g)].count(row) != 0;
            // Bit 0x80 clear means the row is in use.
            EXPECT_EQ((flags & 0x80) == 0, inUse) << kGroupNames[static_cast<std::size_t>(g)] << " row " << row;
            // Unused rows hold "INH" alone; no row carries the bits the radio does not use,
            // "SKIP" or "PIC".
            EXPECT_EQ(flags & 0x79, 0) << kGroupNames[static_cast<std::size_t>(g)] << " row " << row;
            if (!inUse) {
                // An unused row carries nothing but 0x80.
                EXPECT_EQ(flags, 0x80);
            }
        }
    }
}

TEST(FactoryImage, Table0InUseCounts)
{
    const std::uint8_t* image = k7t::FactoryImage(0);
    const std::array<int, 3> expected = {57, 57, 61};  // USA, INT, CAN
    for (int g = USA; g <= CAN; ++g) {
        int inUse = 0;
        for (int row = 0; row < 256; ++row)
            inUse += (image[g * 0x100 + row] & 0x80) == 0;
        EXPECT_EQ(inUse, expected[static_cast<std::size_t>(g)]) << kGroupNames[static_cast<std::size_t>(g)];
    }
}

// Simplex channels carry "SMP", duplex ones not; the DSC channel and the Canadian
// broadcast channels carry "TXNG".
TEST(FactoryImage, ChannelAttributesOfChannelsInUse)
{
    struct Case {
        int variant;
        Group group;
        const char* label;
        std::uint8_t flags;
    };
    const std::array<Case, 11> cases = {{
        {0, INT, "16", 0x02},   // simplex
        {0, INT, "01", 0x00},   // duplex public correspondence
        {0, INT, "66A", 0x02},  // the simplex twin of a duplex channel
        {0, USA, "20", 0x00},   // duplex port operations
        {0, USA, "20A", 0x02},
        {0, USA, "88A", 0x02},
        {0, CAN, "70", 0x06},   // DSC: no voice transmission
        {0, CAN, "F0", 0x06},   // "CMBS" broadcast, receive only
        {1, USA, "F18", 0x02},  // "P4 " receives and transmits on one frequency
        {1, INT, "37A", 0x02},
        {3, USA, "31", 0x02},
    }};
    for (const Case& c : cases) {
        // A single label gives a set with exactly one row.
        const int row = *Rows(c.label).begin();
        EXPECT_EQ(k7t::FactoryImage(c.variant)[c.group * 0x100 + row], c.flags)
            << "table " << c.variant << " " << kGroupNames[static_cast<std::size_t>(c.group)] << " " << c.label;
    }
}

TEST_P(FactoryImageTest, PriorityAndCallChannels)
{
    const std::array<int, 4> callRow = {18, 75, 32, 20};  // 09, 37A, 16, 10
    for (int g = 0; g < 3; ++g) {
        // In every variant and group, both 0x3D0 + g and 0x3B0 + g hold row 32, channel 16.
        EXPECT_EQ(image[0x3D0 + g], 32) << g;
        EXPECT_EQ(image[0x3B0 + g], 32) << g;
        EXPECT_EQ(image[0x3C0 + g], callRow[static_cast<std::size_t>(variant)]) << g;
    }
}

TEST_P(FactoryImageTest, ChannelComments)
{
    const auto comments = ExpectedComments()[static_cast<std::size_t>(variant)];
    for (int row = 0; row < 256; ++row) {
        const auto it = comments.find(row);
        // Rows without a comment expect ten spaces, and every comment is padded with spaces to 10
        // bytes.
        std::string expected = it != comments.end() ? it->second : "";
        expected.resize(10, ' ');
        // 256 rows of 10 bytes run from 0x500 up to 0xEFF, stopping just short of 0xF00.
        EXPECT_EQ(Text(image, 0x500 + 10 * row, 10), expected) << "row " << row;
    }
}

TEST(FactoryImage, NamedChannelCounts)
{
    // These counts track ExpectedComments: 77 is 82 less the five rows 83 and F0-F3, and variant 3
    // only replaces a comment, so it stays at 54.
    const std::array<int, 4> expected = {82, 77, 54, 54};
    for (int v = 0; v < 4; ++v) {
        int named = 0;
        for (int row = 0; row < 256; ++row)
            named += Text(k7t::FactoryImage(v), 0x500 + 10 * row, 10) != std::string(10, ' ');
        EXPECT_EQ(named, expected[static_cast<std::size_t>(v)]) << v;
    }
}

TEST_P(FactoryImageTest, FreeChannelPresets)
{
    const auto presets = ExpectedPresets(variant);
    for (int k = 0; k < 22; ++k) {
        // Records are 8 bytes each, so 22 of them run from 0x300 up to 0x3AF.
        const int base = 0x300 + 8 * k;
        const Preset& p = presets[static_cast<std::size_t>(k)];
        EXPECT_EQ(Text(image, base, 3), p.name) << k;
        // Receive words count 6250 Hz steps from 21.7 MHz, transmit words from 0.
        EXPECT_EQ((Word(image, base + 3) + 3472) * 6250, static_cast<std::int64_t>(p.rx)) << k;
        EXPECT_EQ(Word(image, base + 5) * 6250, static_cast<std::int64_t>(p.tx)) << k;
        // The eighth byte of every record is zero.
        EXPECT_EQ(image[base + 7], 0) << k;
    }
}

TEST(FactoryImage, FirstFreeChannelRecordOfTable0)
{
    // Pins table 0's first record byte for byte, in the layout the preset test reads field by
    // field.
    const std::array<std::uint8_t, 8> record = {0x32, 0x31, 0x62, 0x57, 0x78, 0x65, 0x08, 0x00};
    const std::uint8_t* image = k7t::FactoryImage(0);
    for (std::size_t i = 0; i < record.size(); ++i)
        EXPECT_EQ(image[0x300 + i], record[i]) << i;
}

// Open settings bytes hold what the program's items start with, so a fresh document
// needs no correction.
TEST_P(FactoryImageTest, SettingsReadAsStartValues)
{
    // Pairs of address and the value expected there.
    const std::array<std::pair<int, int>, 9> bytes = {{
        {0x3FB, 50},
        {0x3FE, 60},
        {0x3FC, 50},
        {0x3FD, 12},
        {0x3FF, 100},
        {0x3DE, 60},
        {0x3DF, 30},
        {0x3E5, 25},
        {0x3BD, 0},
    }};
    for (const auto& [address, value] : bytes)
        EXPECT_EQ(image[address], value) << std::hex << address;
    EXPECT_EQ(Word(image, 0x3E0), 300);
    EXPECT_EQ(image[0x3EF], 0x02);  // matches "TXPower" "1W" at 0x3D7
    EXPECT_EQ(image[0x3D7], 0);
}

// The destinations differ only in channel flags, free channels, call channels, the
// destination byte and channel comments; settings and 0xF00-0xFFF are shared.
TEST(FactoryImage, DestinationsShareEverythingElse)
{
    const auto differs = [](int a) {
        // Below 0x3B0 covers the three flag tables (0x000-0x2FF) and the preset records
        // (0x300-0x3AF); 0x3C0-0x3C2 are the call rows; 0x500-0xEFF are the channel comments.
        return a < 0x3B0 || (a >= 0x3C0 && a <= 0x3C2) || a == 0x3F9 || (a >= 0x500 && a < 0xF00);
    };
    const std::uint8_t* first = k7t::FactoryImage(0);
    for (int v = 1; v < 4; ++v) {
        const std::uint8_t* other = k7t::FactoryImage(v);
        for (int a = 0; a < k7t::kFactoryImageSize; ++a)
            if (!differs(a)) {
                EXPECT_EQ(other[a], first[a]) << "table " << v << " at " << std::hex << a;
            }
    }
}

std::string DestinationName(const testing::TestParamInfo<int>& info)
{
    // Indexed by the parameter, these names become the suffixes of the test names.
    static const std::array<const char*, 4> names = {"USA", "UK", "FRANCE", "HOLLAND"};
    return names[static_cast<std::size_t>(info.param)];
}

// Runs every TEST_P of the fixture once for each destination 0 to 3.
INSTANTIATE_TEST_SUITE_P(AllDestinations, FactoryImageTest, testing::Values(0, 1, 2, 3), DestinationName);

}  // namespace

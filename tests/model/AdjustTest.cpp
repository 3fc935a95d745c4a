// The bytes set just before a clone write.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/CEepromDataManager.h"
#include "model/CK7TAdjustDataManager.h"
#include "model/CK7TCloneManager.h"
#include "model/CK7TRadioDataManager.h"
#include "model/CModelManager.h"

namespace {

// Builds a clone manager with all four managers and calls Setup() only after they are set, since
// the image is read through clone.GetImage() afterwards. It then fills image bytes 0-0xFFF with
// 0xFF, so every byte Adjust writes stands out and every byte it skips still reads 0xFF.
class AdjustTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clone.SetEepromDataManager(std::make_unique<CK7TEepromDataManager>());
        clone.SetAdjustDataManager(std::make_unique<CK7TAdjustDataManager>());
        clone.SetRadioDataManager(std::make_unique<CK7TRadioDataManager>());
        clone.SetModelManager(std::make_unique<CModelManager>());
        clone.Setup();
        clone.GetModelManager()->GetInfo()->SetRange(0, 4);
        // Every address the tests check lies below 0x1000, the highest being 0x400.
        for (std::uint32_t a = 0; a < 0x1000; ++a)
            Image().SetByte(a, 0xFF);
    }
    CEepromImage& Image() { return *clone.GetImage(); }
    CNode* Node(std::initializer_list<std::string_view> path)
    {
        return clone.GetRadioDataManager()->GetRoot()->GetPath(path);
    }
    // Hides all ten weather channels first, so a previous call leaves nothing shown, then marks
    // only the listed ones Appear.
    void ShowWeather(const std::vector<int>& shown)
    {
        for (int n = 0; n < 10; ++n)
            Node({"WXCH", k7t::ChannelName(n), "ATR"})->SetText("Disappear");
        for (int n : shown)
            Node({"WXCH", k7t::ChannelName(n), "ATR"})->SetText("Appear");
    }
    int Adjust() { return clone.GetAdjustDataManager()->Adjust(); }

    CK7TCloneManager clone;
};

// Sets priority channels 16, 9 and 200, memory channel 37, weather 4 and 6 shown and variant 2,
// then checks every byte Adjust writes.
TEST_F(AdjustTest, WritesEveryStepFromAnImageOfOnes)
{
    Node({"CH", "USA", "PRIOCH"})->SetValue(16);
    Node({"CH", "INT", "PRIOCH"})->SetValue(9);
    Node({"CH", "CAN", "PRIOCH"})->SetValue(200);
    Node({"CH", "MEMOCH"})->SetValue(37);
    ShowWeather({4, 6});
    clone.GetModelManager()->SetVariant(2, false);

    EXPECT_EQ(Adjust(), 1);

    // Worked bytes: 0x3B3 takes 4, the lower of 4 and 6. 0x3B8 goes from 0xFF to 0xFF & ~0x0B =
    // 0xF4, and 0x3BF from 0xFF to 0xFF & ~0x20 = 0xDF. 0x3EF is 2 because the power byte is 0xFF.
    // 0x3F9 copies variant 2, and 0x3B6 is 1 because the variant is not 0.
    const std::pair<std::uint32_t, unsigned> expected[] = {
        {0x3B0, 16},  {0x3B1, 9},    {0x3B2, 200},  // USA, INT, CAN
        {0x3B3, 4},                                 // the first shown weather channel
        {0x3F0, 'O'}, {0x3F1, 'Z'},  {0x3F2, '-'},  {0x3F3, 'K'}, {0x3F4, '7'},  {0x3F5, 'T'},
        {0x3F6, 'U'}, {0x3F7, 0xAA}, {0x3F8, 1},    {0x3B7, 0},   {0x3B8, 0xF4}, {0x3BB, 0},
        {0x3BC, 0},   {0x3BD, 0},    {0x3B4, 0x20}, {0x3B5, 0},   {0x3EF, 2},  // 0x3D7 is 0xFF, not 1
        {0x3F9, 2},   {0x3B6, 1},    {0x3BF, 0xDF},
    };
    for (const auto& [address, value] : expected)
        EXPECT_EQ(Image().GetByte(address), value) << std::hex << address;
    // Nothing else.
    for (std::uint32_t a : {0x3AFu, 0x3B9u, 0x3BAu, 0x3BEu, 0x3D7u, 0x3FAu, 0x400u})
        EXPECT_EQ(Image().GetByte(a), 0xFF) << std::hex << a;
}

// The lowest shown channel is written, never the last: {0, 9} gives 0. No shown channel gives 0.
TEST_F(AdjustTest, FirstShownWeatherChannel)
{
    const std::pair<std::vector<int>, int> cases[] = {{{3}, 3},    {{}, 0},     {{9}, 9},
                                                      {{0, 9}, 0}, {{3, 7}, 3}, {{8, 9}, 8}};
    for (const auto& [shown, expected] : cases) {
        ShowWeather(shown);
        // Presets 0xEE so that a missing write, especially the 0 for an empty list, cannot pass by
        // accident.
        Image().SetByte(0x3B3, 0xEE);
        Adjust();
        EXPECT_EQ(Image().GetByte(0x3B3), expected) << "shown: " << shown.size();
    }
}

// Encode names the last shown weather channel and writes 0 at 0x3B4; the transceiver
// gets the first shown one and 0x20.
TEST_F(AdjustTest, OverridesWhatEncodeLeft)
{
    ShowWeather({2, 5});
    Node({"CH", "MEMOCH"})->SetValue(37);
    // Encode runs before Adjust, and the checks show that Adjust's bytes are the ones left
    // afterwards.
    clone.EncodeNodes();
    EXPECT_EQ(Image().GetByte(0x3B3), 5);
    EXPECT_EQ(Image().GetByte(0x3B4), 0);
    Adjust();
    EXPECT_EQ(Image().GetByte(0x3B3), 2);
    EXPECT_EQ(Image().GetByte(0x3B4), 0x20);
    EXPECT_EQ(Image().GetByte(0x3BD), 0);
}

// Power byte 1 selects 4, and every other tested value (0, 5, 0xFF) selects 2. Encoding TXPower
// "5W" then gives the same 4 as power byte 1.
TEST_F(AdjustTest, PowerSelectFollowsThePowerByte)
{
    const std::pair<unsigned, unsigned> cases[] = {{1, 4}, {0, 2}, {5, 2}, {0xFF, 2}};
    for (const auto& [power, select] : cases) {
        Image().SetByte(0x3D7, power);
        Adjust();
        EXPECT_EQ(Image().GetByte(0x3EF), select) << power;
    }
    Node({"COMMON", "EXPERT", "TXPower"})->SetText("5W");
    clone.EncodeNodes();
    Adjust();
    EXPECT_EQ(Image().GetByte(0x3EF), 4);
}

// The variant is copied to 0x3F9 as is. The flag at 0x3B6 is 0 only for variant 0 with
// UsableCH-USA 1, and 1 in every other case.
TEST_F(AdjustTest, UsaChannelFlagAndVariant)
{
    struct Case {
        int variant;
        int usableUsa;
        unsigned flag;
    };
    const Case cases[] = {{0, 1, 0}, {0, 0, 1}, {1, 1, 1}, {1, 0, 1}, {3, 1, 1}, {4, 1, 1}};
    for (const Case& c : cases) {
        clone.GetModelManager()->SetVariant(c.variant, false);
        Node({"COMMON", "EXPERT", "UsableCH-USA"})->SetValue(c.usableUsa);
        Adjust();
        EXPECT_EQ(Image().GetByte(0x3F9), c.variant);
        EXPECT_EQ(Image().GetByte(0x3B6), c.flag) << c.variant << " " << c.usableUsa;
    }
}

TEST_F(AdjustTest, ClearedBitsKeepTheOthers)
{
    // Adjust clears bits 0x0B at 0x3B8 and bit 0x20 at 0x3BF. Since 0x54 & 0x0B and 0xC3 & 0x20
    // are both 0, the second pair comes back unchanged.
    Image().SetByte(0x3B8, 0x0B);
    Image().SetByte(0x3BF, 0x20);
    Adjust();
    EXPECT_EQ(Image().GetByte(0x3B8), 0x00);
    EXPECT_EQ(Image().GetByte(0x3BF), 0x00);
    Image().SetByte(0x3B8, 0x54);
    Image().SetByte(0x3BF, 0xC3);
    Adjust();
    EXPECT_EQ(Image().GetByte(0x3B8), 0x54);
    EXPECT_EQ(Image().GetByte(0x3BF), 0xC3);
}

TEST(AdjustWithoutManagersTest, DoesNothingWithoutImageAndKeepsVariantWithoutModel)
{
    CK7TAdjustDataManager alone;
    // With no image at all, Adjust still reports 1.
    EXPECT_EQ(alone.Adjust(), 1);

    CK7TCloneManager clone;
    clone.SetEepromDataManager(std::make_unique<CK7TEepromDataManager>());
    clone.SetAdjustDataManager(std::make_unique<CK7TAdjustDataManager>());
    // No model or radio manager is set, so Adjust has no variant to write and no weather tree to
    // read.
    clone.Setup();
    CEepromImage& image = *clone.GetImage();
    image.SetByte(0x3F9, 3);
    image.SetByte(0x3B3, 0xEE);
    EXPECT_EQ(clone.GetAdjustDataManager()->Adjust(), 1);
    // Without a model the preset variant 3 stays. It is not 0, so the flag at 0x3B6 comes out 1.
    EXPECT_EQ(image.GetByte(0x3F9), 3);
    EXPECT_EQ(image.GetByte(0x3B6), 1);
    EXPECT_EQ(image.GetByte(0x3B3), 0);  // no tree: no shown channel
    EXPECT_EQ(image.GetByte(0x3F8), 1);
}

}  // namespace

/*
 * Exercises the k7t channel-editing helpers against a real radio node tree. EditTree marks the
 * first four INT channels in use and gives two of them the priority and call roles. Each test then
 * builds an editor for one group and channel, applies changed values and reads the role and flag
 * nodes back. The tests cover handing a role on, reporting no change, rejecting out-of-range
 * channels and padding names.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/CK7TRadioDataManager.h"
#include "model/CNode.h"
#include "model/K7TChannelEdits.h"

namespace {

// The radio's node tree with channels 0-3 of INT in use, channel 2 the priority and
// channel 3 the call channel.
class EditTree {
public:
    // INH 0 marks a channel in use, so channels 0-3 are in use and channels 4-255 are not.
    EditTree()
    {
        for (int n = 0; n < 256; ++n)
            Flag("INT", n, "INH")->SetValue(n < 4 ? 0 : 1);
        At({"CH", "INT", "PRIOCH"})->SetValue(2);
        At({"CH", "INT", "CALLCH"})->SetValue(3);
    }
    CNode* At(std::initializer_list<std::string_view> path) { return root.GetPath(path); }
    CNode* Flag(const char* group, int n, const char* name) { return At({"CH", group, k7t::ChannelName(n), name}); }
    int Value(std::initializer_list<std::string_view> path) { return At(path)->GetValue(); }

    CK7TRadioDataManager radio;
    // This binds to the radio's root, so it must stay declared after radio, which is constructed
    // first.
    CNode& root = *radio.GetRoot();
};

// The dialog never lets the person uncheck the role the channel holds (the box is
// disabled); the editor still hands a given-up role to the first channel in use.
TEST(ChannelEditsTest, AGivenUpRoleGoesToTheFirstChannelInUse)
{
    EditTree tree;
    // Channel 0 leaves use, so the first channel in use becomes 1 rather than 0.
    tree.Flag("INT", 0, "INH")->SetValue(1);
    // Group 0 is INT here, as the PRIOCH and CALLCH reads below show.
    k7t::MemoryChannelEditor editor(&tree.root, 0, 2);
    ASSERT_TRUE(editor.IsValid());
    EXPECT_TRUE(editor.Initial().priority);
    EXPECT_FALSE(editor.EnablingFor(editor.Initial()).priority);
    auto values = editor.Initial();
    values.priority = false;
    EXPECT_TRUE(editor.Apply(values));
    // Channel 2 gave up priority, and channel 1, the lowest with INH 0, takes it. The call role on
    // 3 is untouched.
    EXPECT_EQ(tree.Value({"CH", "INT", "PRIOCH"}), 1);
    EXPECT_EQ(tree.Value({"CH", "INT", "CALLCH"}), 3);
}

TEST(ChannelEditsTest, NoChannelInUseLeavesTheRoleAtZero)
{
    EditTree tree;
    k7t::MemoryChannelEditor editor(&tree.root, 0, 3);
    auto values = editor.Initial();
    // Every channel leaves use after Initial() was taken, so the given-up call role finds no
    // channel and falls back to 0.
    for (int n = 0; n < 256; ++n)
        tree.Flag("INT", n, "INH")->SetValue(1);
    values.inhibit = true;
    values.call = false;
    EXPECT_TRUE(editor.Apply(values));
    EXPECT_EQ(tree.Value({"CH", "INT", "CALLCH"}), 0);
}

TEST(ChannelEditsTest, UnchangedRolesReportNoChange)
{
    EditTree tree;
    k7t::MemoryChannelEditor editor(&tree.root, 0, 1);
    auto values = editor.Initial();
    // Only the PIC flag changes. Apply returns false because no role moved, yet it still writes
    // the flag of INT channel 1 and leaves USA channel 1 at 0.
    values.poc = !values.poc;
    EXPECT_FALSE(editor.Apply(values));
    EXPECT_EQ(tree.Value({"CH", "INT", "PRIOCH"}), 2);
    EXPECT_EQ(tree.Value({"CH", "INT", "CALLCH"}), 3);
    EXPECT_EQ(tree.Flag("INT", 1, "PIC")->GetValue(), values.poc ? 1 : 0);
    EXPECT_EQ(tree.Flag("USA", 1, "PIC")->GetValue(), 0);
}

TEST(ChannelEditsTest, OutOfRangeChannelsEditNothing)
{
    EditTree tree;
    // Groups -1 and 3 and channels -1 and 256 lie outside 0-2 and 0-255, so the editor, Apply and
    // the toggle check all refuse.
    for (auto [group, channel] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 256}}) {
        k7t::MemoryChannelEditor editor(&tree.root, group, channel);
        EXPECT_FALSE(editor.IsValid());
        EXPECT_FALSE(editor.Apply({}));
        EXPECT_FALSE(k7t::IsToggleEnabled(&tree.root, group, channel, 4, k7t::ChannelToggle::ScanTag));
    }
    // Free channel 22, weather channel 10 and weather index -1 are likewise rejected.
    EXPECT_FALSE(k7t::FreeChannelEditor(&tree.root, 22).IsValid());
    EXPECT_FALSE(k7t::WeatherChannelEditor(&tree.root, 10).IsValid());
    EXPECT_FALSE(k7t::ToggleWeatherAppear(&tree.root, -1));
}

TEST(ChannelEditsTest, PaddedToCutsAndFills)
{
    // Shorter text is filled with trailing spaces, longer text is cut to the length, and empty
    // text becomes all spaces.
    EXPECT_EQ(k7t::PaddedTo("ABC", 10), "ABC       ");
    EXPECT_EQ(k7t::PaddedTo("ABCDEFGHIJKL", 10), "ABCDEFGHIJ");
    EXPECT_EQ(k7t::PaddedTo("", 3), "   ");
}

}  // namespace

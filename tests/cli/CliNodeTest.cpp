// Nodes from the command line as people name them: channels by their list labels,
// paths, groups printed as assignments, and set refusing what a node would not store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRunner.h"

namespace {

using k7t::test::CliRun;
using k7t::test::CliSandbox;

// Each test gets a sandbox with a fresh radio.zcf, which File names by its full path.
class CliNodeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(box.Run({"new", "-o", "radio.zcf"}).status, 0); }

    std::string File() const { return box.Path("radio.zcf").string(); }

    CliSandbox box;
};

TEST_F(CliNodeTest, ChannelsByListLabelAreTheRowsTheyLabel)
{
    // Each case sets a node through its list label and reads it back through the row name as well.
    // In these cases CHCOMMENT.16 is row CH32 and 16A is CH33, and WX1, WX10, F1 and F22 map to
    // rows CH0, CH9, CH0 and CH21, so the weather and free labels count from one while the rows
    // count from zero.
    const struct {
        std::string label;  // set through this
        std::string row;    // read back through this
        std::string text;
        std::string shown;  // as get prints it
    } cases[] = {
        {"CHCOMMENT.16", "CHCOMMENT.CH32", "HARBOR", "HARBOR    "},
        {"CHCOMMENT.08", "CHCOMMENT.CH16", "FUEL", "FUEL      "},
        {"CHCOMMENT.16A", "CHCOMMENT.CH33", "BRIDGE", "BRIDGE    "},
        {"CH.USA.16.SKIP", "CH.USA.CH32.SKIP", "ON", "ON"},
        {"ch.int.16a.txng", "CH.INT.CH33.TXNG", "on", "ON"},
        {"CH.CAN.F1.SKIP", "CH.CAN.CH234.SKIP", "ON", "ON"},
        {"WXCH.WX1.ATR", "WXCH.CH0.ATR", "disappear", "Disappear"},
        {"WXCH.WX10.COMMENT", "WXCH.CH9.COMMENT", "NOAA 10", "NOAA 10   "},
        {"FREECH.F1.RXFREQ", "FREECH.CH0.RXFREQ", "156.8", "156.80000"},
        {"FREECH.F22.NAME", "FREECH.CH21.NAME", "L2A", "L2A"},
    };
    for (const auto& c : cases) {
        const CliRun set = box.Run({"set", File(), c.label + "=" + c.text});
        // ASSERT ends the test at the first failed set, because every later check reads what the
        // sets stored.
        ASSERT_EQ(set.status, 0) << c.label << ": " << set.err;
        // Asking for the row and the label together must print the same text twice, once per path,
        // in the order asked.
        const CliRun get = box.Run({"get", File(), c.row, c.label});
        EXPECT_EQ(get.status, 0) << get.err;
        EXPECT_EQ(get.out, c.shown + "\n" + c.shown + "\n") << c.label;
    }
    // The row forms keep working, and every group prints its channels as labelled.
    EXPECT_EQ(box.Run({"get", File(), "CH.USA.CH32"}).out,
              "CH.USA.16.INH=OFF\nCH.USA.16.SKIP=ON\nCH.USA.16.PIC=OFF\nCH.USA.16.TXNG=OFF\nCH.USA.16.SMP=ON\n");
    // The list dump takes channel labels such as 16 and F1 too, not only row names.
    const CliRun dump = box.Run({"dump", File(), "--list", "USA", "16", "F1"});
    EXPECT_EQ(dump.status, 0) << dump.err;
    const std::string lines = dump.out;
    // The first line is the tab-separated column header.
    EXPECT_EQ(lines.substr(0, lines.find('\n')), "CH\tCH ATR\tTAG\tTXINH\tPOC\tDUP\tCOMMENT");
    // The channel column holds the label padded with spaces: " 16 ".
    EXPECT_NE(lines.find("\n 16 \t"), std::string::npos) << lines;
    EXPECT_NE(lines.find("HARBOR"), std::string::npos) << lines;

    // Each of these names lies just past the end of its list, and WX0 just below the first weather
    // label. Each one has to be refused with 66 and a "no such" message.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"get", File(), "CH.USA.117"},
                                                 {"get", File(), "WXCH.WX11"},
                                                 {"get", File(), "FREECH.F23.NAME"},
                                                 {"dump", File(), "--list", "WX", "WX0"}}) {
        const CliRun run = box.Run(args);
        EXPECT_EQ(run.status, 66) << args[2];
        EXPECT_NE(run.err.find("no such"), std::string::npos) << run.err;
    }
}

TEST_F(CliNodeTest, PathsListWhatCanBeSet)
{
    // Without a file, each line holds three tab fields: the path, its kind and what it accepts.
    const CliRun wx = box.Run({"paths", "WXCH.WX10"});
    EXPECT_EQ(wx.status, 0) << wx.err;
    EXPECT_EQ(wx.out,
              "WXCH.WX10.COMMENT\ttext\tup to 10 characters: space * + - . / 0-9 = A-Z a-u w-z (v>V)\n"
              "WXCH.WX10.ATR\tchoice\tAppear|Disappear\n");

    // With a file, the current texts.
    const CliRun channel = box.Run({"paths", File(), "ch.usa.16a"});
    EXPECT_EQ(channel.status, 0) << channel.err;
    // With a file, a fourth field holds the current text. The lowercase "ch.usa.16a" is printed in
    // canonical case, and a new file has INH ON for this channel.
    EXPECT_EQ(channel.out,
              "CH.USA.16A.INH\tchoice\tOFF|ON\tON\nCH.USA.16A.SKIP\tchoice\tOFF|ON\tOFF\n"
              "CH.USA.16A.PIC\tchoice\tOFF|ON\tOFF\nCH.USA.16A.TXNG\tchoice\tOFF|ON\tOFF\n"
              "CH.USA.16A.SMP\tchoice\tOFF|ON\tOFF\n");

    // With only a file, every settable node of the image is listed.
    const CliRun file = box.Run({"paths", File()});
    EXPECT_NE(file.out.find("FREECH.F1.RXFREQ\tfrequency\t100.00000..199.99000 MHz in steps of 6.25 kHz\t"),
              std::string::npos);
    EXPECT_NE(file.out.find("MakerReserved.TOTTimer\tnumber\t0..600\t300\n"), std::string::npos);
    EXPECT_NE(file.out.find("ATIS.IDCode\tdigits\t10 digits 0-9\t"), std::string::npos);
    // Nodes that no file keeps are nothing to set.
    EXPECT_EQ(file.out.find("PLL-TX1-Vout"), std::string::npos);
    EXPECT_EQ(file.out.find("MEMOCH"), std::string::npos);

    // An unknown path gives 66; a named file that does not exist gives 65.
    EXPECT_EQ(box.Run({"paths", "NOPE"}).status, 66);
    EXPECT_EQ(box.Run({"paths", "missing.zcf"}).status, 65);
}

// A group as get prints it is what set takes back.
TEST_F(CliNodeTest, GroupsPrintAsAssignmentsThatSetTakesBack)
{
    // Sets nodes from three groups at once, using both the text form "=" and the value form ":=".
    ASSERT_EQ(box.Run({"set", File(), "WXCH.WX2.ATR=Disappear", "WXCH.WX3.COMMENT=CHANNEL 3", "FREECH.F5.TXFREQ=157.2",
                       "FREECH.F5.RXFREQ=157.2", "MakerReserved.TOTTimer:=600"})
                  .status,
              0);
    const CliRun groups = box.Run({"get", File(), "WXCH", "FREECH.F5", "MakerReserved"});
    ASSERT_EQ(groups.status, 0) << groups.err;
    // The comment is padded to ten characters, so its line ends with a space before the newline.
    EXPECT_NE(groups.out.find("WXCH.WX3.COMMENT=CHANNEL 3 \n"), std::string::npos) << groups.out;
    EXPECT_NE(groups.out.find("FREECH.F5.RXFREQ=157.20000\n"), std::string::npos) << groups.out;
    EXPECT_NE(groups.out.find("MakerReserved.TOTTimer=600\n"), std::string::npos) << groups.out;
    // The saved list starts with a comment line, which set --from has to skip.
    CliSandbox::WriteFile(box.Path("settings.txt"), "# saved\n" + groups.out);

    ASSERT_EQ(box.Run({"new", "-o", "other.zcf"}).status, 0);
    const CliRun set = box.Run({"set", "other.zcf", "--from", "settings.txt"});
    ASSERT_EQ(set.status, 0) << set.err;
    // After the round trip, the second file must print exactly what the first printed.
    EXPECT_EQ(box.Run({"get", "other.zcf", "WXCH", "FREECH.F5", "MakerReserved"}).out, groups.out);
    // From standard input too.
    const CliRun piped = box.Run({"set", "other.zcf", "--from", "-"}, "WXCH.WX4.ATR=Disappear\n");
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(box.Run({"get", "other.zcf", "WXCH.WX4.ATR"}).out, "Disappear\n");
}

TEST_F(CliNodeTest, SetRefusesWhatTheNodeWouldNotStoreAsGiven)
{
    const struct {
        std::string assignment;
        bool correctable;    // --accept-corrections stores a near value
        std::string stored;  // get's text after --accept-corrections
        std::string why;     // in the message
    } cases[] = {
        {"CH.USA.CH136.SKIP=yes", false, "", "not one of OFF|ON"},
        {"WXCH.CH9.ATR=Hide", false, "", "not one of Appear|Disappear"},
        {"FREECH.CH4.RXFREQ=abc", false, "", "not a frequency in MHz"},
        {"FREECH.CH4.RXFREQ=200", false, "", "outside 100.00000..199.99000 MHz"},
        {"FREECH.CH4.RXFREQ=156,8", false, "", "not a frequency in MHz"},
        {"FREECH.CH4.RXFREQ=156.8124", true, "156.80625", "off the 6.25 kHz raster"},
        {"CHCOMMENT.16=HARBORMASTER", true, "HARBORMAST", "longer than 10 characters"},
        {"CHCOMMENT.16=NO,1", true, "NO 1      ", "',' shows as a space"},
        {"FREECH.F1.NAME=MARINA", true, " A ", "longer than 3 characters"},
        {"COMMON.EXPERT.PSave-StartTimer1:=5", true, "20", "outside 20..255"},
        {"COMMON.NORMAL.ScramCode:=300", false, "", "outside 0..255"},
        {"ATIS.IDCode=12345", false, "", "not 10 digits"},
        {"CHCOMMENT.16:=4", false, "", "takes text"},
        {"CH.MEMOCH:=5", false, "", "does not keep"},
        {"CH.USA.16=ON", false, "", "group"},
    };
    for (const auto& c : cases) {
        const std::string before = CliSandbox::ReadFile(File());
        // A valid assignment comes before each bad one, and the file must stay byte for byte the
        // same, so a single refused value stops the whole set.
        const CliRun refused = box.Run({"set", File(), "CHCOMMENT.5=FINE", c.assignment});
        EXPECT_EQ(refused.status, 65) << c.assignment;
        EXPECT_NE(refused.err.find(c.assignment + ": "), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find(c.why), std::string::npos) << c.assignment << ": " << refused.err;
        EXPECT_NE(refused.err.find("nothing was written"), std::string::npos) << refused.err;
        EXPECT_EQ(CliSandbox::ReadFile(File()), before) << c.assignment;

        // The same assignment again with --accept-corrections: correctable cases store the stored
        // text, and the others are still refused with 65.
        const CliRun accepted = box.Run({"set", File(), c.assignment, "--accept-corrections"});
        // The node path is everything before the first ':' or '=', so
        // "COMMON.EXPERT.PSave-StartTimer1:=5" gives "COMMON.EXPERT.PSave-StartTimer1".
        const std::string path = c.assignment.substr(0, c.assignment.find_first_of(":="));
        if (c.correctable) {
            EXPECT_EQ(accepted.status, 0) << c.assignment << ": " << accepted.err;
            EXPECT_NE(accepted.err.find("corrected: " + c.assignment + " stored as '" + c.stored + "'"),
                      std::string::npos)
                << accepted.err;
            EXPECT_EQ(box.Run({"get", File(), path}).out, c.stored + "\n") << c.assignment;
        } else {
            EXPECT_EQ(accepted.status, 65) << c.assignment;
            EXPECT_EQ(CliSandbox::ReadFile(File()), before) << c.assignment;
        }
    }
}

TEST_F(CliNodeTest, LabelsInAnyCaseAndPaddedCommentsAreStoredAsGiven)
{
    // A lowercase path and lowercase choices ("on", "5w") are accepted and stored in canonical
    // case, with nothing printed on standard error.
    const CliRun set =
        box.Run({"set", File(), "ch.usa.ch136.skip=on", "COMMON.EXPERT.TXPower=5w", "CHCOMMENT.16=SHIP"});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.err, "");
    EXPECT_EQ(box.Run({"get", File(), "CH.USA.CH136.SKIP", "COMMON.EXPERT.TXPower", "CHCOMMENT.16"}).out,
              "ON\n5W\nSHIP      \n");
    // The comment's 10 bytes in the file: the text and six spaces, as the desktop's
    // Edit CH dialog stores it (channel 16 is row 32, its comment at 0x500 + 320).
    const std::string text = CliSandbox::ReadFile(File());
    // The data line for address 0640 holding 10 bytes: the "\r\n" ahead of it makes sure the match
    // is the start of a line.
    const auto line = text.find("\r\n064010");
    ASSERT_NE(line, std::string::npos);
    // Skipping "\r\n", the address 0640 and the count 10 (eight characters in all) reaches the
    // data, where 20 hex digits make 10 bytes: 53 48 49 50 spell SHIP and six 20s are the spaces.
    EXPECT_EQ(text.substr(line + 8, 20), "53484950202020202020");
}

TEST_F(CliNodeTest, OneFrequencyOfASimplexFreeChannelWarnsOfTheSplit)
{
    // Starts from a simplex channel: receive and transmit both at 157.
    ASSERT_EQ(box.Run({"set", File(), "FREECH.F3.RXFREQ=157", "FREECH.F3.TXFREQ=157"}).status, 0);
    // Changing only the transmit side makes the channel split, so a warning is printed but the set
    // still succeeds.
    const CliRun one = box.Run({"set", File(), "FREECH.F3.TXFREQ=157.5"});
    EXPECT_EQ(one.status, 0) << one.err;
    EXPECT_NE(one.err.find("FREECH.F3 receives on 157.00000 and transmits on 157.50000"), std::string::npos) << one.err;
    EXPECT_NE(one.err.find("split (duplex)"), std::string::npos) << one.err;
    // Both together, or a channel that already was split: nothing to warn of.
    EXPECT_EQ(box.Run({"set", File(), "FREECH.F3.TXFREQ=157.6"}).err, "");
    // On F4 both frequencies are given in one set, so the split is meant and nothing is printed.
    EXPECT_EQ(box.Run({"set", File(), "FREECH.F4.RXFREQ=157", "FREECH.F4.TXFREQ=157.1"}).err, "");
}

// The file is the judge of set: a value in the node's range that the image cannot hold
// (a two-bit field given 5) would come back as another, and is refused with or without
// --accept-corrections; what the bits do hold is stored.
TEST_F(CliNodeTest, SetRefusesWhatTheFileWouldNotGiveBack)
{
    const std::string before = CliSandbox::ReadFile(File());
    for (const std::string& flag : {std::string(), std::string("--accept-corrections")}) {
        // 5 is inside the node's 0..255 range but too large for two bits; the valid CHCOMMENT.5
        // before it must not be written either.
        std::vector<std::string> args = {"set", File(), "CHCOMMENT.5=FINE", "COMMON.NORMAL.LCD_Symbol_USA:=5"};
        if (!flag.empty())
            args.push_back(flag);
        const CliRun run = box.Run(args);
        EXPECT_EQ(run.status, 65) << flag << ": " << run.err;
        EXPECT_NE(run.err.find("COMMON.NORMAL.LCD_Symbol_USA:=5: the clone data file cannot keep 5"), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("read back as 'Disappear'; it takes Appear|Disappear|ATIS"), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("nothing was written"), std::string::npos) << run.err;
        EXPECT_EQ(CliSandbox::ReadFile(File()), before);
    }
    // 2 and 3 fit in the two bits, and get --value prints each back as the number given, its last
    // character here.
    for (const std::string kept : {"COMMON.NORMAL.LCD_Symbol_USA:=2", "COMMON.NORMAL.LCD_Symbol_USA:=3"}) {
        const CliRun run = box.Run({"set", File(), kept});
        EXPECT_EQ(run.status, 0) << kept << ": " << run.err;
        EXPECT_EQ(box.Run({"get", File(), "COMMON.NORMAL.LCD_Symbol_USA", "--value"}).out,
                  kept.substr(kept.size() - 1) + "\n");
    }
}

}  // namespace

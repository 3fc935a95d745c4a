// Path patterns on the command line: "*" and runs of channels in get, set, paths and
// --from lists, each matched node then taken as if its assignment had been typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace {

using k7t::test::CliRun;
using k7t::test::CliSandbox;

// The first `n` lines of a text, each with its line end.
std::string Head(const std::string& text, int n)
{
    std::size_t end = 0;
    for (int i = 0; i < n && end != std::string::npos; ++i)
        end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

class CliPatternTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(box.Run({"new", "-o", "radio.zcf"}).status, 0); }

    std::string File() const { return box.Path("radio.zcf").string(); }

    CliSandbox box;
};

TEST_F(CliPatternTest, SetCoversEveryMatchedNodeAndGetPrintsThemWithTheirPaths)
{
    const std::string untouched = box.Run({"get", File(), "CH.USA.PRIOCH", "CH.USA.CALLCH", "CH.INT.00.SKIP"}).out;
    const CliRun set = box.Run({"set", File(), "CH.USA.*.SKIP=ON", "CH.USA.60..88.SKIP=OFF", "CHCOMMENT.16=HARBOR",
                                "CHCOMMENT.*=", "FREECH.F1..F3.NAME=L2A"});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.err, "");

    // The run is 60, 60A, ... 88 in list order: its neighbours keep the star's value.
    EXPECT_EQ(box.Run({"get", File(), "CH.USA.59A..60A.SKIP", "CH.USA.88..89.SKIP"}).out,
              "CH.USA.59A.SKIP=ON\nCH.USA.60.SKIP=OFF\nCH.USA.60A.SKIP=OFF\n"
              "CH.USA.88.SKIP=OFF\nCH.USA.88A.SKIP=ON\nCH.USA.89.SKIP=ON\n");
    EXPECT_EQ(box.Run({"get", File(), "CH.USA.00.SKIP", "CH.USA.F22.SKIP"}).out, "ON\nON\n");
    // The star passed over the priority and call channels, which have no SKIP.
    EXPECT_EQ(box.Run({"get", File(), "CH.USA.PRIOCH", "CH.USA.CALLCH", "CH.INT.00.SKIP"}).out, untouched);
    // The comment set before the star was emptied by it, as CHCOMMENT.16= would have.
    EXPECT_EQ(box.Run({"get", File(), "CHCOMMENT.16"}).out, "          \n");
    const std::string names = box.Run({"get", File(), "FREECH.*.NAME"}).out;
    EXPECT_EQ(Head(names, 3), "FREECH.F1.NAME=L2A\nFREECH.F2.NAME=L2A\nFREECH.F3.NAME=L2A\n");
    EXPECT_NE(names.find("FREECH.F22.NAME="), std::string::npos) << names;
    EXPECT_EQ(names.find("FREECH.F4.NAME=L2A"), std::string::npos) << names;

    // A pattern among plain paths, and --value: the lines that set takes back.
    const CliRun values = box.Run({"get", File(), "CH.USA.16.SKIP", "WXCH.WX9..WX10.ATR", "--value"});
    ASSERT_EQ(values.status, 0) << values.err;
    const std::string atr9 = box.Run({"get", File(), "--value", "WXCH.WX9.ATR"}).out;
    const std::string atr10 = box.Run({"get", File(), "--value", "WXCH.WX10.ATR"}).out;
    EXPECT_EQ(values.out, "1\nWXCH.WX9.ATR:=" + atr9 + "WXCH.WX10.ATR:=" + atr10);
    // A pattern over groups prints what each group holds.
    EXPECT_EQ(box.Run({"get", File(), "FREECH.F2..F3"}).out, box.Run({"get", File(), "FREECH.F2", "FREECH.F3"}).out);
}

// One node that refuses its value refuses the whole command: every refusal is listed,
// each as the assignment one would have typed, and nothing is saved.
TEST_F(CliPatternTest, ARefusedNodeRefusesTheWholeCommand)
{
    const std::string before = CliSandbox::ReadFile(File());
    // ON is a label of the switches, and a fine clone comment, but no value of the rest.
    const CliRun run = box.Run({"set", File(), "CHCOMMENT.5=FINE", "COMMON.NORMAL.*=ON"});
    EXPECT_EQ(run.status, 65);
    for (const char* refused :
         {"ScanFunction", "LCD_Symbol_USA", "LCD_Symbol_INT", "LCD_Symbol_CAN", "ScramUnit", "ScramCode"})
        EXPECT_NE(run.err.find("COMMON.NORMAL." + std::string(refused) + "=ON (from COMMON.NORMAL.*=ON): "),
                  std::string::npos)
            << refused << ": " << run.err;
    for (const char* taken : {"Beep", "PowerSave", "CloneComment"})
        EXPECT_EQ(run.err.find("COMMON.NORMAL." + std::string(taken) + "="), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing was written"), std::string::npos) << run.err;
    EXPECT_EQ(CliSandbox::ReadFile(File()), before);

    // A list's line is named in each refusal that its pattern led to.
    const std::string list = box.Path("list.txt").string();
    CliSandbox::WriteFile(list, "CH.INT.*.TXNG=ON\nCH.USA.1..2.SKIP=MAYBE\n");
    const CliRun listed = box.Run({"set", File(), "--from", list});
    EXPECT_EQ(listed.status, 65);
    for (const char* channel : {"01", "01A", "02"})
        EXPECT_NE(listed.err.find("CH.USA." + std::string(channel) + ".SKIP=MAYBE (from " + list +
                                  ": line 2: CH.USA.1..2.SKIP=MAYBE): 'MAYBE' is not one of OFF|ON"),
                  std::string::npos)
            << listed.err;
    EXPECT_EQ(listed.err.find("CH.USA.02A"), std::string::npos) << listed.err;
    EXPECT_EQ(CliSandbox::ReadFile(File()), before);
}

TEST_F(CliPatternTest, ListsTakePatternsAsArgumentsDo)
{
    CliSandbox::WriteFile(box.Path("list.txt"),
                          "# inhibit the international group's transmitting\n"
                          "CH.INT.*.TXNG=ON\n"
                          "FREECH.F1..F2.RXFREQ=156.8\n"
                          "FREECH.F1..F2.TXFREQ=156.8\n");
    const std::string usa = box.Run({"get", File(), "CH.USA.00.TXNG"}).out;
    const CliRun set = box.Run({"set", File(), "--from", box.Path("list.txt").string(), "WXCH.*.ATR=Appear"});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(box.Run({"get", File(), "CH.INT.00.TXNG", "CH.INT.F22.TXNG", "CH.USA.00.TXNG"}).out, "ON\nON\n" + usa);
    EXPECT_EQ(Head(box.Run({"get", File(), "FREECH.F1..F3.RXFREQ"}).out, 2),
              "FREECH.F1.RXFREQ=156.80000\nFREECH.F2.RXFREQ=156.80000\n");
    const CliRun weather = box.Run({"get", File(), "WXCH.*.ATR"});
    EXPECT_EQ(weather.out.find("Disappear"), std::string::npos) << weather.out;

    // What get prints for a pattern goes back through a list unchanged.
    CliSandbox::WriteFile(box.Path("back.txt"), box.Run({"get", File(), "CH.INT.*.TXNG"}).out);
    ASSERT_EQ(box.Run({"new", "-o", "other.zcf"}).status, 0);
    ASSERT_EQ(box.Run({"set", "other.zcf", "--from", box.Path("back.txt").string()}).status, 0);
    EXPECT_EQ(box.Run({"get", "other.zcf", "CH.INT.*.TXNG"}).out, box.Run({"get", File(), "CH.INT.*.TXNG"}).out);
}

TEST_F(CliPatternTest, PathsListWhatAPatternCovers)
{
    const CliRun run = box.Run({"paths", "CH.USA.16..16A.SKIP"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "CH.USA.16.SKIP\tchoice\tOFF|ON\nCH.USA.16A.SKIP\tchoice\tOFF|ON\n");
    // Nodes that no file keeps stay out, as they do below a group.
    const CliRun expert = box.Run({"paths", File(), "COMMON.*"});
    EXPECT_EQ(expert.status, 0) << expert.err;
    EXPECT_EQ(expert.out, box.Run({"paths", File(), "COMMON"}).out);
    const std::string weather = box.Run({"paths", File(), "WXCH.*.ATR"}).out;
    EXPECT_EQ(std::count(weather.begin(), weather.end(), '\n'), 10) << weather;
    EXPECT_NE(weather.find("\nWXCH.WX10.ATR\tchoice\tAppear|Disappear\t"), std::string::npos) << weather;
}

// A pattern that matches nothing is an unknown node: status 66, the reason, nothing saved.
TEST_F(CliPatternTest, APatternThatMatchesNothingIsNoSuchNode)
{
    const std::string before = CliSandbox::ReadFile(File());
    const struct {
        std::vector<std::string> args;  // the last one names nothing
        std::string pattern;
        std::string why;
    } cases[] = {
        {{"set", File(), "CHCOMMENT.5=FINE", "CH.USA.88..60.SKIP=ON"}, "CH.USA.88..60.SKIP", "88 comes after 60"},
        {{"set", File(), "CH.USA.60..117.SKIP=ON"}, "CH.USA.60..117.SKIP", "no '117'"},
        {{"set", File(), "CH.USA.*.SKIPP=ON"}, "CH.USA.*.SKIPP", "nothing below CH.USA.* matches 'SKIPP'"},
        {{"get", File(), "WXCH.WX1.ATR", "WXCH.WX0..WX2.ATR"}, "WXCH.WX0..WX2.ATR", "no 'WX0'"},
        {{"get", File(), "COMMON.NORMAL.Beep..ScanTimer"}, "COMMON.NORMAL.Beep..ScanTimer", "no run of channels"},
        {{"paths", "FREECH.F5..F1"}, "FREECH.F5..F1", "F5 comes after F1"},
    };
    for (const auto& c : cases) {
        const CliRun run = box.Run(c.args);
        EXPECT_EQ(run.status, 66) << c.pattern;
        EXPECT_EQ(run.out, "") << c.pattern;
        EXPECT_NE(run.err.find("no such node: " + c.pattern + " ("), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
    }
    EXPECT_EQ(CliSandbox::ReadFile(File()), before);
}

}  // namespace

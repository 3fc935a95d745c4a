// Two sets of data compared as their users know them: one edit of each kind gives the
// line that names it, and nothing else.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/CK7TDoc.h"
#include "model/CEepromImage.h"
#include "model/CK7TModelManager.h"
#include "model/CModelManager.h"
#include "model/CNode.h"
#include "model/K7TCompare.h"

namespace {

class Radio {
public:
    Radio() : doc(nullptr, nullptr) { doc.OnNewDocument(); }
    CNode* At(std::initializer_list<std::string_view> path) const { return doc.GetRoot()->GetPath(path); }
    CCloneManager& Manager() const { return *doc.GetCloneManager(); }

    CK7TDoc doc;
};

std::vector<std::string> Lines(const Radio& a, const Radio& b, bool bytes = false)
{
    std::vector<k7t::Difference> all = k7t::CompareLists(a.doc.GetRoot(), b.doc.GetRoot());
    for (const auto& d : k7t::CompareSettings(a.doc.GetRoot(), b.doc.GetRoot()))
        all.push_back(d);
    if (bytes)
        for (const auto& d : k7t::CompareBytes(a.Manager(), b.Manager()))
            all.push_back(d);
    std::vector<std::string> lines;
    for (const auto& d : all)
        lines.push_back(k7t::FormatDifference(d));
    return lines;
}

TEST(CompareTest, EqualDataHasNoDifference)
{
    Radio a;
    Radio b;
    EXPECT_TRUE(Lines(a, b, true).empty());
}

TEST(CompareTest, EachSingleEditGivesItsLines)
{
    struct Case {
        std::function<void(Radio&)> edit;
        std::vector<std::string> lines;
    };
    // In the factory USA data 16 is the priority channel and in use, 16A inhibited,
    // 09 the call channel.
    const std::vector<Case> cases = {
        {[](Radio& r) {
             r.At({"CH", "USA", "CH32", "SKIP"})->SetValue(1);
         },
         {"USA 16  TAG: TAG -> (none)"}},
        {[](Radio& r) {
             r.At({"CH", "INT", "CH32", "TXNG"})->SetValue(1);
         },
         {"INT 16  TXINH: (none) -> INH"}},
        {[](Radio& r) {
             r.At({"CH", "CAN", "CH32", "PIC"})->SetValue(1);
         },
         {"CAN 16  POC: (none) -> POC"}},
        {[](Radio& r) {
             r.At({"CH", "USA", "CH40", "SMP"})->SetValue(1);
         },
         {"USA 20  DUP: DUP -> (none)"}},
        {[](Radio& r) {
             r.At({"CH", "USA", "CH32", "INH"})->SetValue(1);
         },
         {"USA 16  CH Inhibit: OFF -> ON"}},
        // Behind an inhibited channel's "---" a change still shows.
        {[](Radio& r) {
             r.At({"CH", "USA", "CH33", "SKIP"})->SetValue(1);
         },
         {"USA 16A  TAG: TAG -> (none)"}},
        // A free channel row's own duplex flag shows nowhere in the lists.
        {[](Radio& r) {
             r.At({"CH", "USA", "CH236", "SMP"})->SetValue(1);
         },
         {"USA F3  SMP: OFF -> ON"}},
        {[](Radio& r) {
             r.At({"CH", "USA", "PRIOCH"})->SetValue(40);
         },
         {"USA 16  CH ATR: P -> (none)", "USA 20  CH ATR: (none) -> P"}},
        {[](Radio& r) {
             r.At({"CH", "USA", "CALLCH"})->SetValue(32);
         },
         {"USA 09  CH ATR: C -> (none)", "USA 16  CH ATR: P -> P C"}},
        {[](Radio& r) {
             r.At({"CHCOMMENT", "CH32"})->SetText("HAIL");
         },
         {"INT/USA/CAN 16  COMMENT: CALLING -> HAIL"}},
        // Padding that the lists do not show is shown quoted.
        {[](Radio& r) {
             r.At({"CHCOMMENT", "CH32"})->SetText("CALLING");
         },
         {"INT/USA/CAN 16  COMMENT: \"CALLING   \" -> \"CALLING\""}},
        {[](Radio& r) {
             r.At({"FREECH", "CH2", "NAME"})->SetText("C9 ");
         },
         {"F3  CH: 28b -> C9"}},
        {[](Radio& r) {
             r.At({"FREECH", "CH2", "RXFREQ"})->SetText("157.0");
         },
         {"F3  RX Freq: 162.00000 -> 157.00000"}},
        {[](Radio& r) {
             r.At({"FREECH", "CH2", "TXFREQ"})->SetText("157.0");
         },
         {"F3  TX Freq: 162.00000 -> 157.00000"}},
        {[](Radio& r) {
             r.At({"WXCH", "CH1", "ATR"})->SetValue(1);
         },
         {"WX2  CH ATR: Appear -> Disappear"}},
        {[](Radio& r) {
             r.At({"WXCH", "CH1", "COMMENT"})->SetText("HOME");
         },
         {"WX2  Comment: 162.400MHz -> HOME"}},
        {[](Radio& r) {
             r.At({"COMMON", "NORMAL", "Beep"})->SetValue(1);
         },
         {"COMMON.NORMAL.Beep: OFF -> ON"}},
        {[](Radio& r) {
             r.At({"MakerReserved", "TOTTimer"})->SetValue(600);
         },
         {"MakerReserved.TOTTimer: 300 -> 600"}},
    };
    for (const Case& c : cases) {
        Radio a;
        Radio b;
        c.edit(b);
        EXPECT_EQ(Lines(a, b), c.lines);
    }
}

TEST(CompareTest, BytesThatNoNodeShows)
{
    Radio a;
    Radio b;
    CEepromImage& image = *b.Manager().GetImage();
    // The transceiver's adjustment block, which no node covers.
    image.SetByte(0xF00, image.GetByte(0xF00) ^ 0x5A);
    image.SetByte(0xF01, image.GetByte(0xF01) ^ 0x01);
    // A covered byte stored otherwise for the same value: any non-zero power byte is 5 W.
    a.Manager().GetImage()->SetByte(0x3D7, 1);
    image.SetByte(0x3D7, 5);
    a.Manager().DecodeNodes();
    b.Manager().DecodeNodes();
    EXPECT_TRUE(Lines(a, b).empty());
    const auto lines = Lines(a, b, true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "0x03D7  stored otherwise than its channel or setting shows: 01 -> 05");
    // A normal write does not send the adjustment block: a difference there is none the
    // user's data makes.
    EXPECT_EQ(lines[1].rfind("0x0F00-0x0F01  not written to the transceiver: ", 0), 0u) << lines[1];
    // In maker-reserve mode a write sends it, and no node holds it.
    a.Manager().GetModelManager()->SetMakerReserve(true);
    EXPECT_EQ(Lines(a, b, true).at(1).rfind("0x0F00-0x0F01  held by no channel or setting: ", 0), 0u);
    a.Manager().GetModelManager()->SetMakerReserve(false);

    // A node edit changes covered bytes; they are not listed a second time.
    Radio d;
    Radio c;
    c.At({"COMMON", "NORMAL", "Beep"})->SetValue(1);
    d.Manager().EncodeNodes();
    c.Manager().EncodeNodes();
    EXPECT_EQ(Lines(d, c, true), std::vector<std::string>{"COMMON.NORMAL.Beep: OFF -> ON"});
}

}  // namespace

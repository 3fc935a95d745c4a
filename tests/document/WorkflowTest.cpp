// The import plan and the compare that both front ends follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/CK7TDoc.h"
#include "document/CompareWorkflow.h"
#include "document/ImportPlan.h"
#include "model/CEepromImage.h"
#include "model/CNode.h"
#include "model/K7TNodeCheck.h"
#include "platform/Profile.h"
#include "platform/TempFile.h"
#include "res/Strings.h"
#include "support/FakeUi.h"

namespace {

namespace fs = std::filesystem;
using k7t::ImportPlan;
using k7t::ImportReportRow;
using k7t::ImportVerdict;

class WorkflowTest : public ::testing::Test {
protected:
    // Each test gets its own directory, named after a fresh temp file plus ".d", so the files
    // written by Write never clash between tests; only the marker's path is kept.
    WorkflowTest()
    {
        auto marker = k7t::TempFile::Create("flow");
        dir = marker->Path() + ".d";
        fs::create_directory(dir);
        // The document gets pointers to ui and profile. Both are declared before doc, so they are
        // constructed first and destroyed after it.
        doc = std::make_unique<CK7TDoc>(&ui, &profile);
    }
    ~WorkflowTest() override
    {
        std::error_code ec;
        // The error_code overload keeps the cleanup from throwing inside a destructor when the
        // directory cannot be removed.
        fs::remove_all(dir, ec);
    }

    std::string Write(const std::string& name, const std::string& text) const
    {
        const std::string path = dir + "/" + name;
        // Binary mode writes the text byte for byte, so \r line ends and byte-order marks reach
        // the importer unchanged. The temporary stream is flushed and closed before the path is
        // returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string Text(std::initializer_list<std::string_view> path) const
    {
        // Reads a node's value text by its path components from the document's root.
        return k7t::NodeValueText(doc->GetRoot()->GetPath(path));
    }
    std::vector<std::uint8_t> Bytes() const
    {
        // Copies the whole clone image so tests can show that a refused or empty import leaves
        // every byte as it was.
        const CEepromImage& image = *doc->GetCloneManager()->GetImage();
        return {image.Data(), image.Data() + image.GetSize()};
    }

    k7t::test::FakeUi ui;
    k7t::MemoryProfile profile;
    std::string dir;
    std::unique_ptr<CK7TDoc> doc;
};

TEST_F(WorkflowTest, PlanReadsChecksReportsAndAppliesOnlyWhenAllowed)
{
    // A lambda, so each check reads the comment as it stands at that moment.
    const auto comment = [this] { return Text({"CHCOMMENT", "CH32"}); };  // channel 16
    const std::string before = comment();
    const struct {
        const char* name;
        std::string csv;
        ImportVerdict verdict;
        std::string note;  // part of the changed row's note
        std::string after;
    } cases[] = {
        {"as given, behind a UTF-8 mark", "\xEF\xBB\xBF\x43H,COMMENT\r\n 16 ,HARBOR\r\n", ImportVerdict::Apply, "",
         "HARBOR    "},
        {"a comment cut to its length", "CH,COMMENT\r\n 16 ,HARBORMASTER\r\n", ImportVerdict::ApplyCorrected,
         "\"HARBORMASTER\" stored as \"HARBORMAST\"", "HARBORMAST"},
    };
    for (const auto& c : cases) {
        // Building a plan reads, checks and reports, but stores nothing; the checks below show
        // that the comment stays as it was until Apply.
        ImportPlan plan(*doc, Write("usa.csv", c.csv), "USA", false);
        ASSERT_EQ(plan.Verdict(), c.verdict) << c.name << ": " << plan.Error();
        EXPECT_EQ(plan.Target(), "the USA list");
        const auto& rows = plan.Rows();
        const auto change = std::find_if(rows.begin(), rows.end(), [](const ImportReportRow& r) {
            return r.kind == ImportReportRow::Kind::Change && r.title == "COMMENT";
        });
        ASSERT_NE(change, rows.end()) << c.name;
        EXPECT_EQ(change->line, 2);
        EXPECT_EQ(change->table, "USA");
        EXPECT_NE(change->note.find(c.note), std::string::npos) << change->note;
        EXPECT_EQ(comment(), before) << c.name << ": checked, nothing stored";
        // For an ApplyCorrected plan, Apply(false) withholds consent to store corrected cells, so
        // it must refuse and leave the comment untouched.
        if (c.verdict == ImportVerdict::ApplyCorrected) {
            // Cut only with consent; the report said so first.
            EXPECT_FALSE(plan.Apply(false));
            EXPECT_EQ(comment(), before);
        }
        // With consent the cell takes the imported text padded with spaces to ten characters, e.g.
        // "HARBOR" is stored as "HARBOR    ".
        ASSERT_TRUE(plan.Apply(true)) << c.name;
        EXPECT_EQ(comment(), c.after) << c.name;
        // Resets the document so the next case starts from the same comment.
        doc->OnNewDocument();
    }
}

// Corrections that bring a cell back to what it holds (a comment cut back to its own
// text) change nothing: nothing to apply, the notes still in the report, the image and
// the modified flag as they were.
TEST_F(WorkflowTest, CorrectionsThatChangeNoCellAreNothingToChange)
{
    const std::string before = Text({"CHCOMMENT", "CH32"});  // channel 16, "CALLING"
    ASSERT_EQ(before.size(), 10u);
    const std::vector<std::uint8_t> image = Bytes();
    // Two files: the stored text plus three letters with CRLF line ends, and the stored text plus
    // one character with bare CR line ends. Cut to ten characters, both give back the stored text,
    // so no cell changes.
    for (const std::string& csv : {"CH,COMMENT\r\n 16 ," + before + "XYZ\r\n", "CH,COMMENT\r 16 ," + before + "!\r"}) {
        ImportPlan plan(*doc, Write("usa.csv", csv), "USA", false);
        EXPECT_EQ(plan.Verdict(), ImportVerdict::NothingToChange) << csv;
        EXPECT_TRUE(plan.HasCorrections());
        EXPECT_EQ(plan.ChangedCells(), 0);
        ASSERT_EQ(plan.Rows().size(), 1u);
        EXPECT_EQ(plan.Rows()[0].kind, ImportReportRow::Kind::Corrected);
        EXPECT_EQ(plan.Rows()[0].line, 2);
        // The note names the stored text without its trailing spaces: before, cut after its last
        // non-space character.
        EXPECT_NE(plan.Rows()[0].note.find("stored as \"" + before.substr(0, before.find_last_not_of(' ') + 1) + "\""),
                  std::string::npos)
            << plan.Rows()[0].note;
        ASSERT_EQ(plan.IssueMessages().size(), 1u);
        EXPECT_NE(plan.IssueMessages()[0].find("line 2"), std::string::npos) << plan.IssueMessages()[0];
        // With nothing to store, Apply succeeds even without consent, and both the image and the
        // modified flag stay as they were.
        EXPECT_TRUE(plan.Apply(false));
        EXPECT_EQ(Bytes(), image);
        EXPECT_FALSE(doc->IsModified());
    }
}

TEST_F(WorkflowTest, RefusedOrUnreadableTablesChangeNothing)
{
    const std::vector<std::uint8_t> image = Bytes();
    const struct {
        const char* name;
        std::string path;
        ImportVerdict verdict;
        std::string words;  // in Error() or in a refusal's note
    } cases[] = {
        {"a folder", dir, ImportVerdict::Unreadable, "Is a directory"},
        {"UTF-16", Write("u16.csv", std::string("\xFF\xFE\x43\0H\0", 6)), ImportVerdict::Unreadable, "UTF-16"},
        {"a refused cell", Write("bad.csv", "CH,TAG\r\n 16 ,MAYBE\r\n"), ImportVerdict::Refused, "\"MAYBE\" refused"},
    };
    for (const auto& c : cases) {
        ImportPlan plan(*doc, c.path, "USA", false);
        EXPECT_EQ(plan.Verdict(), c.verdict) << c.name;
        std::string said = plan.Error();
        // Joins the error with every row's note, because an unreadable file reports in Error()
        // while a refused cell reports in its row's note.
        for (const ImportReportRow& row : plan.Rows())
            said += row.note + "\n";
        EXPECT_NE(said.find(c.words), std::string::npos) << c.name << ": " << said;
        // None of these verdicts may apply, even with consent.
        EXPECT_FALSE(plan.Apply(true)) << c.name;
        EXPECT_EQ(Bytes(), image) << c.name;
    }
}

// A file of another list says so once, instead of a refusal per column.
TEST_F(WorkflowTest, FileOfAnotherListIsNamed)
{
    // A header with the columns of the channel lists; read for the FREE list, it is recognised as
    // another list's file.
    const std::string memory = "CH,CH ATR,TAG,TXINH,POC,DUP,COMMENT\r\n 16 , P    ,TAG,,,,CALLING   \r\n";
    const struct {
        std::string name;
        std::string csv;
        const char* shown;
        std::vector<std::string> holds;
        std::string error;
    } cases[] = {
        {"list.csv",
         memory,
         "FREE",
         {"INT", "USA", "CAN"},
         "list.csv holds the columns of the INT, USA or CAN list, not the FREE list"},
        {"boat-int.csv", memory, "FREE", {"INT"}, "boat-int.csv holds the INT list, not the FREE list"},
        {"free.csv",
         "CH,RX Freq,TX Freq\r\nF1 ,156.80000,<---\r\n",
         "WX",
         {"FREE"},
         "holds the FREE list, not the WX list"},
        {"wx.csv", " WX ,Comment\r\n1,HOME\r\n", "Settings", {"WX"}, "holds the WX list, not the settings"},
    };
    for (const auto& c : cases) {
        const std::string path = Write(c.name, c.csv);
        ImportPlan plan(*doc, path, c.shown, false);
        EXPECT_EQ(plan.Verdict(), ImportVerdict::OtherList) << c.name;
        // FileTables names every list whose columns the file could hold. The same columns in a
        // file named boat-int.csv give only INT.
        EXPECT_EQ(plan.FileTables(), c.holds) << c.name;
        EXPECT_NE(plan.Error().find(c.error), std::string::npos) << plan.Error();
        // An OtherList plan reports no rows and never applies.
        EXPECT_TRUE(plan.Rows().empty()) << c.name;
        EXPECT_FALSE(plan.Apply(true));
        // Into the list it holds, it imports.
        ImportPlan into(*doc, path, c.holds.front(), false);
        EXPECT_NE(into.Verdict(), ImportVerdict::OtherList) << c.name;
        EXPECT_NE(into.Verdict(), ImportVerdict::Refused) << c.name << ": " << into.IssueMessages().front();
    }
    // Columns of no list are the shown list's refusals, as before.
    ImportPlan unknown(*doc, Write("odd.csv", "CH,WHATEVER\r\n 16 ,x\r\n"), "USA", false);
    EXPECT_EQ(unknown.Verdict(), ImportVerdict::Refused);
}

TEST_F(WorkflowTest, MakerAdjustmentsOnlyInMakerReserveMode)
{
    const std::string before = Text({"MakerReserved", "TOTTimer"});
    // Picks a TOTTimer text that differs from the current one, so an applied import shows.
    const std::string other = before == "300" ? "600" : "300";
    const std::string path =
        Write("settings.csv", "Table,Path,Text\r\nSettings,MakerReserved.TOTTimer," + other +
                                  "\r\nSettings,COMMON.NORMAL.Beep," + Text({"COMMON", "NORMAL", "Beep"}) + "\r\n");
    // A Table,Path,Text file covers the whole document whatever list is shown. With maker-reserve
    // mode off (last argument false), the maker adjustment row refuses the whole plan with one
    // message.
    ImportPlan locked(*doc, path, "INT", false);
    EXPECT_TRUE(locked.WholeDocument());
    EXPECT_EQ(locked.Target(), "the lists and settings");
    EXPECT_EQ(locked.Verdict(), ImportVerdict::Refused);
    ASSERT_EQ(locked.IssueMessages().size(), 1u);
    EXPECT_NE(locked.IssueMessages()[0].find("MakerReserved.TOTTimer is a maker adjustment"), std::string::npos)
        << locked.IssueMessages()[0];
    EXPECT_FALSE(locked.Apply(true));
    EXPECT_EQ(Text({"MakerReserved", "TOTTimer"}), before);

    // With maker-reserve mode on, the same file gets a plain Apply verdict, so Apply without
    // consent stores it.
    ImportPlan open(*doc, path, "INT", true);
    EXPECT_EQ(open.Verdict(), ImportVerdict::Apply);
    ASSERT_TRUE(open.Apply(false));
    EXPECT_EQ(Text({"MakerReserved", "TOTTimer"}), other);
}

TEST_F(WorkflowTest, CompareTakesTheBytesOnlyWhileTheyStandForTheNodes)
{
    CK7TDoc other(&ui, &profile);
    // A byte stored otherwise for the same node values, as a transceiver may hold it.
    CEepromImage& image = *other.GetCloneManager()->GetImage();
    // XOR with 0x01 flips one bit, so the two images differ in one byte.
    image.SetByte(0xFFF, image.GetByte(0xFFF) ^ 0x01);
    using k7t::ByteCompare;
    // Never compares node values only, Always compares the bytes too, and WhileUnedited compares
    // the bytes only until the document is modified.
    EXPECT_TRUE(k7t::CompareDocuments(*doc, other, ByteCompare::Never).empty());
    EXPECT_FALSE(k7t::CompareDocuments(*doc, other, ByteCompare::Always).empty());
    EXPECT_FALSE(k7t::CompareDocuments(*doc, other, ByteCompare::WhileUnedited).empty());
    doc->SetModifiedFlag(true);
    EXPECT_TRUE(k7t::CompareDocuments(*doc, other, ByteCompare::WhileUnedited).empty());

    // Against a file: read silently beside the document, which stays as it was.
    other.GetRoot()->GetPath({"CHCOMMENT", "CH32"})->SetText("HARBOR");
    // The other document is saved with one changed comment, so the file compare must find exactly
    // one difference.
    ASSERT_TRUE(other.OnSaveDocument(dir + "/other.zcf"));
    const std::size_t boxes = ui.boxes.size();
    const k7t::FileComparison compared = k7t::CompareWithFile(*doc, dir + "/other.zcf");
    ASSERT_TRUE(compared.opened) << compared.error;
    ASSERT_EQ(compared.differences.size(), 1u);
    // The formatted difference starts with the lists and the channel, here "INT/USA/CAN 16" for
    // the comment row shared by the three lists.
    EXPECT_EQ(k7t::FormatDifference(compared.differences[0]).find("INT/USA/CAN 16"), 0u)
        << k7t::FormatDifference(compared.differences[0]);
    // Comparing must not give the document the other file's path.
    EXPECT_EQ(doc->GetPathName(), "");
    const k7t::FileComparison garbage = k7t::CompareWithFile(*doc, Write("garbage.zcf", "hello\r\n"));
    EXPECT_FALSE(garbage.opened);
    EXPECT_EQ(garbage.error, k7t::kUnexpectedFileFormat);
    const k7t::FileComparison folder = k7t::CompareWithFile(*doc, dir);
    EXPECT_FALSE(folder.opened);
    EXPECT_NE(folder.error.find("Is a directory"), std::string::npos) << folder.error;
    // Counting the message boxes before and after shows that a failed open reports only through
    // the result.
    EXPECT_EQ(ui.boxes.size(), boxes) << "the other file is read without a word";
}

}  // namespace

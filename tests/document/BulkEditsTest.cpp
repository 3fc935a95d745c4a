// Edits of several rows at once (toggles, the edit dialogs) and rows pasted onto rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/BulkEdits.h"
#include "document/CK7TDoc.h"
#include "document/ImportPlan.h"
#include "document/RowClipboard.h"
#include "model/CNode.h"
#include "model/K7TListRows.h"
#include "model/K7TListTables.h"
#include "platform/Profile.h"
#include "support/FakeUi.h"

namespace {

using k7t::BulkOutcome;
using k7t::ChannelToggle;
using k7t::ToggleBlock;

constexpr int kInt = 0;

// Each group with rows 0-9 in use, the rest inhibited; row 2 the priority and row 4 the
// call channel; flags all off (TAG shown, no TX inhibit, POC or duplex).
class BulkEditsTest : public ::testing::Test {
protected:
    BulkEditsTest() : doc(std::make_unique<CK7TDoc>(&ui, &profile))
    {
        for (std::string_view group : k7t::kChannelGroupNames) {
            for (int row = 0; row < k7t::kMemoryChannelRows; ++row) {
                CNode* channel = Root()->GetPath({"CH", group, k7t::ChannelName(row)});
                for (const auto& [name, value] :
                     {std::pair{"INH", row < 10 ? 0 : 1}, {"SKIP", 0}, {"TXNG", 0}, {"PIC", 0}, {"SMP", 1}})
                    channel->GetChild(name)->SetValue(value);
            }
            Root()->GetPath({"CH", group, "PRIOCH"})->SetValue(2);
            Root()->GetPath({"CH", group, "CALLCH"})->SetValue(4);
        }
    }

    CNode* Root() const { return doc->GetRoot(); }
    CNode* Node(int row, std::string_view name) const
    {
        return Root()->GetPath({"CH", "INT", k7t::ChannelName(row), name});
    }
    void Set(int row, std::string_view name, int value) const { Node(row, name)->SetValue(value); }
    int Get(int row, std::string_view name) const { return Node(row, name)->GetValue(); }
    std::vector<int> Column(const std::vector<int>& rows, std::string_view name) const
    {
        std::vector<int> values;
        for (int row : rows)
            values.push_back(Get(row, name));
        return values;
    }
    std::string Comment(int row) const
    {
        std::string text = Root()->GetPath({"CHCOMMENT", k7t::ChannelName(row)})->GetText();
        return text.erase(text.find_last_not_of(' ') + 1);
    }

    k7t::test::FakeUi ui;
    k7t::MemoryProfile profile;
    std::unique_ptr<CK7TDoc> doc;
};

int LeftOut(const BulkOutcome& outcome, ToggleBlock why)
{
    for (const auto& [reason, rows] : outcome.leftOut)
        if (reason == why)
            return rows;
    return 0;
}

// The state wanted is the inverse of the lead row's (the focused one if it is selected,
// else the first); rows already there stay, inhibited rows are left out and counted.
TEST_F(BulkEditsTest, ToggleOfSeveralRowsFollowsTheLeadRow)
{
    Set(5, "SKIP", 1);
    const std::vector<int> rows = {3, 5, 7, 12};  // 12 is inhibited
    EXPECT_EQ(k7t::LeadRow(rows, 5), 5);
    EXPECT_EQ(k7t::LeadRow(rows, 6), 3);
    EXPECT_EQ(k7t::LeadRow({}, 6), -1);

    // Lead 5 (tag off): every row gets the tag back; 3 and 7 already have it.
    BulkOutcome outcome = k7t::ApplyToggleToRows(Root(), kInt, rows, 5, ChannelToggle::ScanTag);
    EXPECT_EQ(Column(rows, "SKIP"), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(outcome.changed, 1);
    EXPECT_EQ(outcome.LeftOut(), 0);

    // Lead 3 (tag on): every row in use loses it; the inhibited row keeps its flag.
    outcome = k7t::ApplyToggleToRows(Root(), kInt, rows, 3, ChannelToggle::ScanTag);
    EXPECT_EQ(Column(rows, "SKIP"), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(outcome.changed, 3);
    EXPECT_EQ(LeftOut(outcome, ToggleBlock::Inhibited), 1);
    EXPECT_EQ(k7t::BulkOutcomeText(outcome), " Rows changed: 3. Left out: 1 (inhibited channel: 1).");

    // Duplex: the A channels and the inhibited row are left out, each with its reason.
    outcome = k7t::ApplyToggleToRows(Root(), kInt, rows, 5, ChannelToggle::Duplex);
    EXPECT_EQ(outcome.changed, 0);
    outcome = k7t::ApplyToggleToRows(Root(), kInt, {3, 6, 8, 12}, 6, ChannelToggle::Duplex);
    EXPECT_EQ(Column({3, 6, 8, 12}, "SMP"), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(outcome.changed, 2);
    EXPECT_EQ(LeftOut(outcome, ToggleBlock::NoDuplex), 1);
    EXPECT_EQ(LeftOut(outcome, ToggleBlock::Inhibited), 1);
    EXPECT_EQ(k7t::BulkOutcomeText(outcome),
              " Rows changed: 2. Left out: 2 (no duplex setting: 1, inhibited channel: 1).");
}

// Inhibiting row by row: the priority and call channels stay in use, and so does the
// last channel in use, whichever row it is.
TEST_F(BulkEditsTest, InhibitOfSeveralRowsKeepsTheRulesRowByRow)
{
    std::vector<int> all;
    for (int row = 0; row < k7t::kMemoryChannelRows; ++row)
        all.push_back(row);
    EXPECT_TRUE(k7t::IsToggleEnabledOnAny(Root(), kInt, all, ChannelToggle::Inhibit));

    BulkOutcome outcome = k7t::ApplyToggleToRows(Root(), kInt, {0, 1, 2, 3, 4, 5}, 0, ChannelToggle::Inhibit);
    EXPECT_EQ(Column({0, 1, 2, 3, 4, 5}, "INH"), (std::vector<int>{1, 1, 0, 1, 0, 1}));
    EXPECT_EQ(outcome.changed, 4);
    EXPECT_EQ(LeftOut(outcome, ToggleBlock::Priority), 1);
    EXPECT_EQ(LeftOut(outcome, ToggleBlock::Call), 1);

    // Priority and call on one channel: the rest of the group inhibited, that one kept.
    Root()->GetPath({"CH", "INT", "CALLCH"})->SetValue(2);
    outcome = k7t::ApplyToggleToRows(Root(), kInt, {2, 4, 6, 7, 8, 9}, 4, ChannelToggle::Inhibit);
    EXPECT_EQ(k7t::ChannelsInUse(Root(), kInt), 1);
    EXPECT_EQ(Get(2, "INH"), 0);
    EXPECT_EQ(outcome.changed, 5);

    // With the priority and call roles elsewhere, the last channel in use is kept too.
    Set(9, "INH", 0);
    Root()->GetPath({"CH", "INT", "PRIOCH"})->SetValue(30);
    Root()->GetPath({"CH", "INT", "CALLCH"})->SetValue(30);
    outcome = k7t::ApplyToggleToRows(Root(), kInt, {2, 9}, 2, ChannelToggle::Inhibit);
    EXPECT_EQ(Column({2, 9}, "INH"), (std::vector<int>{1, 0}));
    EXPECT_EQ(LeftOut(outcome, ToggleBlock::OneInUse), 1);
    EXPECT_EQ(k7t::ChannelsInUse(Root(), kInt), 1);
    // Releasing is refused as well while one channel is in use, as for one row.
    EXPECT_FALSE(k7t::IsToggleEnabledOnAny(Root(), kInt, {20, 21}, ChannelToggle::Inhibit));
}

// A command is enabled when it may run on any selected row; the roles never on several.
TEST_F(BulkEditsTest, EnabledWhenEnabledOnAnyRow)
{
    const struct {
        std::vector<int> rows;
        ChannelToggle toggle;
        bool enabled;
    } cases[] = {
        {{3, 12}, ChannelToggle::ScanTag, true},  {{12, 13}, ChannelToggle::ScanTag, false},
        {{1, 3}, ChannelToggle::Duplex, false},   {{1, 12, 6}, ChannelToggle::Duplex, true},
        {{2, 4}, ChannelToggle::Inhibit, false},  {{2, 12}, ChannelToggle::Inhibit, true},
        {{6, 7}, ChannelToggle::Priority, false}, {{6}, ChannelToggle::Priority, true},
        {{6, 7}, ChannelToggle::Call, false},     {{}, ChannelToggle::Poc, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(k7t::IsToggleEnabledOnAny(Root(), kInt, c.rows, c.toggle), c.enabled)
            << c.rows.size() << " rows, toggle " << static_cast<int>(c.toggle);
}

// The dialog of several channels: fields shared by all are shown, others unset; only
// the fields handed to Apply change, row by row under the rules.
TEST_F(BulkEditsTest, ChannelsEditorShowsWhatTheRowsShareAndWritesOnlyChanges)
{
    Set(6, "TXNG", 1);
    for (const auto& [row, comment] : {std::pair{4, "CALL"}, {6, "PIER"}, {8, "PIER"}, {12, "OLD"}})
        Root()->GetPath({"CHCOMMENT", k7t::ChannelName(row)})->SetText(k7t::PaddedTo(comment, 10));
    k7t::MemoryChannelsEditor editor(Root(), kInt, {8, 6, 12, 4});
    EXPECT_EQ(editor.Rows(), (std::vector<int>{4, 6, 8, 12}));
    const auto& initial = editor.Initial();
    EXPECT_EQ(initial.inhibit, std::nullopt);
    EXPECT_EQ(initial.tag, true);
    EXPECT_EQ(initial.txInhibit, std::nullopt);
    EXPECT_EQ(initial.poc, false);
    EXPECT_EQ(initial.call, std::nullopt);
    EXPECT_EQ(initial.priority, false);
    EXPECT_EQ(initial.comment, std::nullopt);

    // Enabling: the roles never; the flags unless every channel is to be inhibited.
    auto e = editor.EnablingFor(initial);
    EXPECT_TRUE(e.inhibit && e.tag && e.txInhibit && e.poc && e.duplex && e.comment);
    EXPECT_FALSE(e.priority || e.call);
    auto shown = initial;
    shown.inhibit = true;
    e = editor.EnablingFor(shown);
    EXPECT_FALSE(e.tag || e.duplex || e.comment);
    EXPECT_TRUE(e.inhibit);
    EXPECT_FALSE(k7t::MemoryChannelsEditor(Root(), kInt, {1, 3}).EnablingFor({}).duplex);

    // POC on, the comment emptied: the three channels in use change; the inhibited one
    // keeps its flags and comment. TX inhibit, untouched, stays mixed.
    k7t::MemoryChannelsEditor::Values changes;
    changes.poc = true;
    changes.comment = "";
    const BulkOutcome outcome = editor.Apply(changes);
    EXPECT_EQ(Column({4, 6, 8, 12}, "PIC"), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(Column({4, 6, 8, 12}, "TXNG"), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(Comment(6), "");
    EXPECT_EQ(Comment(8), "");
    EXPECT_EQ(outcome.changed, 3);
    EXPECT_EQ(LeftOut(outcome, ToggleBlock::Inhibited), 2);  // its POC and its comment
}

// Releasing and flagging in one dialog: the flags reach the channels released before
// them; inhibiting stops at the group's roles.
TEST_F(BulkEditsTest, ChannelsEditorChangesTheInhibitionFirst)
{
    k7t::MemoryChannelsEditor::Values changes;
    changes.inhibit = false;
    changes.txInhibit = true;
    BulkOutcome outcome = k7t::MemoryChannelsEditor(Root(), kInt, {9, 10, 11}).Apply(changes);
    EXPECT_EQ(Column({9, 10, 11}, "INH"), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Column({9, 10, 11}, "TXNG"), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(outcome.changed, 3);

    changes = {};
    changes.inhibit = true;
    outcome = k7t::MemoryChannelsEditor(Root(), kInt, {1, 2, 3, 4}).Apply(changes);
    EXPECT_EQ(Column({1, 2, 3, 4}, "INH"), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(outcome.changed, 2);
    EXPECT_EQ(outcome.LeftOut(), 2);

    // Nothing changed: nothing written, nothing counted.
    EXPECT_EQ(k7t::MemoryChannelsEditor(Root(), kInt, {5, 6}).Apply({}).changed, 0);
}

TEST_F(BulkEditsTest, WeatherChannelsEditorAndAppearOfSeveralRows)
{
    const auto atr = [this](int w) { return Root()->GetPath({"WXCH", k7t::ChannelName(w), "ATR"}); };
    atr(0)->SetValue(0);
    atr(1)->SetValue(1);
    atr(2)->SetValue(0);
    for (int w = 0; w < 3; ++w)
        Root()
            ->GetPath({"WXCH", k7t::ChannelName(w), "COMMENT"})
            ->SetText(k7t::PaddedTo(std::string(1, static_cast<char>('A' + w)), 10));
    k7t::WeatherChannelsEditor editor(Root(), {2, 0, 1});
    EXPECT_EQ(editor.Initial().appear, std::nullopt);
    k7t::WeatherChannelsEditor::Values changes;
    changes.comment = "NOAA";
    EXPECT_EQ(editor.Apply(changes).changed, 3);
    EXPECT_EQ((std::vector<int>{atr(0)->GetValue(), atr(1)->GetValue(), atr(2)->GetValue()}),
              (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(k7t::WeatherChannelRow(Root(), 1)[2], "NOAA");

    // Appear ON/OFF: the inverse of the lead channel's, on every row.
    BulkOutcome outcome = k7t::ToggleWeatherAppearOnRows(Root(), {0, 1, 2}, 1);
    EXPECT_EQ((std::vector<int>{atr(0)->GetValue(), atr(1)->GetValue(), atr(2)->GetValue()}),
              (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(outcome.changed, 1);
    outcome = k7t::ToggleWeatherAppearOnRows(Root(), {0, 1, 2}, 1);
    EXPECT_EQ(outcome.changed, 3);
}

TEST(RowClipboardTest, TsvRoundTripsQuotedCells)
{
    std::vector<k7t::TableRecord> records;
    k7t::CsvError error;
    ASSERT_TRUE(k7t::ParseTsv("CH\tCOMMENT\r\n 16 \t\"SAY \"\"HI\"\"\"\n\n 17 \t\n", records, error));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].fields, (std::vector<std::string>{" 16 ", "SAY \"HI\""}));
    EXPECT_EQ(records[1].line, 2);
    EXPECT_EQ(records[2].fields, (std::vector<std::string>{" 17 ", ""}));
    EXPECT_EQ(records[2].line, 4);
    ASSERT_FALSE(k7t::ParseTsv("CH\t" + std::string(k7t::kCsvMaxField + 1, 'A') + "\n", records, error));
    EXPECT_EQ(error.line, 1);
    EXPECT_EQ(error.column, 2);
}

class PasteTest : public BulkEditsTest {
protected:
    // The rows of `list` as Edit > Copy puts them, read back as Edit > Paste reads them.
    std::vector<k7t::TableRecord> Copied(k7t::ListId list, const std::vector<int>& rows, bool csv)
    {
        std::vector<k7t::TableRecord> records;
        k7t::CsvError error;
        const bool read = csv ? k7t::ParseCsv(k7t::RowsCsv(Root(), list, rows), records, error)
                              : k7t::ParseTsv(k7t::RowsTsv(Root(), list, rows), records, error);
        EXPECT_TRUE(read) << error.message;
        return records;
    }
    // Pastes as the desktop does; the plan's verdict, or Refused for a refusal before it.
    k7t::ImportVerdict Paste(k7t::ListId list, const std::vector<int>& selected, std::vector<k7t::TableRecord> records,
                             std::string* refusal = nullptr)
    {
        k7t::PastedTable pasted = k7t::TableForPaste(Root(), list, selected, std::move(records));
        if (refusal)
            *refusal = pasted.refusal;
        if (!pasted.refusal.empty())
            return k7t::ImportVerdict::Refused;
        k7t::ImportPlan plan(*doc, "The clipboard", {pasted.table}, false, false);
        if (plan.Verdict() == k7t::ImportVerdict::Apply) {
            EXPECT_TRUE(plan.Apply(false));
        }
        if (refusal && !plan.Error().empty())
            *refusal = plan.Error();
        return plan.Verdict();
    }
};

// Copied rows go onto the selected rows in order, whatever their own labels, from
// either form on the clipboard, into the same list or another.
TEST_F(PasteTest, RowsGoOntoTheSelectedRowsInOrder)
{
    Set(5, "TXNG", 1);
    Set(6, "PIC", 1);
    Root()->GetPath({"CHCOMMENT", k7t::ChannelName(5)})->SetText(k7t::PaddedTo("PIER 5", 10));
    for (bool csv : {false, true}) {
        // One row selected: it and the rows after it.
        EXPECT_EQ(Paste(k7t::ListId::Int, {7}, Copied(k7t::ListId::Int, {5, 6}, csv)), k7t::ImportVerdict::Apply);
        EXPECT_EQ(Column({7, 8}, "TXNG"), (std::vector<int>{1, 0}));
        EXPECT_EQ(Column({7, 8}, "PIC"), (std::vector<int>{0, 1}));
        EXPECT_EQ(Comment(7), "PIER 5");
        Set(7, "TXNG", 0);
        Set(8, "PIC", 0);
    }
    // Several rows selected: those rows, in list order; into another group's list.
    EXPECT_EQ(Paste(k7t::ListId::Usa, {9, 1}, Copied(k7t::ListId::Int, {5, 6}, true)), k7t::ImportVerdict::Apply);
    EXPECT_EQ(Root()->GetPath({"CH", "USA", k7t::ChannelName(1), "TXNG"})->GetValue(), 1);
    EXPECT_EQ(Root()->GetPath({"CH", "USA", k7t::ChannelName(9), "PIC"})->GetValue(), 1);

    // The free list's names go onto the rows with the frequencies.
    const auto name = [this](int f) { return k7t::FreeChannelRow(Root(), f)[0]; };
    const std::string first = name(0);
    EXPECT_EQ(Paste(k7t::ListId::Free, {4}, Copied(k7t::ListId::Free, {0}, false)), k7t::ImportVerdict::Apply);
    EXPECT_EQ(name(4), first);
    EXPECT_EQ(k7t::FreeChannelRow(Root(), 4)[1], k7t::FreeChannelRow(Root(), 0)[1]);
}

TEST_F(PasteTest, OtherCountsAndOtherListsAreRefused)
{
    const auto image = k7t::MemoryChannelRows(Root(), kInt);
    std::string why;
    EXPECT_EQ(Paste(k7t::ListId::Int, {1, 2, 3}, Copied(k7t::ListId::Int, {5, 6}, true), &why),
              k7t::ImportVerdict::Refused);
    EXPECT_EQ(why, "Rows on the clipboard: 2. Rows selected: 3.");
    EXPECT_EQ(Paste(k7t::ListId::Int, {255}, Copied(k7t::ListId::Int, {5, 6}, true), &why),
              k7t::ImportVerdict::Refused);
    EXPECT_EQ(why, "Rows on the clipboard: 2. Rows from F22 to the end of the list: 1.");
    EXPECT_EQ(Paste(k7t::ListId::Int, {1}, Copied(k7t::ListId::Int, {}, true), &why), k7t::ImportVerdict::Refused);
    EXPECT_EQ(why, "The clipboard holds no rows of a list.");
    EXPECT_EQ(Paste(k7t::ListId::Int, {1}, Copied(k7t::ListId::Weather, {2}, false), &why),
              k7t::ImportVerdict::OtherList);
    EXPECT_EQ(why, "The clipboard holds the WX list, not the INT list");

    // The import's own rules: the priority mark moves with a pasted row; a row pasted
    // over the priority channel without it would leave the group without one, and an
    // inhibited row pasted over the call channel would inhibit it.
    EXPECT_EQ(Paste(k7t::ListId::Int, {2}, Copied(k7t::ListId::Int, {3}, true)), k7t::ImportVerdict::Refused);
    EXPECT_EQ(Paste(k7t::ListId::Int, {4}, Copied(k7t::ListId::Int, {12}, true)), k7t::ImportVerdict::Refused);
    EXPECT_EQ(k7t::MemoryChannelRows(Root(), kInt), image);
    EXPECT_EQ(Paste(k7t::ListId::Int, {6}, Copied(k7t::ListId::Int, {2}, true)), k7t::ImportVerdict::Apply);
    EXPECT_EQ(Root()->GetPath({"CH", "INT", "PRIOCH"})->GetValue(), 6);
}

}  // namespace

// Channel lists and settings taken back from their tables: the round trip on rich data
// of every variant, every kind of refused and corrected cell, reordered and partial
// tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "document/CK7TDoc.h"
#include "document/DocumentChange.h"
#include "model/CK7TModelManager.h"
#include "model/CNode.h"
#include "model/K7TListImport.h"
#include "model/K7TListRows.h"

namespace {

using k7t::ListId;
using k7t::ListRow;
using k7t::TableRecord;

// A document with the factory data of a variant.
class Radio {
public:
    // The variant is set on the model manager before OnNewDocument, so the new document is filled
    // with that variant's factory data rather than variant 0's.
    explicit Radio(int variant = 0) : doc(nullptr, nullptr)
    {
        doc.GetCloneManager()->GetModelManager()->SetVariant(variant, false);
        doc.OnNewDocument();
    }
    CNode* Root() const { return doc.GetRoot(); }
    CNode* At(std::initializer_list<std::string_view> path) const { return Root()->GetPath(path); }
    // Memory channel nodes sit under CH and the group, named by ChannelName for the row index.
    CNode* Channel(const char* group, int row) const { return At({"CH", group, k7t::ChannelName(row)}); }

    // Everything the lists and the settings table show.
    std::vector<std::vector<ListRow>> Shown() const
    {
        // One entry per list in kLists order, then the settings rows as the last entry; the tests
        // index this by the ListId value and compare whole snapshots for equality.
        std::vector<std::vector<ListRow>> shown;
        for (ListId list : k7t::kLists)
            shown.push_back(k7t::ListRows(Root(), list));
        shown.push_back(k7t::SettingRows(Root()));
        return shown;
    }

    CK7TDoc doc;
};

// Edits through the nodes, as the dialogs, toggles and settings pages make them.
void Enrich(Radio& radio)
{
    // Edits that touch every list and the settings, so a round trip that lost any kind of cell
    // would show a difference.
    radio.At({"CHCOMMENT", "CH32"})->SetText("HAIL 16   ");
    radio.At({"CHCOMMENT", "CH100"})->SetText("x/y=z.-+*");
    CNode* usa40 = radio.Channel("USA", 40);
    usa40->GetChild("SMP")->SetValue(1);
    usa40->GetChild("TXNG")->SetValue(1);
    usa40->GetChild("PIC")->SetValue(1);
    // Channel 33 is put in use before PRIOCH moves to it, since a priority channel cannot be
    // inhibited.
    radio.Channel("USA", 33)->GetChild("INH")->SetValue(0);
    radio.Channel("USA", 33)->GetChild("SKIP")->SetValue(1);
    radio.At({"CH", "USA", "PRIOCH"})->SetValue(33);
    radio.At({"CH", "USA", "CALLCH"})->SetValue(40);
    radio.Channel("USA", 3)->GetChild("INH")->SetValue(1);
    radio.Channel("INT", 236)->GetChild("INH")->SetValue(0);
    radio.Channel("CAN", 11)->GetChild("SKIP")->SetValue(1);
    radio.At({"FREECH", "CH0", "NAME"})->SetText("PA ");
    radio.At({"FREECH", "CH2", "NAME"})->SetText("12A");
    radio.At({"FREECH", "CH2", "TXFREQ"})->SetText("160.65");
    radio.At({"FREECH", "CH3", "RXFREQ"})->SetText("156.05");
    radio.At({"WXCH", "CH1", "ATR"})->SetValue(1);
    radio.At({"WXCH", "CH9", "COMMENT"})->SetText("NOAA v");
    radio.At({"COMMON", "NORMAL", "Beep"})->SetValue(0);
    radio.At({"COMMON", "NORMAL", "ScanFunction"})->SetText("Priority");
    radio.At({"COMMON", "NORMAL", "CloneComment"})->SetText("MY BOAT");
    radio.At({"ATIS", "IDCode"})->SetText("0123456789");
    radio.At({"MakerReserved", "TOTTimer"})->SetValue(600);
}

// A list's table as its export writes it: titles first, the filler column left out,
// with the rows' addresses in a "Row" column when asked.
std::vector<TableRecord> Table(const CNode* root, ListId list, bool rowColumn = false)
{
    std::vector<TableRecord> records;
    ListRow titles;
    for (const k7t::ListColumn& column : k7t::ListColumns(list))
        titles.emplace_back(column.title);
    // Drops the last column, the filler, from the titles; the same is done for every row below.
    titles.pop_back();
    if (rowColumn)
        titles.insert(titles.begin(), std::string(k7t::kRowColumn));
    records.push_back({1, titles});
    int row = 0;
    // Each row is taken by value, so dropping its filler cell does not touch the rows ListRows
    // returned.
    for (ListRow cells : k7t::ListRows(root, list)) {
        cells.pop_back();
        if (rowColumn)
            cells.insert(cells.begin(), k7t::RowAddress(list, row));
        records.push_back({row + 2, cells});
        ++row;
    }
    return records;
}

std::vector<TableRecord> SettingsTable(const CNode* root)
{
    // Each settings row gets the next line number: records.size() + 1 before the push, so 2, 3 and
    // so on after the header.
    std::vector<TableRecord> records{{1, {"Path", "Text"}}};
    for (const ListRow& row : k7t::SettingRows(root))
        records.push_back({static_cast<int>(records.size()) + 1, row});
    return records;
}

std::string Issues(const k7t::ListImport& import)
{
    // Joins every issue, refused or corrected, into one text for failure messages and for
    // searching a reason.
    std::string text;
    for (const k7t::ImportIssue& issue : import.Issues())
        text += issue.table + " " + k7t::FormatImportIssue(issue) + "\n";
    return text;
}

class RoundTrip : public testing::TestWithParam<int> {};

TEST_P(RoundTrip, EveryListTakesItsOwnTableBackWithoutAChange)
{
    Radio radio(GetParam());
    Enrich(radio);
    // A comment that ends early (zero bytes after it) looks trimmed in its cell.
    radio.At({"CHCOMMENT", "CH3"})->SetText("AB");
    const auto before = radio.Shown();
    for (ListId list : k7t::kLists) {
        for (bool rowColumn : {false, true}) {
            // A fresh import for every list and both table forms, and Apply is run even though no
            // cell differs: applying an unchanged table must leave the tree exactly as it was.
            k7t::ListImport import(radio.Root());
            import.AddList(list, Table(radio.Root(), list, rowColumn));
            EXPECT_TRUE(import.Issues().empty()) << Issues(import);
            EXPECT_EQ(import.ChangedCells(), 0) << k7t::ListName(list);
            EXPECT_TRUE(import.Apply());
        }
    }
    k7t::ListImport settings(radio.Root());
    settings.AddSettings(SettingsTable(radio.Root()));
    EXPECT_TRUE(settings.Issues().empty()) << Issues(settings);
    EXPECT_EQ(settings.ChangedCells(), 0);
    // Only the final snapshot is compared, so a change by any of the applies above fails here.
    EXPECT_EQ(radio.Shown(), before);
}

TEST_P(RoundTrip, TheWholeExportRestoresTheEditsOnTheFactoryData)
{
    // The source carries the edits and the target only factory data of the same variant; importing
    // all the source's tables must make the target show exactly what the source shows.
    Radio source(GetParam());
    Enrich(source);
    Radio target(GetParam());
    k7t::ListImport import(target.Root());
    import.AddList(ListId::Free, Table(source.Root(), ListId::Free, true));
    for (ListId list : {ListId::Int, ListId::Usa, ListId::Can, ListId::Weather})
        import.AddList(list, Table(source.Root(), list, true));
    import.AddSettings(SettingsTable(source.Root()));
    EXPECT_TRUE(import.Issues().empty()) << Issues(import);
    ASSERT_TRUE(import.Apply());
    EXPECT_EQ(target.Shown(), source.Shown());
}

INSTANTIATE_TEST_SUITE_P(Variants, RoundTrip, testing::Values(0, 1, 2, 3));

// Cells of the factory USA list used below: row 32 (" 16 ") is the priority channel,
// row 18 (" 09 ") the call channel, row 3 (" 01A") is in use, rows 0 and 33 are
// inhibited, row 40 (" 20 ") is in use and duplex. Row r is record r + 1, on line r + 2.
constexpr int kTag = 2, kTxinh = 3, kPoc = 4, kDup = 5, kComment = 6, kAtr = 1;

// Fills the TAG through COMMENT cells with "---", the way the list shows an inhibited row.
void Inhibit(ListRow& row)
{
    for (int c = kTag; c <= kComment; ++c)
        row[static_cast<std::size_t>(c)] = "---";
}

// One refused edit: line is the record's line number, column is 1-based within the record, and
// column 0 stands for the record or table as a whole, as the cases below expect.
struct Refusal {
    const char* name;
    std::function<void(std::vector<TableRecord>&)> edit;
    int line;
    int column;
    const char* reason;
};

TEST(ListImportTest, RefusedMemoryListCellsNameLineColumnAndReasonAndChangeNothing)
{
    const std::vector<Refusal> cases = {
        {"data in the header's place", [](auto& t) { t.erase(t.begin()); }, 2, 0, "no header row"},
        {"unknown column", [](auto& t) { t[0].fields[3] = "TX INHIBIT"; }, 1, 4, "no such column"},
        {"column twice", [](auto& t) { t[0].fields[3] = "tag"; }, 1, 4, "a second column"},
        {"no key column",
         [](auto& t) {
             for (auto& r : t)
                 r.fields.erase(r.fields.begin());
         },
         1, 0, "no CH column"},
        {"channel that does not exist", [](auto& t) { t[4].fields[0] = "117"; }, 5, 1, "no such channel"},
        {"row given twice", [](auto& t) { t[6].fields[0] = " 01A"; }, 7, 1, "the first is on line 5"},
        {"cell missing", [](auto& t) { t[4].fields.pop_back(); }, 5, 0, "6 cells where the header names 7"},
        {"--- in some flag columns", [](auto& t) { t[4].fields[kTag] = "---"; }, 5, 0, "every flag column"},
        {"flag text", [](auto& t) { t[4].fields[kTag] = "YES"; }, 5, kTag + 1, "not TAG or empty"},
        {"A channel's duplex", [](auto& t) { t[4].fields[kDup] = "DUP"; }, 5, kDup + 1, "cannot be changed"},
        {"free row's duplex", [](auto& t) { t[235].fields = {t[235].fields[0], "", "TAG", "", "", "DUP", "X"}; }, 236,
         kDup + 1, "frequencies differ"},
        {"CH ATR text", [](auto& t) { t[4].fields[kAtr] = " X "; }, 5, kAtr + 1, "not P, C"},
        {"second priority", [](auto& t) { t[4].fields[kAtr] = " P    "; }, 34, kAtr + 1, "a second priority"},
        {"priority removed", [](auto& t) { t[33].fields[kAtr] = ""; }, 34, kAtr + 1, "always has one priority"},
        {"priority on an inhibited channel",
         [](auto& t) {
             t[1].fields[kAtr] = " P";
             t[33].fields[kAtr] = "";
         },
         2, kAtr + 1, "cannot be inhibited"},
        {"priority channel inhibited", [](auto& t) { Inhibit(t[33].fields); }, 34, kTag + 1, "cannot be inhibited"},
        {"comment of an inhibited channel", [](auto& t) { t[1].fields[kComment] = "HELLO"; }, 2, kComment + 1,
         "inhibited channel shows"},
    };
    // Each case gets a fresh radio; only the first issue is checked for line, column and reason,
    // then Apply must refuse and the snapshot must be unchanged.
    for (const Refusal& c : cases) {
        Radio radio;
        const auto before = radio.Shown();
        auto table = Table(radio.Root(), ListId::Usa);
        c.edit(table);
        k7t::ListImport import(radio.Root());
        import.AddList(ListId::Usa, table);
        ASSERT_TRUE(import.HasRefusals()) << c.name;
        const k7t::ImportIssue& issue = import.Issues().front();
        EXPECT_EQ(issue.line, c.line) << c.name << "\n" << Issues(import);
        EXPECT_EQ(issue.column, c.column) << c.name << "\n" << Issues(import);
        EXPECT_NE(issue.reason.find(c.reason), std::string::npos) << c.name << "\n" << Issues(import);
        EXPECT_FALSE(import.Apply());
        EXPECT_EQ(radio.Shown(), before) << c.name;
    }
}

TEST(ListImportTest, TheLastChannelInUseCannotBeInhibited)
{
    Radio radio;
    auto table = Table(radio.Root(), ListId::Usa);
    // Starts at 1 to leave the header, and clears every mark so that only the inhibition issue is
    // searched for.
    for (std::size_t r = 1; r < table.size(); ++r) {
        Inhibit(table[r].fields);
        table[r].fields[kAtr] = "";
    }
    table[33].fields[kAtr] = " P C";  // keep the marks somewhere, to get past them
    k7t::ListImport import(radio.Root());
    import.AddList(ListId::Usa, table);
    EXPECT_NE(Issues(import).find("the last channel in use cannot be inhibited"), std::string::npos) << Issues(import);
}

TEST(ListImportTest, RefusedCellsOfTheOtherTables)
{
    struct Case {
        const char* name;
        std::function<void(k7t::ListImport&, const CNode*)> add;
        const char* reason;
    };
    // Wraps a table edit into an add step, so each case builds its table from the radio the loop
    // creates.
    const auto edited = [](ListId list, bool rowColumn, std::function<void(std::vector<TableRecord>&)> edit) {
        return [=](k7t::ListImport& import, const CNode* root) {
            auto table = Table(root, list, rowColumn);
            edit(table);
            import.AddList(list, table);
        };
    };
    // The settings table with one row's text changed, or a row added.
    const auto setting = [](const char* path, const char* text, bool added = false) {
        return [=](k7t::ListImport& import, const CNode* root) {
            auto table = SettingsTable(root);
            auto row = std::find_if(table.begin(), table.end(), [&](auto& r) { return r.fields[0] == path; });
            if (added || row == table.end())
                table.push_back({99, {path, text}});
            else
                row->fields[1] = text;
            import.AddSettings(table);
        };
    };
    // In the free table without a Row column, t[3] is the third channel, fields[1] its RX
    // frequency and fields[2] its TX frequency; with a Row column fields[1] is the CH key.
    const std::vector<Case> cases = {
        {"frequency that is no number", edited(ListId::Free, false, [](auto& t) { t[3].fields[1] = "abc"; }),
         "not a frequency"},
        {"frequency with a comma", edited(ListId::Free, false, [](auto& t) { t[3].fields[1] = "156,8"; }),
         "not a frequency"},
        {"frequency out of range", edited(ListId::Free, false, [](auto& t) { t[3].fields[2] = "200.0"; }),
         "is outside 100.00000..199.99000 MHz"},
        {"weather label", edited(ListId::Weather, false, [](auto& t) { t[2].fields[1] = "Hide"; }),
         "is not one of Appear|Disappear"},
        {"weather number changed", edited(ListId::Weather, true, [](auto& t) { t[2].fields[1] = "7"; }),
         "cannot be changed"},
        {"group list CH with a Row column", edited(ListId::Usa, true, [](auto& t) { t[5].fields[1] = " 09 "; }),
         "CH column cannot be changed"},
        {"unknown setting", setting("COMMON.NORMAL.Volume", "5"), "no setting"},
        {"unstored setting", setting("ATIS.IntervalTimer", "5"), "no setting"},
        {"setting label", setting("COMMON.NORMAL.Beep", "MAYBE"), "is not one of OFF|ON"},
        {"setting out of range", setting("COMMON.NORMAL.ScramCode", "256"), "256 is outside 0..255"},
        {"setting twice", setting("COMMON.NORMAL.Beep", "ON", true), "a second row"},
        {"ATIS code", setting("ATIS.IDCode", "12345"), "is not 10 digits"},
        {"list twice",
         [](k7t::ListImport& import, const CNode* root) {
             import.AddList(ListId::Weather, Table(root, ListId::Weather));
             import.AddList(ListId::Weather, Table(root, ListId::Weather));
         },
         "a second WX table"},
        {"a shared comment given two ways",
         [](k7t::ListImport& import, const CNode* root) {
             // Row 32's comment is shared by the groups, so two tables giving it different texts
             // must be refused even though each table is valid alone.
             auto intTable = Table(root, ListId::Int);
             auto usaTable = Table(root, ListId::Usa);
             intTable[33].fields[kComment] = "ONE";
             usaTable[33].fields[kComment] = "TWO";
             import.AddList(ListId::Int, intTable);
             import.AddList(ListId::Usa, usaTable);
         },
         "shared by INT, USA and CAN"},
    };
    // Only the reason's presence anywhere in the issues is checked here, not its line or column.
    for (const Case& c : cases) {
        Radio radio;
        const auto before = radio.Shown();
        k7t::ListImport import(radio.Root());
        c.add(import, radio.Root());
        EXPECT_TRUE(import.HasRefusals()) << c.name;
        EXPECT_NE(Issues(import).find(c.reason), std::string::npos) << c.name << "\n" << Issues(import);
        EXPECT_FALSE(import.Apply());
        EXPECT_EQ(radio.Shown(), before) << c.name;
    }
}

TEST(ListImportTest, CorrectedCellsAreStoredAsTheDialogsStoreThemAndReported)
{
    // A correction case: record and column index the table as given, and the issue reports them
    // 1-based, as line record + 1 and column column + 1.
    struct Case {
        const char* name;
        ListId list;
        bool rowColumn;
        int record;
        int column;  // in the table as given
        const char* value;
        const char* stored;
        const char* reason;
        std::function<std::string(const Radio&)> read;
    };
    // With a Row column the free name is column 1, and record 3 is row 2, FREECH CH2; without one,
    // column 1 of the free table is the RX frequency.
    const std::vector<Case> cases = {
        {"comment character", ListId::Usa, false, 33, kComment, "HAIL,16", "HAIL 16", "',' shows as a space",
         [](const Radio& r) {
             return r.At({"CHCOMMENT", "CH32"})->GetText();
         }},
        {"comment too long", ListId::Usa, false, 33, kComment, "HARBOUR MASTER", "HARBOUR MA", "longer than 10",
         [](const Radio& r) {
             return r.At({"CHCOMMENT", "CH32"})->GetText();
         }},
        {"weather comment", ListId::Weather, false, 1, 2, "noaa v", "noaa V", "'v' becomes 'V'",
         [](const Radio& r) {
             return r.At({"WXCH", "CH0", "COMMENT"})->GetText();
         }},
        {"free name", ListId::Free, true, 3, 1, "BAb", "bAb", "'B' becomes 'b'",
         [](const Radio& r) {
             return r.At({"FREECH", "CH2", "NAME"})->GetText();
         }},
        {"free name's last position", ListId::Free, true, 3, 1, "C12", "C1", "'2' shows as a space",
         [](const Radio& r) {
             return r.At({"FREECH", "CH2", "NAME"})->GetText();
         }},
        {"free name too long", ListId::Free, true, 3, 1, "12A4", "12A", "longer than 3",
         [](const Radio& r) {
             return r.At({"FREECH", "CH2", "NAME"})->GetText();
         }},
        {"frequency off the raster", ListId::Free, false, 3, 1, "156.80001", "156.80000", "off the 6.25 kHz raster",
         [](const Radio& r) {
             return r.At({"FREECH", "CH2", "RXFREQ"})->GetText();
         }},
    };
    for (const Case& c : cases) {
        Radio radio;
        auto table = Table(radio.Root(), c.list, c.rowColumn);
        table[static_cast<std::size_t>(c.record)].fields[static_cast<std::size_t>(c.column)] = c.value;
        k7t::ListImport import(radio.Root());
        import.AddList(c.list, table);
        EXPECT_FALSE(import.HasRefusals()) << c.name << "\n" << Issues(import);
        ASSERT_TRUE(import.Apply()) << c.name;
        // A correction is reported as the only issue, not refused, and Apply still succeeds.
        ASSERT_EQ(import.Issues().size(), 1u) << c.name << "\n" << Issues(import);
        const k7t::ImportIssue& issue = import.Issues().front();
        EXPECT_FALSE(issue.refused);
        EXPECT_EQ(issue.line, c.record + 1) << c.name;
        EXPECT_EQ(issue.column, c.column + 1) << c.name;
        EXPECT_EQ(issue.stored, c.stored) << c.name;
        EXPECT_NE(issue.reason.find(c.reason), std::string::npos) << c.name << ": " << issue.reason;
        // Only the first stored.size() characters are compared, since the node may hold the text
        // padded, as "HAIL 16" is stored as "HAIL 16   ".
        EXPECT_EQ(c.read(radio).substr(0, std::string(c.stored).size()), c.stored) << c.name;
    }
}

// Only TAG and the comment are given: "1a" finds row 3 and "20" row 40, and " TAG " matches the
// TAG column after trimming.
TEST(ListImportTest, ReorderedColumnsAndSomeRowsChangeOnlyWhatTheyGive)
{
    Radio radio;
    auto before = radio.Shown();
    // Trimmed cells, columns and rows in another order, most rows and columns left out.
    const std::vector<TableRecord> table = {
        {1, {"comment", "CH", " TAG "}},
        {2, {"PORT 2", "20", "TAG"}},
        {3, {"VTS", "1a", ""}},
        {4, {"CALLING", "16", "TAG"}},
    };
    k7t::ListImport import(radio.Root());
    import.AddList(ListId::Usa, table);
    EXPECT_TRUE(import.Issues().empty()) << Issues(import);
    // Two cells change: row 3's TAG is cleared and row 40's comment becomes "PORT 2"; the "16"
    // record already matches row 32.
    EXPECT_EQ(import.ChangedCells(), 2);
    ASSERT_TRUE(import.Apply());
    EXPECT_EQ(radio.Channel("USA", 3)->GetChild("SKIP")->GetValue(), 1);
    EXPECT_EQ(radio.At({"CHCOMMENT", "CH40"})->GetText(), "PORT 2    ");
    // The expected snapshot is the old one with just those cells changed, the comment padded to
    // ten characters.
    auto& usa = before[static_cast<std::size_t>(ListId::Usa)];
    usa[3][kTag] = "";
    usa[40][kComment] = "PORT 2    ";
    // The comment is shared: the other groups show it where the channel is in use.
    for (ListId other : {ListId::Int, ListId::Can})
        if (before[static_cast<std::size_t>(other)][40][kComment] != "---")
            before[static_cast<std::size_t>(other)][40][kComment] = "PORT 2    ";
    EXPECT_EQ(radio.Shown(), before);
}

TEST(ListImportTest, MovingPriorityAndCallAndChangingInhibition)
{
    Radio radio;
    auto table = Table(radio.Root(), ListId::Usa);
    // Row 0, inhibited at the factory, is put in use as both priority and call channel; the marks
    // leave rows 32 and 18 in the same table.
    table[33].fields[kAtr] = "";                                        // 16: no longer P ...
    table[1].fields = {" 00 ", " P C  ", "", "INH", "POC", "", "NEW"};  // ... 00 in use, P and C
    table[19].fields[kAtr] = "";                                        // 09: no longer C
    Inhibit(table[4].fields);                                           // 01A inhibited
    k7t::ListImport import(radio.Root());
    import.AddList(ListId::Usa, table);
    EXPECT_TRUE(import.Issues().empty()) << Issues(import);
    ASSERT_TRUE(import.Apply());
    EXPECT_EQ(radio.At({"CH", "USA", "PRIOCH"})->GetValue(), 0);
    EXPECT_EQ(radio.At({"CH", "USA", "CALLCH"})->GetValue(), 0);
    // The stored row keeps the marks' spacing, pads the comment to ten characters and shows the
    // filler as an empty last cell.
    EXPECT_EQ(k7t::MemoryChannelRow(radio.Root(), 1, 0),
              (ListRow{" 00 ", " P C  ", "", "INH", "POC", "", "NEW       ", ""}));
    // Row 3, inhibited in the table, is no longer in use.
    EXPECT_FALSE(k7t::IsChannelInUse(radio.Root(), 1, 3));
}

TEST(ListImportTest, ChangesShowEveryCellAListChangesAndLeaveTheTreeAsItWas)
{
    Radio radio;
    // Channel 00 put in use as priority and call channel: the marks leave 16 and 09,
    // rows that the table does not name.
    std::vector<TableRecord> table = {Table(radio.Root(), ListId::Usa)[0],
                                      {7, {" 00 ", " P C  ", "", "INH", "POC", "", "NEW"}},
                                      {9, {" 20 ", "", "TAG", "", "", "DUP", "PORT 2"}}};
    std::vector<TableRecord> settings = {{1, {"Path", "Text"}}, {4, {"COMMON.NORMAL.Beep", "ON"}}};
    k7t::ListImport import(radio.Root());
    import.AddList(ListId::Usa, table);
    import.AddSettings(settings);
    ASSERT_TRUE(import.Issues().empty()) << Issues(import);

    const auto shown = radio.Shown();
    // Changes only previews: the document state taken before and after it must not differ, nor the
    // snapshot.
    const auto state = k7t::DocumentChange::Take(radio.doc);
    const std::vector<k7t::ImportChange> changes = import.Changes();
    EXPECT_TRUE(k7t::DocumentChange::Between(state, k7t::DocumentChange::Take(radio.doc)).IsEmpty());
    EXPECT_EQ(radio.Shown(), shown);

    // In the table's order, the unnamed rows last; each cell as the list shows it.
    std::vector<std::string> lines;
    for (const k7t::ImportChange& c : changes)
        lines.push_back(c.table + " " + std::to_string(c.line) + " " + c.row + " " + c.title + ": \"" + c.before +
                        "\" -> \"" + c.after + "\"");
    const std::vector<std::string> expected = {
        "Settings 4 COMMON.NORMAL.Beep Text: \"OFF\" -> \"ON\"",
        "USA 7 00 CH ATR: \"      \" -> \" P C  \"",
        "USA 7 00 TAG: \"---\" -> \"\"",
        "USA 7 00 TXINH: \"---\" -> \"INH\"",
        "USA 7 00 POC: \"---\" -> \"POC\"",
        "USA 7 00 DUP: \"---\" -> \"\"",
        "USA 7 00 COMMENT: \"---\" -> \"NEW       \"",
        "USA 9 20 COMMENT: \"PORT OPR  \" -> \"PORT 2    \"",
        "USA 0 09 CH ATR: \"   C  \" -> \"      \"",
        "USA 0 16 CH ATR: \" P    \" -> \"      \"",
    };
    EXPECT_EQ(lines, expected);

    // Exactly what Apply then changes in the USA list and the settings.
    ASSERT_TRUE(import.Apply());
    const auto after = radio.Shown();
    std::size_t differing = 0;
    // Compares the second list and the settings entry cell by cell; every previewed change must be
    // exactly one differing cell and no more.
    for (std::size_t table : {std::size_t{1}, after.size() - 1})
        for (std::size_t r = 0; r < after[table].size(); ++r)
            for (std::size_t c = 0; c < after[table][r].size(); ++c)
                differing += after[table][r][c] != shown[table][r][c] ? 1 : 0;
    EXPECT_EQ(differing, changes.size());
}

TEST(ListImportTest, ATableThatChangesNoCellPreviewsNoChange)
{
    Radio radio;
    // The lists as they are, and a table refused as a whole (an unknown column).
    k7t::ListImport same(radio.Root());
    same.AddList(ListId::Usa, Table(radio.Root(), ListId::Usa));
    same.AddList(ListId::Free, Table(radio.Root(), ListId::Free));
    EXPECT_TRUE(same.Changes().empty());
    EXPECT_EQ(same.ChangedCells(), 0);
    // A table refused as a whole previews no change at all, not even for its rows that are valid.
    k7t::ListImport refused(radio.Root());
    refused.AddList(ListId::Int, {{1, {"CH", "NO SUCH"}}, {2, {" 16 ", "x"}}});
    ASSERT_TRUE(refused.HasRefusals());
    EXPECT_TRUE(refused.Changes().empty());
}

TEST(ListImportTest, AnIssueNamesTheRowItsRecordFound)
{
    Radio radio;
    // A blank name leaves this free channel to be named by its address in the issue.
    radio.At({"FREECH", "CH2", "NAME"})->SetText("   ");
    std::vector<TableRecord> usa = {Table(radio.Root(), ListId::Usa)[0]};
    usa.push_back({3, {" 20 ", "", "MAYBE", "", "", "DUP", ""}});
    usa.push_back({4, {"300", "", "", "", "", "", ""}});
    const std::vector<TableRecord> free = {{1, {"Row", "CH", "RX Freq", "TX Freq"}}, {2, {"F3", "", "1", "<---"}}};
    const std::vector<TableRecord> settings = {{1, {"Path", "Text"}}, {2, {"COMMON.NORMAL.Beep", "LOUD"}}};
    k7t::ListImport import(radio.Root());
    import.AddList(ListId::Usa, usa);
    import.AddList(ListId::Free, free);
    import.AddSettings(settings);
    std::vector<std::string> rows;
    for (const k7t::ImportIssue& issue : import.Issues())
        rows.push_back(issue.table + " " + std::to_string(issue.line) + " " + import.IssueRow(issue));
    // An unknown channel names no row; a free channel without a name goes by its address.
    EXPECT_EQ(rows, (std::vector<std::string>{"USA 3 20", "USA 4 ", "FREE 2 F3", "Settings 2 COMMON.NORMAL.Beep"}));
}

// Without a Row column a record finds its row by the first cell: the same text first,
// then the same text trimmed; free channels of one name are taken in turn, and one record
// too many is refused as a second row.
TEST(ListImportTest, RecordsFindSharedNamesInTurn)
{
    Radio radio;
    // The list shows each as "Ab": the name's rules make the second position lower case.
    for (const char* channel : {"CH3", "CH5", "CH7"})
        radio.At({"FREECH", channel, "NAME"})->SetText("AB ");
    std::vector<TableRecord> free = {{1, {"CH", "RX Freq", "TX Freq"}},
                                     {2, {"Ab", "156.0", "<---"}},
                                     {3, {" Ab ", "156.1", "<---"}},
                                     {4, {"Ab", "156.2", "<---"}},
                                     {5, {"Ab", "156.3", "<---"}}};
    k7t::ListImport tooMany(radio.Root());
    tooMany.AddList(ListId::Free, free);
    std::vector<std::string> refused;
    for (const k7t::ImportIssue& issue : tooMany.Issues())
        refused.push_back(std::to_string(issue.line) + " " + issue.reason.substr(0, 12));
    EXPECT_EQ(refused, std::vector<std::string>{"5 a second row"});

    // With the extra record gone, the three records fill CH3, CH5 and CH7 in turn, and each
    // frequency is stored with five decimals.
    free.pop_back();
    k7t::ListImport import(radio.Root());
    import.AddList(ListId::Free, free);
    EXPECT_TRUE(import.Apply()) << Issues(import);
    EXPECT_EQ(radio.At({"FREECH", "CH3", "RXFREQ"})->GetText(), "156.00000");
    EXPECT_EQ(radio.At({"FREECH", "CH5", "RXFREQ"})->GetText(), "156.10000");
    EXPECT_EQ(radio.At({"FREECH", "CH7", "RXFREQ"})->GetText(), "156.20000");
}

// Outside maker-reserve mode a maker adjustment that would change is refused; one given
// as it is passes, so that a whole export still imports.
TEST(ListImportTest, MakerAdjustmentsChangeOnlyWhenUnlocked)
{
    for (const bool locked : {true, false}) {
        Radio radio;
        CNode* timer = radio.At({"MakerReserved", "DualWatchTimer"});
        const std::string before = timer->GetText();
        // Always a different value inside the timer's range, so the import has a real change to
        // refuse.
        const std::string other = before == "100" ? "120" : "100";  // within 30..200
        // The whole export, every other maker adjustment as it is; one timer and Beep changed.
        std::vector<TableRecord> settings = SettingsTable(radio.Root());
        int timerLine = 0;
        for (TableRecord& record : settings) {
            if (record.fields[0] == "MakerReserved.DualWatchTimer") {
                record.fields[1] = other;
                timerLine = record.line;
            } else if (record.fields[0] == "COMMON.NORMAL.Beep") {
                // Beep is not a maker adjustment, so when locked it passes and the timer is the
                // only issue.
                record.fields[1] = record.fields[1] == "ON" ? "OFF" : "ON";
            }
        }
        k7t::ListImport import(radio.Root());
        import.LockMakerReserved(locked);
        import.AddSettings(settings);
        EXPECT_EQ(import.HasRefusals(), locked) << Issues(import);
        if (locked) {
            ASSERT_EQ(import.Issues().size(), 1u) << Issues(import);
            EXPECT_EQ(import.Issues()[0].line, timerLine);
            EXPECT_NE(import.Issues()[0].reason.find("maker-reserve mode"), std::string::npos);
            EXPECT_FALSE(import.Apply());
            // A refused maker adjustment leaves the timer as it was.
            EXPECT_EQ(timer->GetText(), before);
        } else {
            ASSERT_TRUE(import.Apply()) << Issues(import);
            EXPECT_EQ(timer->GetText(), other);
        }
    }
}

}  // namespace

/*
 * Checks the CSV writer and reader against each other. CsvRecord turns a row of cells into one CR
 * LF-ended record, and ParseCsv turns text back into TableRecords, each holding its cells and the
 * line it started on. On refusal, ParseCsv returns false, fills CsvError with a line, a column and
 * a message, and leaves the records empty. The cases pin down quoting, line counting across LF, CR
 * LF and lone CR, byte-order marks, and size limits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Csv.h"

namespace {

using k7t::CsvError;
using k7t::TableRecord;

TEST(CsvTest, QuotesOnlyWhereNeeded)
{
    // Leading and trailing spaces and empty cells are written bare. A comma, a quote, LF or CR
    // forces quotes, and an inner quote is doubled. An empty row is just the CR LF.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"CH", " 00 ", ""}, "CH, 00 ,\r\n"},
        {{"A,B"}, "\"A,B\"\r\n"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
        {{"two\nlines", "cr\r"}, "\"two\nlines\",\"cr\r\"\r\n"},
        {{}, "\r\n"},
    };
    for (const auto& [fields, record] : cases)
        EXPECT_EQ(k7t::CsvRecord(fields), record);
}

TEST(CsvTest, ReadsWhatItWritesWithPaddingAndLineNumbers)
{
    const std::vector<std::vector<std::string>> table = {
        {"CH", "CH ATR", "COMMENT"},
        {" 00 ", " P C  ", "A,B \"C\"   "},
        {"116A", "", ""},
    };
    std::string text;
    for (const auto& row : table)
        text += k7t::CsvRecord(row);
    text += "\r\n\n";  // blank lines at the end are no records
    text += "last,,\n";
    std::vector<TableRecord> records;
    CsvError error;
    ASSERT_TRUE(k7t::ParseCsv(text, records, error)) << error.message;
    ASSERT_EQ(records.size(), 4u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(records[i].fields, table[i]);
        EXPECT_EQ(records[i].line, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(records[3].line, 6);
    EXPECT_EQ(records[3].fields, (std::vector<std::string>{"last", "", ""}));
}

TEST(CsvTest, RefusesWithLineAndColumn)
{
    struct Case {
        std::string text;
        int line;
        int column;
        std::string words;
    };
    const std::vector<Case> cases = {
        {"CH,COMMENT\n 00 ,\"two\nlines\"\n", 2, 2, "line break"},
        {"CH,COMMENT\n 00 ,\"two\r\nlines\"\n", 2, 2, "line break"},
        {"CH,COMMENT\n 00 ,\xFF\xFE\n", 2, 2, "UTF-8"},
        {"CH,COMMENT\n 00 ,\xC0\xAF\n", 2, 2, "UTF-8"},  // overlong "/"
        {"CH,COMMENT\n 00 ," + std::string(300, 'x') + "\n", 2, 2, "300 bytes"},
        {"CH,COMMENT\n 00 ,ab\"c\n", 2, 2, "quote"},
        {"CH,COMMENT\n\n 00 ,\"open\n", 3, 0, "never closed"},
    };
    for (const Case& c : cases) {
        std::vector<TableRecord> records;
        CsvError error;
        EXPECT_FALSE(k7t::ParseCsv(c.text, records, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(error.column, c.column) << c.text;
        EXPECT_NE(error.message.find(c.words), std::string::npos) << error.message;
        // A refused parse never hands back the records it read before the fault.
        EXPECT_TRUE(records.empty());
    }
}

// Lines that end in a lone CR (as some spreadsheets save them) are counted as lines,
// like LF and CR LF, mixed or not.
TEST(CsvTest, CarriageReturnLineEndsCountAsLines)
{
    std::vector<TableRecord> records;
    CsvError error;
    // Lines run 1 for the titles, 2 for 00, 3 for the empty line between two CRs, 4 for 01 (its CR
    // LF is a single end), 5 for 02 and 6 for 03, so the five records carry 1, 2, 4, 5 and 6.
    ASSERT_TRUE(k7t::ParseCsv("CH,COMMENT\r 00 ,A\r\r 01 ,B\r\n 02 ,C\n 03 ,\"D\"\r", records, error)) << error.message;
    ASSERT_EQ(records.size(), 5u);
    const int lines[] = {1, 2, 4, 5, 6};
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(records[i].line, lines[i]) << i;
    EXPECT_EQ(records[4].fields, (std::vector<std::string>{" 03 ", "D"}));

    const struct {
        std::string text;
        int line;
        std::string words;
    } refusals[] = {
        {"CH,COMMENT\r 00 ,A\r 01 ,\xFF\r", 3, "UTF-8"},
        {"CH,COMMENT\r 00 ,\"two\rlines\"\r", 2, "line break"},
        {"CH,COMMENT\r\r 00 ,ab\"c\r", 3, "quote"},
    };
    for (const auto& r : refusals) {
        EXPECT_FALSE(k7t::ParseCsv(r.text, records, error)) << r.text;
        EXPECT_EQ(error.line, r.line) << r.text;
        EXPECT_NE(error.message.find(r.words), std::string::npos) << error.message;
    }
}

// Spreadsheets on some systems start their UTF-8 with a byte-order mark: no part of the
// first title. Other encodings are refused by name, not as "no such column".
TEST(CsvTest, Utf8MarkSkippedOtherEncodingsNamed)
{
    std::vector<TableRecord> records;
    CsvError error;
    const std::string mark = "\xEF\xBB\xBF";
    ASSERT_TRUE(k7t::ParseCsv(mark + "CH,COMMENT\r\n 16 ,X\r\n", records, error)) << error.message;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"CH", "COMMENT"}));
    EXPECT_EQ(records[0].line, 1);
    // Only at the start: elsewhere it is a character of a cell.
    ASSERT_TRUE(k7t::ParseCsv("CH\r\n" + mark + "X\r\n", records, error)) << error.message;
    EXPECT_EQ(records[1].fields[0], mark + "X");

    const struct {
        std::string text;
        std::string words;
    } refused[] = {
        {std::string("\xFF\xFE\x43\0H\0", 6), "UTF-16 (little-endian)"},
        {std::string("\xFE\xFF\0C\0H", 6), "UTF-16 (big-endian)"},
        {std::string("\xFF\xFE\0\0\x43\0\0\0", 8), "UTF-32 (little-endian)"},
        {std::string("\0\0\xFE\xFF\0\0\0C", 8), "UTF-32 (big-endian)"},
        {std::string("C\0H\0,\0", 6), "NUL byte"},  // UTF-16 without its mark
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(k7t::ParseCsv(c.text, records, error)) << c.words;
        EXPECT_NE(error.message.find(c.words), std::string::npos) << error.message;
        EXPECT_EQ(error.line, 1) << c.words;
        EXPECT_TRUE(records.empty());
    }
}

TEST(CsvTest, KeepsUtf8AndRefusesHugeText)
{
    std::vector<TableRecord> records;
    CsvError error;
    ASSERT_TRUE(
        k7t::ParseCsv("CH,COMMENT\n 00 ,H\xC3\xA4"
                      "fen\n",
                      records, error));
    EXPECT_EQ(records[1].fields[1],
              "H\xC3\xA4"
              "fen");
    // One byte over kCsvMaxBytes is enough to be refused, whatever the text holds.
    EXPECT_FALSE(k7t::ParseCsv(std::string(k7t::kCsvMaxBytes + 1, 'a'), records, error));
    EXPECT_NE(error.message.find("larger than"), std::string::npos);
}

}  // namespace

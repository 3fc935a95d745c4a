/*
 * Checks that CsvRecord joins fields with commas and ends every record in CR LF, quoting a field
 * only when it holds a comma, a quote or a line break, and doubling quotes inside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/Csv.h"

namespace {

TEST(CsvTest, QuotesOnlyWhereNeeded)
{
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"CH", " 00 ", ""}, "CH, 00 ,\r\n"},
        {{"A,B"}, "\"A,B\"\r\n"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\"\r\n"},
        {{"two\nlines", "cr\r"}, "\"two\nlines\",\"cr\r\"\r\n"},
        {{}, "\r\n"},
    };
    for (const auto& [fields, record] : cases)
        EXPECT_EQ(k7t::cli::CsvRecord(fields), record);
}

}  // namespace

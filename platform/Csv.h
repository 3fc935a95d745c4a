#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace k7t {

// RFC 4180 CSV as the channel lists are exchanged: one record per list row, the first
// one the column titles.

// One record: fields quoted only when they hold a comma, a quote, a CR or an LF (quotes
// doubled), ended by CR LF.
std::string CsvRecord(const std::vector<std::string>& fields);

// A record of a table of texts, from CSV or from any other form a caller turns into one.
struct TableRecord {
    int line = 0;  // 1-based line on which the record starts
    std::vector<std::string> fields;
};

// Where and why a text was refused; column 0 when no single field is to blame.
struct CsvError {
    int line = 0;
    int column = 0;
    std::string message;
};

// "lists.csv: line 3, column 2: a quote that ..." (or "row" in place of "line" for
// a form that has rows, not lines).
std::string CsvErrorText(const std::string& path, const CsvError& error, std::string_view lineWord = "line");

// Far larger than any channel list or whole-radio export (about 60 kB), far smaller
// than what would hurt to hold in memory.
inline constexpr std::size_t kCsvMaxBytes = 1024 * 1024;
// No cell of any list comes near this; a longer one is a wrong file, not a long comment.
inline constexpr std::size_t kCsvMaxField = 256;

// Takes a UTF-8 byte-order mark off the front of `text`; false, naming the encoding,
// for the mark of another one (UTF-16, UTF-32).
bool SkipUtf8Mark(std::string_view& text, CsvError& error);

// Splits `text` into records (a UTF-8 byte-order mark skipped). Blank lines are skipped. Refused, with the line and
// column named: another encoding's byte-order mark, a malformed quote, a line break inside a quoted field (no list cell
// holds one), a field longer than kCsvMaxField, bytes that are not UTF-8 (a NUL byte among them), a text
// longer than kCsvMaxBytes.
bool ParseCsv(std::string_view text, std::vector<TableRecord>& records, CsvError& error);

// A file (or a pipe) that holds a table, read without waiting for a writer that never
// comes and without taking more than kCsvMaxBytes + 1 bytes in.
bool ReadTableFile(const std::string& path, std::string& text, CsvError& error);
// ReadTableFile, then ParseCsv.
bool ReadCsvFile(const std::string& path, std::vector<TableRecord>& records, CsvError& error);

}  // namespace k7t

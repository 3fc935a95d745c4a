#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/K7TListRows.h"
#include "model/K7TListTables.h"
#include "platform/Csv.h"

class CNode;

namespace k7t {

// Rows of a channel list on the clipboard, and back: Edit > Copy and Edit > Paste.

// The selected `rows` (list order) under the column titles, as the list shows them (the
// empty filler column left out). Tab-separated, as spreadsheets exchange cells, with the
// titles in the user's language.
std::string RowsTsv(const CNode* root, ListId list, const std::vector<int>& rows);
// The same rows as RFC 4180 CSV with the columns of the command line's dump.
std::string RowsCsv(const CNode* root, ListId list, const std::vector<int>& rows);

// Tab-separated text as records, numbered by line from 1; blank lines skipped. A field
// in double quotes loses them (a doubled quote inside is one quote), as spreadsheets
// write a cell that holds a tab or a quote. Refused, with the line and column: a text
// longer than kCsvMaxBytes, a field longer than kCsvMaxField.
bool ParseTsv(std::string_view text, std::vector<TableRecord>& records, CsvError& error);

// Rows taken from the clipboard as one table of `list` for the import plan, each record
// sent onto the row it replaces: with one row selected, that row and the rows after it;
// with several, the selected rows (list order), as many as the clipboard holds. A header
// in the user's language is read as the list's own titles.
//
// A table with the list's columns gets a "Row" column with the addresses of the rows it
// goes onto, and the first column of a memory or weather list (the channel label, which
// nothing edits) reads as those rows show it; the free list's first column is the name,
// which goes onto the row. A table of other columns goes to the plan as it is, which
// says what it holds.
struct PastedTable {
    NamedTable table;
    std::string refusal;  // why nothing can be pasted, in the user's language; "" when it can
};
PastedTable TableForPaste(const CNode* root, ListId list, const std::vector<int>& selected,
                          std::vector<TableRecord> records);

}  // namespace k7t

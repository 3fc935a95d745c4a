#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/K7TListRows.h"
#include "platform/Csv.h"

class CNode;

namespace k7t {

class ListImport;

// The channel lists and settings as the tables that both front ends write and read back:
// one list in CSV (the command line's dump, the desktop's export of the visible list),
// and the whole-document CSV in which several tables follow one another.

// The first cell of a whole-document record: "Table" in a header, the table's name in
// each of its rows.
inline constexpr std::string_view kTableColumn = "Table";

// One list as its table: the column titles first, then the rows as the list shows
// them; the empty filler column left out.
std::vector<ListRow> ListTable(const CNode* root, ListId list);
// The same as RFC 4180 CSV.
std::string ListCsv(const CNode* root, ListId list);

// Every list and then every setting in one whole-document CSV; list rows carry their
// address in a "Row" column.
std::string AllTablesCsv(const CNode* root);
// Only the settings, in the same form: the settings have no list of their own.
std::string SettingsTablesCsv(const CNode* root);

struct NamedTable {
    std::string name;
    std::vector<TableRecord> records;  // the header first; the "Table" cells taken off
};

// Whether `records` are a whole-document CSV: the first record begins with "Table".
bool IsTablesCsv(const std::vector<TableRecord>& records);
// The tables of a whole-document CSV, each record without its first cell (so the
// import's column numbers are one less than the file's).
bool SplitCsvTables(const std::vector<TableRecord>& records, std::vector<NamedTable>& tables, CsvError& error);
// A CSV file of tables as the desktop's import reads it: a whole-document CSV as its
// tables (`wholeDocument` true), any other CSV as the one table `table` (a list's name
// or "Settings"). False, with the line and reason, for a file that cannot be read or
// is not CSV.
bool ReadCsvTables(const std::string& path, std::string_view table, std::vector<NamedTable>& tables,
                   bool& wholeDocument, CsvError& error);
// Gives each table to `import` (the free list first, whose names the group lists show);
// a table of no known name is an error and nothing further is added.
bool AddTables(ListImport& import, std::vector<NamedTable> tables, CsvError& error);

}  // namespace k7t

/*
 * Writes the channel lists and the settings as CSV tables and reads such tables back into a
 * ListImport. A list's table is its ListRows with a title row in front and the filler column
 * dropped. The whole-document form puts the table's name and each row's address in front of every
 * record and appends the settings. On reading, SplitCsvTables cuts a whole-document file into
 * NamedTables, ReadCsvTables takes any other file as one table, and AddTables hands the tables to
 * the import with the free list first.
 */
#include "model/K7TListTables.h"

#include <algorithm>

#include "model/K7TListImport.h"
#include "platform/InputFile.h"
#include "platform/Translatable.h"

namespace k7t {

std::vector<ListRow> ListTable(const CNode* root, ListId list)
{
    std::vector<ListRow> rows = ListRows(root, list);
    ListRow titles;
    for (const ListColumn& column : ListColumns(list))
        titles.emplace_back(column.title);
    rows.insert(rows.begin(), std::move(titles));
    // Drops the filler from every row, the titles included; this relies on the filler being the
    // last column.
    for (ListRow& row : rows)
        row.pop_back();
    return rows;
}

std::string ListCsv(const CNode* root, ListId list)
{
    std::string out;
    for (const ListRow& row : ListTable(root, list))
        out += CsvRecord(row);
    return out;
}

std::string SettingsTablesCsv(const CNode* root)
{
    std::string out =
        CsvRecord({std::string(kTableColumn), std::string(kSettingsColumns[0]), std::string(kSettingsColumns[1])});
    for (ListRow row : SettingRows(root)) {
        row.insert(row.begin(), std::string(kSettingsTableName));
        out += CsvRecord(row);
    }
    return out;
}

std::string AllTablesCsv(const CNode* root)
{
    std::string out;
    for (ListId list : kLists) {
        const std::vector<ListRow> rows = ListTable(root, list);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            ListRow record = rows[r];
            // The record gains "Row" and then "Table" at its front, so the header reads Table,
            // Row, titles; record r holds list row r - 1, since rows[0] is the title row.
            record.insert(record.begin(), r == 0 ? std::string(kRowColumn) : RowAddress(list, static_cast<int>(r) - 1));
            record.insert(record.begin(), r == 0 ? std::string(kTableColumn) : std::string(ListName(list)));
            out += CsvRecord(record);
        }
    }
    // The settings follow with a header of their own.
    return out + SettingsTablesCsv(root);
}

bool IsTablesCsv(const std::vector<TableRecord>& records)
{
    // An exact, case-sensitive match of the first cell.
    return !records.empty() && !records.front().fields.empty() && records.front().fields.front() == kTableColumn;
}

bool SplitCsvTables(const std::vector<TableRecord>& records, std::vector<NamedTable>& tables, CsvError& error)
{
    for (const TableRecord& record : records) {
        const std::string& first = record.fields.front();
        if (first == kTableColumn) {
            // A "Table" record opens an unnamed table whose first record is this header without
            // its first cell, keeping the file's line number.
            tables.push_back({{}, {{record.line, {record.fields.begin() + 1, record.fields.end()}}}});
            continue;
        }
        if (tables.empty()) {
            error = {record.line, 1,
                     Translated(K7T_TR_NOOP(
                         "Core", "no header row: the first row must begin with \"Table\" and name the columns"))};
            return false;
        }
        NamedTable& table = tables.back();
        // The table takes its name from its first row; a header with no rows keeps an empty name,
        // which AddTables skips.
        if (table.name.empty())
            table.name = first;
        if (first != table.name) {
            error = {record.line, 1,
                     Translated(K7T_TR_NOOP("Core", "a row of \"%1\" under the header of \"%2\""),
                                {ShownInput(first), ShownInput(table.name)})};
            return false;
        }
        table.records.push_back({record.line, {record.fields.begin() + 1, record.fields.end()}});
    }
    return true;
}

bool ReadCsvTables(const std::string& path, std::string_view table, std::vector<NamedTable>& tables,
                   bool& wholeDocument, CsvError& error)
{
    tables.clear();
    std::vector<TableRecord> records;
    if (!ReadCsvFile(path, records, error))
        return false;
    wholeDocument = IsTablesCsv(records);
    if (wholeDocument)
        return SplitCsvTables(records, tables, error);
    // Any other CSV is the one table the caller names, and its first record is taken as the
    // header.
    tables.push_back({std::string(table), std::move(records)});
    return true;
}

bool AddTables(ListImport& import, std::vector<NamedTable> tables, CsvError& error)
{
    // The group lists' last rows show the free channels as the free list leaves them.
    std::stable_partition(tables.begin(), tables.end(),
                          [](const NamedTable& t) { return t.name == ListName(ListId::Free); });
    // The stable partition keeps the other tables in their order behind the free list.
    for (const NamedTable& table : tables) {
        if (table.name.empty())
            continue;  // a header without rows
        // A list's name must be spelled exactly as ListName gives it: FindList ignores letter
        // case, but the comparison after it refuses "int".
        if (table.name == kSettingsTableName) {
            import.AddSettings(table.records);
        } else if (const auto list = FindList(table.name); list && ListName(*list) == table.name) {
            import.AddList(*list, table.records);
        } else {
            // The error names the table's header line with column 0; tables added before it stay
            // added to the import.
            error = {table.records.empty() ? 0 : table.records.front().line, 0,
                     Translated(K7T_TR_NOOP("Core", "no table \"%1\" (INT, USA, CAN, FREE, WX, Settings)"),
                                {ShownInput(table.name)})};
            return false;
        }
    }
    return true;
}

}  // namespace k7t

/*
 * Copies chosen rows of a list as tab-separated or CSV text, and turns pasted text back into a
 * table that ImportPlan checks against the list. RowsTsv and RowsCsv write the list's header, then
 * each chosen row. ParseTsv splits pasted text into numbered records. TableForPaste then turns
 * translated titles back into the list's own, refuses a row count that does not fit the selection,
 * and writes the target row into each record, so that the import treats a paste as an edit of
 * exactly those rows.
 */
#include "document/RowClipboard.h"

#include <algorithm>
#include <cctype>

#include "document/ImportPlan.h"
#include "model/K7TListImport.h"
#include "platform/Translatable.h"

namespace k7t {

namespace {

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast to unsigned char keeps std::tolower's argument in its defined range for
               // bytes above 127.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string TsvField(const std::string& field)
{
    // A field holding a tab, quote, CR or LF is quoted, with each inner quote doubled: a"b becomes
    // "a""b". Any other field goes out unchanged.
    if (field.find_first_of("\t\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (char c : field) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

std::string Filled(std::string_view text, const std::vector<std::string>& values)
{
    // Translates the template, then puts values[i] at the first "%i+1" mark: "%1 of %2" with {"3",
    // "9"} gives "3 of 9".
    std::string out = Translated(text);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "%" + std::to_string(i + 1);
        if (const auto at = out.find(mark); at != std::string::npos)
            out.replace(at, mark.size(), values[i]);
    }
    return out;
}

// A header cell in the user's language as the list's own title; any other cell as it is.
void UntranslateTitles(TableRecord& header)
{
    // Returns a column's own title when the cell matches it, either plain or translated, searching
    // every list in kLists order; an empty view means no match.
    const auto find = [](std::string_view cell, bool translated) -> std::string_view {
        for (ListId list : kLists)
            for (const ListColumn& column : ListColumns(list))
                if (!column.title.empty() &&
                    SameIgnoringCase(Trim(cell), Trim(translated ? Translated(column.title) : column.title)))
                    return column.title;
        return {};
    };
    // A cell that already is some list's title stays as it is; only the others are tried against
    // the translated titles.
    for (std::string& cell : header.fields)
        if (find(cell, false).empty())
            if (const std::string_view title = find(cell, true); !title.empty())
                cell = std::string(title);
}

int ColumnOf(const TableRecord& header, std::string_view title)
{
    // Gives the first matching column, or -1 when none matches.
    for (std::size_t i = 0; i < header.fields.size(); ++i)
        if (SameIgnoringCase(Trim(header.fields[i]), Trim(title)))
            return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string RowsTsv(const CNode* root, ListId list, const std::vector<int>& rows)
{
    // Row 0 of ListTable is the header, so list row r is table[r + 1]. Negative or too-large row
    // indexes are skipped.
    const std::vector<ListRow> table = ListTable(root, list);
    std::string out;
    const auto line = [&](const ListRow& cells, bool titles) {
        for (std::size_t c = 0; c < cells.size(); ++c)
            out += (c == 0 ? "" : "\t") + TsvField(titles ? Translated(cells[c]) : cells[c]);
        out += "\n";
    };
    // Titles are translated for the clipboard, and UntranslateTitles turns them back on paste;
    // cells go as they are.
    line(table.front(), true);
    for (int row : rows)
        if (row >= 0 && static_cast<std::size_t>(row) + 1 < table.size())
            line(table[static_cast<std::size_t>(row) + 1], false);
    return out;
}

std::string RowsCsv(const CNode* root, ListId list, const std::vector<int>& rows)
{
    const std::vector<ListRow> table = ListTable(root, list);
    // The CSV copy keeps the titles untranslated.
    std::string out = CsvRecord(table.front());
    for (int row : rows)
        if (row >= 0 && static_cast<std::size_t>(row) + 1 < table.size())
            out += CsvRecord(table[static_cast<std::size_t>(row) + 1]);
    return out;
}

bool ParseTsv(std::string_view text, std::vector<TableRecord>& records, CsvError& error)
{
    records.clear();
    if (text.size() > kCsvMaxBytes) {
        // Oversized text is refused before any splitting, with line and column 0.
        error = {0, 0, Translated(K7T_TR_NOOP("Core", "longer than %1 bytes"), {std::to_string(kCsvMaxBytes)})};
        return false;
    }
    int line = 0;
    while (!text.empty()) {
        // Every line is counted, blank ones too, so a record's line matches its place in the
        // pasted text.
        ++line;
        const auto end = text.find('\n');
        std::string_view content = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A CRLF ending loses its CR; an empty line makes no record.
        if (!content.empty() && content.back() == '\r')
            content.remove_suffix(1);
        if (content.empty())
            continue;
        TableRecord record{line, {}};
        while (true) {
            const auto tab = content.find('\t');
            std::string_view field = content.substr(0, tab);
            std::string value;
            // Only a field that begins and ends with a quote is unquoted, each doubled quote read
            // as one: "a""b" gives a"b.
            if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
                field = field.substr(1, field.size() - 2);
                for (std::size_t i = 0; i < field.size(); ++i) {
                    value += field[i];
                    if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"')
                        ++i;
                }
            } else {
                value = field;
            }
            if (value.size() > kCsvMaxField) {
                // The column is 1-based: the field about to be added.
                error = {line, static_cast<int>(record.fields.size()) + 1,
                         Translated(K7T_TR_NOOP("Core", "a field longer than %1 characters"),
                                    {std::to_string(kCsvMaxField)})};
                return false;
            }
            record.fields.push_back(std::move(value));
            // A line ending in a tab gets an empty last field.
            if (tab == std::string_view::npos)
                break;
            content.remove_prefix(tab + 1);
        }
        records.push_back(std::move(record));
    }
    return true;
}

PastedTable TableForPaste(const CNode* root, ListId list, const std::vector<int>& selected,
                          std::vector<TableRecord> records)
{
    PastedTable pasted;
    pasted.table.name = ListName(list);
    // A header and at least one row are needed.
    if (records.size() < 2) {
        pasted.refusal = Translated(K7T_TR_NOOP("Core", "The clipboard holds no rows of a list."));
        return pasted;
    }
    UntranslateTitles(records.front());
    // When the header does not fit this list, the records go on unchanged with no refusal, so
    // ImportPlan reports which list they hold.
    const std::vector<std::string> fits = TablesWithColumns(records.front());
    if (std::find(fits.begin(), fits.end(), ListName(list)) == fits.end()) {
        // Not this list's columns: the plan says what the table is.
        pasted.table.records = std::move(records);
        return pasted;
    }

    const int count = static_cast<int>(records.size()) - 1;
    std::vector<int> targets;
    // One selected row is a start: 3 rows pasted on row 10 go to 10, 11 and 12 if the list has
    // room. Otherwise the selection, sorted, must match the pasted count, so an empty selection is
    // always refused.
    if (selected.size() == 1) {
        const int first = selected.front();
        const int room = ListRowCount(list) - first;
        if (count > room) {
            pasted.refusal = Filled(K7T_TR_NOOP("Core",
                                                "Rows on the clipboard: %1. Rows from %2 to the end of the "
                                                "list: %3."),
                                    {std::to_string(count), RowAddress(list, first), std::to_string(room)});
            return pasted;
        }
        for (int i = 0; i < count; ++i)
            targets.push_back(first + i);
    } else {
        targets = selected;
        std::sort(targets.begin(), targets.end());
        if (static_cast<int>(targets.size()) != count) {
            pasted.refusal = Filled(K7T_TR_NOOP("Core", "Rows on the clipboard: %1. Rows selected: %2."),
                                    {std::to_string(count), std::to_string(targets.size())});
            return pasted;
        }
    }

    // Each record names the row it goes onto; the label column (no edit changes it)
    // reads as that row shows it.
    TableRecord& header = records.front();
    // Without a Row column, one is added to the header and to each record exactly one field short
    // of it. The writes below skip records too short for a column.
    int rowColumn = ColumnOf(header, kRowColumn);
    if (rowColumn < 0) {
        rowColumn = static_cast<int>(header.fields.size());
        header.fields.emplace_back(kRowColumn);
        for (std::size_t r = 1; r < records.size(); ++r)
            if (records[r].fields.size() + 1 == header.fields.size())
                records[r].fields.emplace_back();
    }
    // The Free list's label is left as pasted; in other lists the first column is set to what the
    // target row shows.
    const int labelColumn = list == ListId::Free ? -1 : ColumnOf(header, ListColumns(list).front().title);
    const std::vector<ListRow> shown = ListRows(root, list);
    for (std::size_t r = 1; r < records.size(); ++r) {
        std::vector<std::string>& fields = records[r].fields;
        const int target = targets[r - 1];
        if (static_cast<std::size_t>(rowColumn) < fields.size())
            fields[static_cast<std::size_t>(rowColumn)] = RowAddress(list, target);
        if (labelColumn >= 0 && static_cast<std::size_t>(labelColumn) < fields.size())
            fields[static_cast<std::size_t>(labelColumn)] = shown[static_cast<std::size_t>(target)].front();
    }
    pasted.table.records = std::move(records);
    return pasted;
}

}  // namespace k7t

/*
 * Prints the channel lists and settings as tab-separated text, CSV or one JSON object; reads such
 * files back into an open document; and prints the differences between two documents. On import,
 * the file is read and a leading UTF-8 mark is skipped. It is then parsed as one list's CSV, as
 * JSON when its first non-blank character is '{', or as whole-document CSV split into named
 * tables. Those tables go to an ImportPlan, whose verdict, issue messages and Apply decide whether
 * the document is saved. Messages go to standard error and results to standard output, and each
 * entry point returns an exit status.
 */
#include "cli/CliTables.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdio>

#include "cli/CliArgs.h"
#include "cli/CliDocument.h"
#include "document/CompareWorkflow.h"
#include "document/ImportPlan.h"
#include "model/K7TListImport.h"
#include "model/K7TListTables.h"
#include "platform/Csv.h"
#include "platform/InputFile.h"

namespace k7t::cli {

namespace {

// Adds the "pr-k7t-cli: " prefix and the newline itself, so callers pass only the bare message.
void Error(const std::string& message)
{
    std::fprintf(stderr, "pr-k7t-cli: %s\n", message.c_str());
}

// Reads the std::string as UTF-8, so cell texts and titles keep any non-ASCII characters when they
// enter the JSON document.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Where a JSON parse error sits, as a line number.
int LineAt(const std::string& text, int offset)
{
    int line = 1;
    for (int i = 0; i < offset && i < static_cast<int>(text.size()); ++i)
        line += text[static_cast<std::size_t>(i)] == '\n' ? 1 : 0;
    return line;
}

// The same from JSON; row numbers stand in for lines.
bool JsonTables(const std::string& text, std::vector<NamedTable>& tables, CsvError& error)
{
    // Each error carries a row number (0 where no row applies), a field number and the text, and
    // the caller reports it with the word "row" instead of "line".
    QJsonParseError parse{};
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(text), &parse);
    if (parse.error != QJsonParseError::NoError) {
        error = {LineAt(text, parse.offset), 0, "not JSON: " + parse.errorString().toStdString()};
        return false;
    }
    if (!json.isObject()) {
        error = {0, 0, "not a JSON object of tables"};
        return false;
    }
    const QJsonObject object = json.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string name = it.key().toStdString();
        NamedTable table{name, {}};
        // Settings is a JSON object, not an array of rows. It becomes a header record built from
        // kSettingsColumns, then one two-field record per key. The header and the first setting
        // both carry number 1.
        if (name == kSettingsTableName) {
            if (!it->isObject()) {
                error = {0, 0, "\"Settings\" must be an object of node paths and texts"};
                return false;
            }
            table.records.push_back({1, {std::string(kSettingsColumns[0]), std::string(kSettingsColumns[1])}});
            const QJsonObject settings = it->toObject();
            int row = 0;
            // Rows are numbered in the object's key order, starting at 1. A non-string value is
            // reported at that row and field 2, the text column.
            for (auto s = settings.begin(); s != settings.end(); ++s) {
                ++row;
                if (!s->isString()) {
                    error = {row, 2, "the text of " + ShownInput(s.key().toStdString()) + " is not a string"};
                    return false;
                }
                table.records.push_back({row, {s.key().toStdString(), s->toString().toStdString()}});
            }
        } else {
            if (!it->isArray()) {
                error = {0, 0, "\"" + ShownInput(name) + "\" must be an array of rows"};
                return false;
            }
            const QJsonArray rows = it->toArray();
            QStringList titles;
            // In this table, row counts the array's elements from 1. The first object's keys
            // become the header, which carries the same number as the first data row.
            int row = 0;
            for (const QJsonValue& value : rows) {
                ++row;
                if (!value.isObject()) {
                    error = {row, 0, "a row of \"" + ShownInput(name) + "\" is not an object of cells"};
                    return false;
                }
                const QJsonObject cells = value.toObject();
                // Only the first row sets the titles. An empty array therefore yields a table with
                // no records at all, not even a header.
                if (titles.isEmpty()) {
                    titles = cells.keys();
                    TableRecord header{row, {}};
                    for (const QString& title : titles)
                        header.fields.push_back(title.toStdString());
                    table.records.push_back(std::move(header));
                }
                // QJsonObject keeps its keys sorted, so this comparison ignores the order in which
                // the cells appear in the file. It refuses any row with a missing or extra column.
                // The header's columns are alphabetical for the same reason.
                if (cells.keys() != titles) {
                    error = {row, 0, "a row of \"" + ShownInput(name) + "\" with other columns than its first row"};
                    return false;
                }
                TableRecord record{row, {}};
                for (const QString& title : titles) {
                    // Numbers, booleans and null are refused; every cell has to be a JSON string.
                    if (!cells.value(title).isString()) {
                        error = {row, 0, "the cell \"" + ShownInput(title.toStdString()) + "\" is not a string"};
                        return false;
                    }
                    record.fields.push_back(cells.value(title).toString().toStdString());
                }
                table.records.push_back(std::move(record));
            }
        }
        // Tables are appended in the object's sorted key order, with Settings among them wherever
        // its name falls.
        tables.push_back(std::move(table));
    }
    return true;
}

}  // namespace

std::string FormatList(const CNode* root, ListId list, bool csv, const std::vector<int>& only)
{
    // The first row of ListTable is the titles, so data row r of `only` is rows[r + 1]. For
    // example, only = {2, 0} over three data rows gives the titles, then rows[3], then rows[1].
    // Negative or too large numbers are skipped, and a repeated number prints its row again.
    std::vector<ListRow> rows = ListTable(root, list);
    if (!only.empty()) {
        std::vector<ListRow> picked = {rows.front()};  // the titles
        for (int row : only)
            if (row >= 0 && static_cast<std::size_t>(row) + 1 < rows.size())
                picked.push_back(rows[static_cast<std::size_t>(row) + 1]);
        rows = std::move(picked);
    }
    std::string out;
    for (const ListRow& row : rows) {
        // CSV records are appended exactly as CsvRecord returns them, with nothing added here. The
        // tab form joins the fields and ends each row with '\n'.
        if (csv) {
            out += CsvRecord(row);
            continue;
        }
        for (std::size_t c = 0; c < row.size(); ++c)
            out += (c ? "\t" : "") + row[c];
        out += '\n';
    }
    return out;
}

std::string FormatAllJson(const CNode* root)
{
    QJsonObject all;
    for (ListId list : kLists) {
        const std::vector<ListRow> rows = ListTable(root, list);
        QJsonArray array;
        // Row 0 holds the titles and is not emitted. Each data row becomes an object with its
        // address under kRowColumn, RowAddress(list, r - 1), followed by one entry per title.
        for (std::size_t r = 1; r < rows.size(); ++r) {
            QJsonObject cells;
            cells.insert(Q(std::string(kRowColumn)), Q(RowAddress(list, static_cast<int>(r) - 1)));
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                cells.insert(Q(rows[0][c]), Q(rows[r][c]));
            array.append(cells);
        }
        all.insert(Q(std::string(ListName(list))), array);
    }
    QJsonObject settings;
    // The settings become an object keyed by the first field (path) with the second field (text)
    // as value. A repeated path keeps its last text.
    for (const ListRow& row : SettingRows(root))
        settings.insert(Q(row[0]), Q(row[1]));
    all.insert(Q(std::string(kSettingsTableName)), settings);
    return QJsonDocument(all).toJson(QJsonDocument::Indented).toStdString();
}

// The reading steps are chained through `read`, so the first failure skips the rest and its
// CsvError is the one reported. lineWord switches to "row" for JSON so that the message counts
// what the JSON parser numbered.
int ImportTables(CliDocument& document, const std::string& documentPath, const ImportRequest& request)
{
    std::vector<NamedTable> tables;
    std::string lineWord = "line";
    CsvError error;
    std::string text;
    bool read = ReadTableFile(request.tables, text, error);
    std::string_view content = text;
    read = read && SkipUtf8Mark(content, error);
    // With --list, the whole file is one CSV table named after that list and is never sniffed for
    // JSON.
    if (read && request.list) {
        tables.push_back({std::string(ListName(*request.list)), {}});
        read = ParseCsv(content, tables.back().records, error);
    } else if (read) {
        // Only the first non-blank character decides the format. A file of only blanks goes to the
        // CSV branch.
        const auto first = content.find_first_not_of(" \t\r\n");
        if (first != std::string::npos && content[first] == '{') {
            lineWord = "row";
            read = JsonTables(std::string(content), tables, error);
        } else {
            std::vector<TableRecord> records;
            read = ParseCsv(content, records, error) && SplitCsvTables(records, tables, error);
        }
    }
    if (!read) {
        Error(CsvErrorText(request.tables, error, lineWord) + "; nothing written");
        return status::FileRejected;
    }

    // The plan is told to expect the whole document exactly when no single list was named.
    ImportPlan plan(document.Document(), request.tables, std::move(tables), !request.list, request.makerReserve,
                    lineWord);
    switch (plan.Verdict()) {
    case ImportVerdict::Unreadable:
        Error(plan.Error() + "; nothing written");
        return status::FileRejected;
    // When the file held exactly one table and it is not Settings, the message suggests the --list
    // option that would accept it.
    case ImportVerdict::OtherList:
        Error(plan.Error() + "; nothing written" +
              (plan.FileTables().size() == 1 && plan.FileTables().front() != kSettingsTableName
                   ? " (--list " + plan.FileTables().front() + " takes it)"
                   : std::string()));
        return status::FileRejected;
    default:
        break;
    }
    // Issues are printed before Apply, so every refused or corrected cell is listed even when
    // nothing is then written.
    for (const std::string& message : plan.IssueMessages())
        Error(message);
    if (!plan.Apply(request.acceptCorrections)) {
        // A failure without refusals can only come from corrections that were not accepted, so the
        // message names --accept-corrections.
        if (!plan.HasRefusals())
            Error(
                "nothing written: the cells above would be stored otherwise than given "
                "(--accept-corrections stores them so)");
        else
            Error("nothing written");
        return status::FileRejected;
    }
    // The save is skipped only when no cell changed and the output string equals the document
    // path. The same file given under another spelling is still saved.
    if (plan.ChangedCells() == 0 && request.output == documentPath)
        return status::Ok;
    if (!document.SaveImage(request.output))
        return status::CannotWrite;
    // The note about factory data is printed only once the save has succeeded.
    if (!request.filled.empty())
        Error(request.filled);
    return status::Ok;
}

int DiffDocuments(CliDocument& a, CliDocument& b, bool bytes)
{
    // `bytes` chooses between always and never comparing the image bytes that no node shows.
    const std::vector<Difference> differences =
        CompareDocuments(a.Document(), b.Document(), bytes ? ByteCompare::Always : ByteCompare::Never);
    std::string out;
    for (const Difference& d : differences)
        out += FormatDifference(d) + "\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    // The differences are printed first; the status is 1 when at least one was found.
    return differences.empty() ? 0 : 1;
}

}  // namespace k7t::cli

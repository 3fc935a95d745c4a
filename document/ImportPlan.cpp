/*
 * Turns tables read from a CSV file, or handed in by a front end, into a checked import of channel
 * lists and settings, and stores it on request. Each constructor gets the tables and runs
 * Impl::Check. Check first catches a single table whose header fits another list. Otherwise it
 * feeds the tables to a ListImport bound to the document's root, sets the verdict from its
 * refusals, corrections and changed cells, and builds the report rows. The accessors only read
 * what Check left in Impl, and Apply stores through that same ListImport inside a NodeEdit on the
 * document's clone manager.
 */
#include "document/ImportPlan.h"

#include <algorithm>
#include <climits>

#include "document/CCloneSupportDoc.h"
#include "model/K7TListImport.h"
#include "model/NodeEdit.h"
#include "platform/Text.h"
#include "platform/Translatable.h"

namespace k7t {

namespace {

// Titles that people typed or a spreadsheet wrote may stand between blanks or tabs.
constexpr std::string_view kHeaderBlanks = " \t";

// True when the trimmed cell equals any trimmed title, letter case aside: " name\t" matches a
// title "Name".
bool Names(const std::vector<std::string_view>& titles, std::string_view cell)
{
    const std::string_view wanted = Trim(cell, kHeaderBlanks);
    return std::any_of(titles.begin(), titles.end(),
                       [&](std::string_view title) { return SameIgnoringCase(Trim(title, kHeaderBlanks), wanted); });
}

// The titles a table's header may name.
std::vector<std::string_view> TitlesOf(std::string_view table)
{
    // Settings take kSettingsColumns; a list takes its titled columns plus kRowColumn; an unknown
    // table name gives an empty vector, which makes HasColumnsOf false.
    std::vector<std::string_view> titles;
    if (table == kSettingsTableName) {
        titles.assign(kSettingsColumns.begin(), kSettingsColumns.end());
        return titles;
    }
    const auto list = FindList(table);
    if (!list)
        return titles;
    for (const ListColumn& column : ListColumns(*list))
        if (!column.title.empty())
            titles.push_back(column.title);
    titles.push_back(kRowColumn);
    return titles;
}

bool HasColumnsOf(const TableRecord& header, std::string_view table)
{
    // A header fits only when it has at least one cell and every cell names one of the table's
    // titles. It need not name them all or keep their order, so one header can fit several tables.
    const std::vector<std::string_view> titles = TitlesOf(table);
    return !header.fields.empty() && !titles.empty() &&
           std::all_of(header.fields.begin(), header.fields.end(),
                       [&](const std::string& cell) { return Names(titles, cell); });
}

// The file's name without folders and extension, in small letters: "boat-int".
std::string Stem(const std::string& path)
{
    // Both rfind calls find the last '/', so "dir/Boat-INT.csv" gives "Boat-INT.csv", then
    // "boat-int". A dot at position 0 is not taken as an extension.
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.resize(dot);
    return AsciiLower(name);
}

std::string TableWords(std::string_view table)
{
    // Settings have their own wording; every other name goes into the list template.
    return table == kSettingsTableName ? Translated(K7T_TR_NOOP("Core", "the settings"))
                                       : Translated(K7T_TR_NOOP("Core", "the %1 list"), {table});
}

}  // namespace

std::vector<std::string> TablesWithColumns(const TableRecord& header)
{
    // Lists come in kLists order and Settings last.
    std::vector<std::string> tables;
    for (ListId list : kLists)
        if (HasColumnsOf(header, ListName(list)))
            tables.emplace_back(ListName(list));
    if (HasColumnsOf(header, kSettingsTableName))
        tables.emplace_back(kSettingsTableName);
    return tables;
}

// Holds the plan's state. The ListImport works on the document's root from construction, and Check
// fills the fields below once. The verdict starts as Unreadable, so a constructor that returns
// before Check leaves that verdict.
struct ImportPlan::Impl {
    Impl(CCloneSupportDoc& d, std::string s, bool whole, std::string_view word)
        : document(d), import(d.GetRoot()), source(std::move(s)), wholeDocument(whole), lineWord(word)
    {
    }

    void Check(std::vector<NamedTable> tables, bool makerReserve);
    void BuildRows();

    CCloneSupportDoc& document;
    ListImport import;
    std::string source;
    bool wholeDocument = false;
    std::string lineWord;
    std::string shownTable;
    ImportVerdict verdict = ImportVerdict::Unreadable;
    std::string error;
    std::vector<std::string> fileTables;
    std::vector<ImportReportRow> rows;
};

void ImportPlan::Impl::Check(std::vector<NamedTable> tables, bool makerReserve)
{
    // Only a single table read for one list is tested against the other lists' columns;
    // whole-document imports go straight to the cell checks.
    if (!wholeDocument && tables.size() == 1) {
        shownTable = tables.front().name;
        // Columns of another list: one line says so, not a refusal per column.
        const std::vector<TableRecord>& records = tables.front().records;
        // An empty table skips this test and goes on to AddTables.
        if (!records.empty() && !HasColumnsOf(records.front(), shownTable)) {
            fileTables = TablesWithColumns(records.front());
            const std::string stem = Stem(source);
            // When several lists fit, the file's name may choose one: stem "boat-int" ends in
            // "-int", so of INT, USA and CAN only INT remains. The stem must be longer than the
            // suffix, so "int.csv" chooses nothing.
            for (const std::string& table : fileTables) {
                const std::string suffix = "-" + AsciiLower(table);
                if (fileTables.size() > 1 && stem.size() > suffix.size() &&
                    stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0) {
                    fileTables = {table};
                    break;
                }
            }
            // A header that fits no table at all still goes on to the cell checks below.
            if (!fileTables.empty()) {
                std::string holds = fileTables.front();
                // Joins the names as "INT, USA or CAN": commas between them, the translated "or"
                // before the last; two names give "INT or USA".
                for (std::size_t i = 1; i < fileTables.size(); ++i)
                    holds = i + 1 == fileTables.size()
                                ? Translated(K7T_TR_NOOP("Core", "%1 or %2"), {holds, fileTables[i]})
                                : holds + ", " + fileTables[i];
                // One list gives "lists.csv holds the INT list, not the FREE list"; several put
                // "the columns of the INT, USA or CAN list" in the middle.
                error = Translated(
                    K7T_TR_NOOP("Core", "%1 holds %2, not %3"),
                    {source,
                     fileTables.size() == 1 ? TableWords(fileTables.front())
                                            : Translated(K7T_TR_NOOP("Core", "the columns of the %1 list"), {holds}),
                     TableWords(shownTable)});
                verdict = ImportVerdict::OtherList;
                return;
            }
        }
    }
    // The adjustments belong to the hidden mode: outside it a row that changes one is
    // refused, whichever front end reads it.
    import.LockMakerReserved(!makerReserve);
    CsvError tableError;
    // The tables move into AddTables; on failure the verdict is Unreadable with that error's text,
    // and no rows are built.
    if (!AddTables(import, std::move(tables), tableError)) {
        error = CsvErrorText(source, tableError, lineWord);
        verdict = ImportVerdict::Unreadable;
        return;
    }
    // Corrections that leave every cell as it is (a name cut back to what it already
    // is) change nothing either: nothing to apply, the notes still in the report.
    verdict = import.HasRefusals()         ? ImportVerdict::Refused
              : import.ChangedCells() == 0 ? ImportVerdict::NothingToChange
              : import.HasCorrections()    ? ImportVerdict::ApplyCorrected
                                           : ImportVerdict::Apply;
    // The Unreadable and OtherList paths return before this, so their Rows() stay empty.
    BuildRows();
}

void ImportPlan::Impl::BuildRows()
{
    using Kind = ImportReportRow::Kind;
    // Changes are pushed first, so the corrections below can find the row they belong beside.
    for (const ImportChange& c : import.Changes())
        rows.push_back({Kind::Change, c.line, c.table, c.row, c.title, c.before, c.after, {}});
    for (const ImportIssue& issue : import.Issues()) {
        // The templates and the reasons in the user's language; the cell's texts as given.
        const std::string given = "\"" + issue.value + "\"";
        const std::string title(Trim(issue.title, kHeaderBlanks));
        const std::string reason = Translated(issue.reason);
        // A correction's note goes on the first Change row with the same line, table and trimmed
        // title. Without one, it stands as a Corrected row of its own, labelled by IssueRow.
        if (!issue.refused) {
            const std::string note =
                Translated(K7T_TR_NOOP("Core", "%1 stored as \"%2\": %3"), {given, issue.stored, reason});
            // Said beside the change it makes, where it makes one.
            const auto change = std::find_if(rows.begin(), rows.end(), [&](const ImportReportRow& r) {
                return r.kind == Kind::Change && r.line == issue.line && r.table == issue.table && r.title == title;
            });
            if (change != rows.end())
                change->note = note;
            else
                rows.push_back({Kind::Corrected, issue.line, issue.table, import.IssueRow(issue), title, {}, {}, note});
            continue;
        }
        // A refusal with a column number quotes the cell as given; one without gives the reason
        // alone.
        rows.push_back({Kind::Refused,
                        issue.line,
                        issue.table,
                        import.IssueRow(issue),
                        title,
                        {},
                        {},
                        issue.column > 0 ? Translated(K7T_TR_NOOP("Core", "%1 refused: %2"), {given, reason})
                                         : Translated(K7T_TR_NOOP("Core", "Refused: %1"), {reason})});
    }
    // By line; a refusal of a whole table first, the rows no line names last.
    std::stable_sort(rows.begin(), rows.end(), [](const ImportReportRow& a, const ImportReportRow& b) {
        const auto key = [](const ImportReportRow& r) {
            return r.line > 0 ? r.line : r.kind == Kind::Refused ? -1 : INT_MAX;
        };
        return key(a) < key(b);
    });
}

// ReadCsvTables decides from the file whether it is a whole document and writes that into
// m->wholeDocument. On a read failure the verdict stays Unreadable, and shownTable is kept so
// Target() still names the list asked for.
ImportPlan::ImportPlan(CCloneSupportDoc& document, const std::string& path, std::string_view shownTable,
                       bool makerReserve)
    : m(std::make_unique<Impl>(document, path, false, "line"))
{
    std::vector<NamedTable> tables;
    CsvError error;
    if (!ReadCsvTables(path, shownTable, tables, m->wholeDocument, error)) {
        m->error = CsvErrorText(path, error);
        m->shownTable = shownTable;
        return;
    }
    m->Check(std::move(tables), makerReserve);
}

ImportPlan::ImportPlan(CCloneSupportDoc& document, std::string source, std::vector<NamedTable> tables,
                       bool wholeDocument, bool makerReserve, std::string_view lineWord)
    : m(std::make_unique<Impl>(document, std::move(source), wholeDocument, lineWord))
{
    // Check runs in both constructors, so a plan is complete once it exists.
    m->Check(std::move(tables), makerReserve);
}

ImportPlan::~ImportPlan() = default;

ImportVerdict ImportPlan::Verdict() const
{
    return m->verdict;
}

const std::string& ImportPlan::Error() const
{
    return m->error;
}

const std::vector<std::string>& ImportPlan::FileTables() const
{
    return m->fileTables;
}

std::string ImportPlan::Target() const
{
    // Without a whole document this names the table asked for, even when the file turned out to
    // hold another.
    return m->wholeDocument ? Translated(K7T_TR_NOOP("Core", "the lists and settings")) : TableWords(m->shownTable);
}

bool ImportPlan::WholeDocument() const
{
    return m->wholeDocument;
}

const std::vector<ImportReportRow>& ImportPlan::Rows() const
{
    return m->rows;
}

std::vector<std::string> ImportPlan::IssueMessages() const
{
    std::vector<std::string> messages;
    // Each issue is a copy, so its column can move without touching ListImport's list. A
    // whole-document CSV has the leading Table column, so column 7 of a table is column 8 of the
    // file. Tables counted by "row" get no shift.
    for (ImportIssue issue : m->import.Issues()) {
        // A whole-document CSV's leading "Table" column counts in the file's columns.
        if (m->wholeDocument && m->lineWord == "line" && issue.column > 0)
            ++issue.column;
        // Whole-document messages put the table's name after the source: "lists.csv: INT " then
        // the formatted issue.
        messages.push_back(m->source + ": " + (m->wholeDocument ? issue.table + " " : std::string()) +
                           FormatImportIssue(issue, m->lineWord));
    }
    return messages;
}

bool ImportPlan::HasRefusals() const
{
    return m->import.HasRefusals();
}

bool ImportPlan::HasCorrections() const
{
    return m->import.HasCorrections();
}

int ImportPlan::ChangedCells() const
{
    return m->import.ChangedCells();
}

bool ImportPlan::Apply(bool acceptCorrections)
{
    // NothingToChange passes and returns true below without touching the document. Refused,
    // Unreadable and OtherList return false, and ApplyCorrected needs acceptCorrections.
    const bool allowed = m->verdict == ImportVerdict::Apply || m->verdict == ImportVerdict::NothingToChange ||
                         (m->verdict == ImportVerdict::ApplyCorrected && acceptCorrections);
    if (!allowed)
        return false;
    if (m->import.ChangedCells() == 0)
        return true;
    // Only the bits the changed cells change: an image read from a transceiver keeps
    // every byte nobody edited.
    NodeEdit edit(*m->document.GetCloneManager());
    if (!m->import.Apply())
        return false;
    edit.Commit();
    return true;
}

}  // namespace k7t

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/K7TListTables.h"

class CCloneSupportDoc;

namespace k7t {

// Channel lists and settings taken back from tables, as one plan that both front ends
// follow: read the tables, check every cell against the document (refusals and
// corrections), show the report, apply. The rules of the cells are ListImport's; the
// plan adds what both front ends must do alike:
// - The maker adjustments change only in maker-reserve mode (the desktop program's
//   hidden mode, the tool's --maker-reserve CODE).
// - A cell that the radio would store otherwise than given (a comment cut to its 10
//   characters, a character it cannot show, a frequency off the raster) is stored only
//   with consent, after the report has shown the cell as given and as stored: the
//   tool's --accept-corrections, the desktop's report confirmed. Nothing is cut quietly.
// - A single table that fits another list than the one asked for is not checked cell by
//   cell against the wrong columns: the plan says which list the file holds.

// One line of the report.
struct ImportReportRow {
    enum class Kind { Change, Corrected, Refused };
    Kind kind = Kind::Change;
    int line = 0;        // of the source; 0 for a whole table's refusal or a row no line names
    std::string table;   // "INT", ..., "Settings"
    std::string row;     // as the list labels it ("16A", a free channel's name), or a setting's path
    std::string title;   // the column
    std::string before;  // Change: as the list shows it now
    std::string after;   // Change: as it will show it
    std::string note;    // a correction or a refusal in words; "" for a plain change
};

enum class ImportVerdict {
    Apply,            // cells to store, each as given
    ApplyCorrected,   // cells to store, some otherwise than given: only with consent
    NothingToChange,  // the tables show what the document holds (corrections may be noted)
    Refused,          // refused cells: nothing is stored
    Unreadable,       // the file cannot be read or is no table: Error()
    OtherList,        // the file holds another list than the one asked for: FileTables()
};

class ImportPlan {
public:
    // Reads the CSV file at `path` as the desktop's import does: a whole-document CSV
    // (first cell "Table") as its tables, any other as the table `shownTable` (a list's
    // name or "Settings"). Nothing in the document changes before Apply.
    ImportPlan(CCloneSupportDoc& document, const std::string& path, std::string_view shownTable, bool makerReserve);
    // Tables that a front end read by itself (the tool's JSON, its --list or --all CSV);
    // `source` names them in messages, `lineWord` is "line" (CSV) or "row" (JSON). Not
    // `wholeDocument`: one table, named by the list asked for.
    ImportPlan(CCloneSupportDoc& document, std::string source, std::vector<NamedTable> tables, bool wholeDocument,
               bool makerReserve, std::string_view lineWord = "line");
    ~ImportPlan();

    ImportPlan(const ImportPlan&) = delete;
    ImportPlan& operator=(const ImportPlan&) = delete;

    ImportVerdict Verdict() const;
    // For Unreadable and OtherList: the message ("lists.csv: line 3: ...", "lists.csv
    // holds the INT list, not the FREE list").
    const std::string& Error() const;
    // For OtherList: the lists whose columns the file has ("INT", or "INT", "USA", "CAN"
    // when its name does not tell); a front end may offer to import into one.
    const std::vector<std::string>& FileTables() const;
    // What the import changes, for a title: "the INT list", "the settings", "the lists
    // and settings".
    std::string Target() const;
    bool WholeDocument() const;

    // The report: changes in the source's order with their corrections beside them,
    // refusals, rows no line names last.
    const std::vector<ImportReportRow>& Rows() const;
    // The same refusals and corrections one line each, as the tool prints them:
    // "lists.csv: line 12, column 7 (COMMENT), "HARBORMASTER": longer than 10 ...".
    std::vector<std::string> IssueMessages() const;
    bool HasRefusals() const;
    bool HasCorrections() const;
    int ChangedCells() const;

    // Stores the checked cells as exactly the image bits they change. False, changing
    // nothing, unless the verdict is Apply, or ApplyCorrected with `acceptCorrections`.
    // The caller marks the document modified and refreshes its views.
    bool Apply(bool acceptCorrections);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

// The lists whose columns a header record names (every cell a title of the list or its
// "Row" column, at least one): "INT", "USA", "CAN", "FREE", "WX", "Settings".
std::vector<std::string> TablesWithColumns(const TableRecord& header);

}  // namespace k7t

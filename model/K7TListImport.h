#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/K7TListRows.h"
#include "platform/Csv.h"

class CNode;

namespace k7t {

// Channel lists and settings taken back from the tables that the lists' export writes
// (CSV, or any form turned into records): every editable cell goes through the rule of
// the edit dialog or toggle that changes it in the desktop program, cells that no
// dialog edits must keep their value, and a cell equal to what the list shows changes
// nothing at all.
//
// A list table's first record names its columns (the list's titles, in any order,
// blanks around them and letter case ignored; columns may be left out). Rows are found
// by the list's first column ("CH", or " WX " for weather channels) as the list shows
// it or trimmed, or, when the table has a "Row" column, by the row's address
// ("16A", "F3", "WX2"; RowAddress). Rows may come in any order and may be left out.
// In the free channel list "CH" is the channel's name: without a "Row" column it finds
// the row, so names change only in a table with one.

// The settings table: one row per stored setting (StoredSettingPaths), by node path.
inline constexpr std::string_view kSettingsTableName = "Settings";
inline constexpr std::array<std::string_view, 2> kSettingsColumns = {"Path", "Text"};
// The optional column that finds rows by address.
inline constexpr std::string_view kRowColumn = "Row";

// The settings as the export writes them: path and text.
std::vector<ListRow> SettingRows(const CNode* root);

// One refused or corrected cell.
struct ImportIssue {
    std::string table;  // the list's name, or "Settings"
    int line = 0;       // of the source; 0 when the whole table is at fault
    int column = 0;     // 1-based; 0 when the whole row is at fault
    std::string title;  // the column's title
    std::string value;  // the cell as given
    std::string reason;
    std::string stored;  // what the node stores instead (corrections only)
    bool refused = true;
};

// One cell that the import changes, as its list (or the settings table) shows it.
struct ImportChange {
    std::string table;  // the list's name, or "Settings"
    int line = 0;       // the record that names the row; 0 for a row the table leaves out
    std::string row;    // the row as the list labels it ("16A", a free channel's name), or the setting's path
    std::string title;  // the column's title
    std::string before;
    std::string after;
};

// "line 12, column 7 (COMMENT), "HARBOR,1": the radio cannot show ','; stored as
// "HARBOR 1"" and the like.
std::string FormatImportIssue(const ImportIssue& issue, std::string_view lineWord = "line");

class ListImport {
public:
    // Checks tables against `root` as it is now; nothing changes before Apply().
    explicit ListImport(CNode* root);
    ~ListImport();

    ListImport(const ListImport&) = delete;
    ListImport& operator=(const ListImport&) = delete;

    // Outside maker-reserve mode the maker adjustments ("MakerReserved") are not the
    // user's to change: a settings row that would change one is refused. Call before
    // AddSettings.
    void LockMakerReserved(bool locked);

    // One list's table; a list given twice is refused. The group lists show the free
    // channels in their last rows: add the free list first, and those rows may show
    // what it makes of them.
    void AddList(ListId list, const std::vector<TableRecord>& records);
    void AddSettings(const std::vector<TableRecord>& records);

    // Writes the checked cells into the tree unless a cell was refused (then false and
    // the tree untouched). A node that stores a cell otherwise than given (a converted
    // character, a comment cut to its length, a frequency off the raster) is stored as
    // the node has it and adds a correction to Issues(): whoever must not keep
    // corrections runs the import on a tree of their own first.
    bool Apply();

    // What the checked cells change, cell by cell in the order of the source's lines,
    // before anything is stored: a front end shows it and then asks. Every consequence a
    // list shows is there (a moved priority mark leaves its old row, an inhibited channel
    // shows "---" throughout). The cells are tried on the tree, which is put back as it
    // was; refused cells change nothing here either.
    std::vector<ImportChange> Changes();

    const std::vector<ImportIssue>& Issues() const;
    // The row that an issue's record names, as its list labels it; "" when the record
    // named none.
    std::string IssueRow(const ImportIssue& issue) const;
    bool HasRefusals() const;
    bool HasCorrections() const;
    // Cells that change the tree.
    int ChangedCells() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace k7t

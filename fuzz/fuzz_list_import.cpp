// Feeds arbitrary bytes to the channel-list import as a CSV table: the first byte picks
// the table (INT, USA, CAN, FREE, WX or the settings), the rest is the CSV text. Checks
// what must hold for any input:
//   - a refused table changes nothing, neither the nodes nor the image;
//   - an accepted one changes the image only in bits that the nodes cover (the bytes no
//     node covers are never touched);
//   - the lists it leaves export to a table that imports back without any change.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "document/CK7TDoc.h"
#include "model/CEepromImage.h"
#include "model/CK7TCloneManager.h"
#include "model/CModelManager.h"
#include "model/CRadioDataManager.h"
#include "model/K7TListImport.h"
#include "model/K7TListRows.h"
#include "model/NodeEdit.h"
#include "platform/Csv.h"

namespace {

using k7t::fuzz::Check;

// The table that the export writes of the rows a list shows.
std::vector<k7t::TableRecord> Export(const std::vector<k7t::ListRow>& shown, int table)
{
    k7t::ListRow titles;
    if (table < 5) {
        for (const k7t::ListColumn& column : k7t::ListColumns(static_cast<k7t::ListId>(table)))
            titles.emplace_back(column.title);
        titles.pop_back();
    } else {
        titles = {"Path", "Text"};
    }
    std::string text = k7t::CsvRecord(titles);
    k7t::ListRow row;
    for (const k7t::ListRow& cells : shown) {
        // The list's filler column is no column of the table.
        row.assign(cells.begin(), cells.end() - (table < 5 ? 1 : 0));
        text += k7t::CsvRecord(row);
    }
    std::vector<k7t::TableRecord> records;
    k7t::CsvError error;
    Check(k7t::ParseCsv(text, records, error));
    return records;
}

// The rows that a table shows.
std::vector<k7t::ListRow> Shown(const CNode* root, int table)
{
    return table < 5 ? k7t::ListRows(root, static_cast<k7t::ListId>(table)) : k7t::SettingRows(root);
}

// What File > New leaves for one variant, taken once.
struct Start {
    k7t::fuzz::Snapshot texts;
    std::vector<std::uint8_t> image;
    std::vector<std::vector<k7t::ListRow>> shown;  // per table
};

const Start& StartOf(int variant, const CK7TDoc& doc)
{
    static std::optional<Start> starts[4];
    std::optional<Start>& start = starts[variant];
    if (!start) {
        start.emplace();
        start->texts = k7t::fuzz::Capture(doc.GetRoot());
        start->image = k7t::fuzz::ImageBytes(*doc.GetCloneManager()->GetImage());
        for (int table = 0; table < 6; ++table)
            start->shown.push_back(Shown(doc.GetRoot(), table));
    }
    return *start;
}

void Import(k7t::ListImport& import, int table, const std::vector<k7t::TableRecord>& records)
{
    if (table < 5)
        import.AddList(static_cast<k7t::ListId>(table), records);
    else
        import.AddSettings(records);
}

// The cells that differ between two states of a list of the same rows.
K7T_FUZZ_CHECK_CODE std::size_t DifferingCells(const std::vector<k7t::ListRow>& after,
                                               const std::vector<k7t::ListRow>& before)
{
    Check(after.size() == before.size());
    std::size_t differing = 0;
    for (std::size_t r = 0; r < after.size(); ++r)
        for (std::size_t c = 0; c < after[r].size(); ++c)
            differing += after[r][c] != before[r][c] ? 1 : 0;
    return differing;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The node tree costs more to build than a run: File > New gives each the same start.
    static CK7TDoc doc(nullptr, nullptr);
    static const std::vector<std::uint8_t> covered =
        k7t::fuzz::CoveredBits(*doc.GetCloneManager()->GetRadioDataManager());
    // A run that leaves the document as File > New made it (a table that is no CSV, one
    // refused, one that changes no cell; checked below) lets the next run of the same
    // variant start from there without a second decode.
    static int untouchedVariant = -1;
    const int variant = data[0] / 6 % 4;
    if (variant != untouchedVariant) {
        doc.GetCloneManager()->GetModelManager()->SetVariant(variant, false);
        doc.OnNewDocument();
    }
    untouchedVariant = -1;
    const int table = data[0] % 6;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const Start& start = StartOf(variant, doc);
    const CEepromImage& image = *doc.GetCloneManager()->GetImage();
    std::vector<k7t::TableRecord> records;
    k7t::CsvError error;
    if (!k7t::ParseCsv(text, records, error)) {
        untouchedVariant = variant;
        return 0;
    }

    k7t::ListImport import(doc.GetRoot());
    Import(import, table, records);
    for (const k7t::ImportIssue& issue : import.Issues())
        Check(issue.line >= 0 && issue.column >= 0 && !issue.reason.empty() && !import.IssueRow(issue).ends_with(' '));
    // The report's preview tries the cells on the tree and puts it back: every node
    // shows what it showed before, so every list does too.
    const std::vector<k7t::ImportChange> changes = import.Changes();
    for (const k7t::ImportChange& change : changes)
        Check(change.before != change.after && !change.title.empty() && !change.row.empty());
    if (import.HasRefusals()) {
        // Neither the preview nor the refused table left a trace: one look at the tree
        // after both sees what either changed.
        Check(!import.Apply());
        Check(k7t::fuzz::Matches(doc.GetRoot(), start.texts));
        Check(k7t::fuzz::SameImage(image, start.image));
        untouchedVariant = variant;
        return 0;
    }
    Check(k7t::fuzz::Matches(doc.GetRoot(), start.texts));
    // Taken only now: it encodes the whole tree, which a refused table never needs.
    k7t::NodeEdit edit(*doc.GetCloneManager());
    Check(import.Apply());
    edit.Commit();
    // The preview named every cell that the list now shows otherwise.
    const std::vector<k7t::ListRow> after = Shown(doc.GetRoot(), table);
    Check(DifferingCells(after, start.shown[static_cast<std::size_t>(table)]) == changes.size());
    Check(k7t::fuzz::OnlyCoveredBitsChanged(image, start.image, covered));

    // What the import left exports to a table that changes nothing when it comes back.
    k7t::ListImport again(doc.GetRoot());
    Import(again, table, Export(after, table));
    Check(!again.HasRefusals() && !again.HasCorrections() && again.ChangedCells() == 0);
    // No cell to store: the tree is the one checked above, and so is the image.
    if (import.ChangedCells() == 0 && k7t::fuzz::SameImage(image, start.image))
        untouchedVariant = variant;
    return 0;
}

// Feeds arbitrary bytes to the import that both front ends run on a CSV file: a
// whole-document CSV (several tables, the free list's names shown by the group lists, a
// comment shared by three groups) or a single table read as the list asked for.
//   byte 0: bits 0-2 the table asked for (INT, USA, CAN, FREE, WX; 5-7 the settings),
//           bit 3 maker-reserve mode, bit 4 corrections accepted, bits 5-6 the variant
//   then the file's bytes.
// Checks what must hold for any file:
//   - the verdict agrees with the report (nothing to change when no cell changes, whatever
//     the corrections), and Apply stores exactly when it allows;
//   - an import that stores nothing leaves every node and the image as they were;
//   - one that stores changes the image only in bits that nodes cover, and each list the
//     report names shows as many changed cells as the report lists for it;
//   - what it leaves exports to a whole-document CSV that imports back without a change.
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "document/CK7TDoc.h"
#include "document/ImportPlan.h"
#include "model/CEepromImage.h"
#include "model/CK7TCloneManager.h"
#include "model/CModelManager.h"
#include "model/K7TListImport.h"
#include "model/K7TListRows.h"
#include "model/K7TListTables.h"

namespace {

using k7t::fuzz::Check;
using Verdict = k7t::ImportVerdict;

constexpr std::string_view kTables[] = {"INT", "USA", "CAN", "FREE", "WX"};

// Every list and the settings as they show, by table name.
using Shown = std::map<std::string, std::vector<k7t::ListRow>, std::less<>>;

Shown ShownTables(const CNode* root)
{
    Shown shown;
    for (k7t::ListId list : k7t::kLists)
        shown[std::string(k7t::ListName(list))] = k7t::ListRows(root, list);
    shown[std::string(k7t::kSettingsTableName)] = k7t::SettingRows(root);
    return shown;
}

// What File > New leaves for one variant, taken once.
struct Start {
    k7t::fuzz::Snapshot nodes;
    std::vector<std::uint8_t> image;
    Shown shown;
};

const Start& StartOf(int variant, const CK7TDoc& doc)
{
    static std::optional<Start> starts[4];
    std::optional<Start>& start = starts[variant];
    if (!start)
        start.emplace(Start{k7t::fuzz::Capture(doc.GetRoot()),
                            k7t::fuzz::ImageBytes(*doc.GetCloneManager()->GetImage()), ShownTables(doc.GetRoot())});
    return *start;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Check(file != nullptr);
    Check(size == 0 || std::fwrite(data, 1, size, file) == size);
    Check(std::fclose(file) == 0);
}

// The cells of one table that differ between two states of it: a list cell by cell (the
// rows are the same), a setting row by row.
K7T_FUZZ_CHECK_CODE std::size_t DifferingCells(const std::vector<k7t::ListRow>& after,
                                               const std::vector<k7t::ListRow>& before, bool wholeRows)
{
    Check(after.size() == before.size());
    std::size_t differing = 0;
    for (std::size_t r = 0; r < after.size(); ++r) {
        Check(after[r].size() == before[r].size());
        std::size_t cells = 0;
        for (std::size_t c = 0; c < after[r].size(); ++c)
            cells += after[r][c] != before[r][c] ? 1 : 0;
        differing += wholeRows ? (cells != 0 ? 1 : 0) : cells;
    }
    return differing;
}

void CheckVerdict(const k7t::ImportPlan& plan)
{
    switch (plan.Verdict()) {
    case Verdict::Unreadable:
        Check(!plan.Error().empty());
        break;
    case Verdict::OtherList:
        Check(!plan.Error().empty() && !plan.FileTables().empty());
        break;
    case Verdict::Refused:
        Check(plan.HasRefusals());
        break;
    case Verdict::ApplyCorrected:
        Check(!plan.HasRefusals() && plan.HasCorrections() && plan.ChangedCells() > 0);
        break;
    case Verdict::NothingToChange:
        // Corrections may be noted, as long as they leave every cell as it is.
        Check(!plan.HasRefusals() && plan.ChangedCells() == 0);
        break;
    case Verdict::Apply:
        Check(!plan.HasRefusals() && !plan.HasCorrections() && plan.ChangedCells() > 0);
        break;
    }
    for (const k7t::ImportReportRow& row : plan.Rows()) {
        Check(!row.table.empty());
        if (row.kind == k7t::ImportReportRow::Kind::Change)
            Check(row.before != row.after && !row.row.empty() && !row.title.empty());
        else
            Check(!row.note.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const std::string path = k7t::fuzz::ScratchDir("fuzz_import_plan") + "/tables.csv";
    // The node tree costs more to build than a run: File > New gives each the same start,
    // and a run that stored nothing (checked below) leaves it for the next of its variant.
    static CK7TDoc doc(nullptr, nullptr);
    static const std::vector<std::uint8_t> covered =
        k7t::fuzz::CoveredBits(*doc.GetCloneManager()->GetRadioDataManager());
    static int untouchedVariant = -1;
    const int variant = (data[0] >> 5) & 0x03;
    if (variant != untouchedVariant) {
        doc.GetCloneManager()->GetModelManager()->SetVariant(variant, false);
        doc.OnNewDocument();
    }
    untouchedVariant = -1;
    const Start& start = StartOf(variant, doc);
    const CEepromImage& image = *doc.GetCloneManager()->GetImage();

    const int asked = data[0] & 0x07;
    const std::string_view table = asked < 5 ? kTables[asked] : k7t::kSettingsTableName;
    const bool makerReserve = (data[0] & 0x08) != 0;
    const bool accept = (data[0] & 0x10) != 0;
    WriteFile(path, data + 1, size - 1);

    k7t::ImportPlan plan(doc, path, table, makerReserve);
    CheckVerdict(plan);
    const Verdict verdict = plan.Verdict();
    const bool allowed = verdict == Verdict::Apply || verdict == Verdict::NothingToChange ||
                         (verdict == Verdict::ApplyCorrected && accept);
    Check(plan.Apply(accept) == allowed);
    if (!allowed || plan.ChangedCells() == 0) {
        // Neither the check nor a refused or empty import left a trace.
        Check(k7t::fuzz::Matches(doc.GetRoot(), start.nodes));
        Check(k7t::fuzz::SameImage(image, start.image));
        untouchedVariant = variant;
        return 0;
    }
    Check(k7t::fuzz::OnlyCoveredBitsChanged(image, start.image, covered));

    // A table in the report shows every change it lists, and no other: the report
    // compares whole tables, so a table it names is one it has seen.
    std::map<std::string, std::size_t, std::less<>> reported;
    for (const k7t::ImportReportRow& row : plan.Rows())
        if (row.kind == k7t::ImportReportRow::Kind::Change)
            ++reported[row.table];
    const Shown after = ShownTables(doc.GetRoot());
    for (const auto& [name, changes] : reported) {
        const auto now = after.find(name);
        Check(now != after.end());
        Check(DifferingCells(now->second, start.shown.at(name), name == k7t::kSettingsTableName) == changes);
    }

    // What the import left exports to a whole-document table that changes nothing.
    const std::string again = k7t::AllTablesCsv(doc.GetRoot());
    WriteFile(path, reinterpret_cast<const std::uint8_t*>(again.data()), again.size());
    k7t::ImportPlan back(doc, path, "INT", makerReserve);
    Check(back.Verdict() == Verdict::NothingToChange);
    return 0;
}

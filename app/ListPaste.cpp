/*
 * Pastes clipboard rows onto the selected rows of a list by the same route as the CSV import. The
 * clipboard is parsed into records, shaped into a table for the target rows, checked by an
 * ImportPlan, and stored only after the report's Paste button. Each refusal shows its reason
 * followed by "Nothing was pasted."
 */
#include "app/ListPaste.h"

#include <QCoreApplication>

#include "app/FrameHost.h"
#include "app/ImportReportDialog.h"
#include "document/CK7TDoc.h"
#include "document/ImportPlan.h"
#include "document/RowClipboard.h"
#include "model/CModelManager.h"
#include "platform/UiServices.h"
#include "views/ListClipboard.h"

namespace k7t {

namespace {

// Where the plan's messages say the rows come from.
constexpr char kSource[] = "The clipboard";

void Refuse(FrameHost& frame, const std::string& why)
{
    frame.Ui().MessageBox(why + QCoreApplication::translate("ListPaste", "\n\nNothing was pasted.").toStdString(),
                          mb::Ok | mb::IconExclamation);
}

}  // namespace

bool PasteFromClipboard(FrameHost& frame, int list, const std::vector<int>& rows)
{
    // An empty selection or a list index outside kLists returns false without any message.
    if (rows.empty() || list < 0 || list >= static_cast<int>(kLists.size()))
        return false;
    std::vector<TableRecord> records;
    CsvError error;
    if (!ClipboardTable(records, error)) {
        Refuse(frame, CsvErrorText(kSource, error));
        return false;
    }
    CK7TDoc& document = frame.Document();
    // A non-empty refusal from TableForPaste is shown as it stands and stops the paste before any
    // plan is built.
    PastedTable pasted = TableForPaste(document.GetRoot(), static_cast<ListId>(list), rows, std::move(records));
    if (!pasted.refusal.empty()) {
        Refuse(frame, pasted.refusal);
        return false;
    }
    const CModelManager* model = document.GetCloneManager()->GetModelManager();
    // kSource names where the rows come from in the plan's messages, as the file path does for a
    // CSV import.
    ImportPlan plan(document, kSource, {std::move(pasted.table)}, false, model && model->IsMakerReserve());
    if (plan.Verdict() == ImportVerdict::Unreadable || plan.Verdict() == ImportVerdict::OtherList) {
        Refuse(frame, plan.Error());
        return false;
    }
    if (!ImportReportDialog::ApplyAfterReport(plan, QCoreApplication::translate("ListPaste", "the clipboard"),
                                              frame.Window(), QCoreApplication::translate("ListPaste", "Paste")))
        return false;
    document.SetModifiedFlag(true);
    return true;
}

}  // namespace k7t

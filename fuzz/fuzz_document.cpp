// File > Open of the input as a real file, then File > Save and a second Open of what
// was saved: the whole path from the file on disk through the reader, the decode into
// the node tree (every node class), the encode and the atomic save. Checks what must
// hold for any file:
//   - a refused file leaves the document as it was (node texts and image);
//   - an accepted one (the empty file included) saves, and the saved file opens again
//     to the same node texts.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "FuzzSupport.h"
#include "document/CK7TDoc.h"
#include "model/CEepromImage.h"
#include "model/CK7TCloneManager.h"
#include "model/CModelManager.h"
#include "model/CNode.h"
#include "model/CRadioDataManager.h"
#include "platform/Profile.h"
#include "platform/UiServices.h"

namespace {

using k7t::fuzz::Check;

class QuietUi final : public k7t::UiServices {
public:
    int MessageBox(std::string_view, unsigned style, std::string_view) override
    {
        return (style & k7t::mb::ButtonMask) == k7t::mb::YesNo ? k7t::answer::No : k7t::answer::Cancel;
    }
    void SetStatusText(std::string_view) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    void ProgressBegin(std::string_view) override {}
    void ProgressSetPos(int) override {}
    bool ProgressTakeCancel() override { return false; }
    void ProgressEnd() override {}
    void PumpMessages() override {}
    void Beep(int, int) override {}
    void Sleep(int) override {}
    void UpdateAllViews() override {}
    void RebuildTree() override {}
    void ShowInformation(std::string_view, std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QuietUi ui;
    static k7t::MemoryProfile profile;
    static const std::string in = k7t::fuzz::ScratchDir("fuzz_document") + "/in.zcf";
    static const std::string out = k7t::fuzz::ScratchDir("fuzz_document") + "/out.zcf";
    {
        std::ofstream file(in, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        Check(static_cast<bool>(file));
    }

    // Building the node tree costs more than a whole round trip: the documents live on,
    // and File > New gives each run the same start, whose texts and image are taken once.
    // A refused file leaves the document as New made it (checked below), so the next run
    // starts from there without a second decode.
    static CK7TDoc doc(&ui, &profile);
    static CK7TDoc again(&ui, &profile);
    static bool asNew = false;
    doc.GetCloneManager()->GetModelManager()->SetVariant(0, false);
    if (!asNew)
        doc.OnNewDocument();
    asNew = false;
    static const k7t::fuzz::Snapshot before = k7t::fuzz::Capture(doc.GetRoot());
    static const std::vector<std::uint8_t> imageBefore = k7t::fuzz::ImageBytes(*doc.GetCloneManager()->GetImage());

    if (!doc.OnOpenDocument(in)) {
        Check(doc.GetLastFileResult() != k7t::FileResult::Ok);
        Check(k7t::fuzz::Matches(doc.GetRoot(), before));
        Check(k7t::fuzz::SameImage(*doc.GetCloneManager()->GetImage(), imageBefore));
        asNew = true;
        return 0;
    }
    Check(doc.GetLastFileResult() == k7t::FileResult::Ok);
    Check(!doc.IsModified());
    static k7t::fuzz::NodeTexts opened;
    opened.clear();
    k7t::fuzz::Collect(doc.GetRoot(), opened);
    // "CH"/"MEMOCH" is read from the image, but a save always stores 0 there (the
    // transceiver gets 0 too): what the file opened with does not come back.
    static const std::size_t memoryChannel = [] {
        const CNode* node = doc.GetRoot()->GetPath({"CH", "MEMOCH"});
        const auto at = std::find(before.nodes.begin(), before.nodes.end(), node);
        Check(node != nullptr && at != before.nodes.end());
        return static_cast<std::size_t>(at - before.nodes.begin());
    }();
    opened[memoryChannel].value = 0;

    Check(doc.OnSaveDocument(out));
    // A saved file holds the whole image, so nothing of the last run shows through.
    Check(again.OnOpenDocument(out));
    Check(k7t::fuzz::Matches(again.GetRoot(), opened));
    ::unlink(out.c_str());
    return 0;
}

// File > Open of the input as a real file, then File > Save and a second Open of what
// was saved: the whole path from the file on disk through the reader, the decode into
// the node tree (every node class), the encode and the atomic save. Checks what must
// hold for any file:
//   - a refused file leaves the document as it was (node texts and image);
//   - an accepted one (the empty file included) saves, and the saved file opens again
//     to the same node texts.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "document/CK7TDoc.h"
#include "model/CEepromImage.h"
#include "model/CK7TCloneManager.h"
#include "model/CModelManager.h"
#include "model/CNode.h"
#include "model/CRadioDataManager.h"
#include "platform/Profile.h"
#include "platform/UiServices.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Shows nothing, declines every question, never waits.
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

void CollectTexts(const CNode* node, const std::string& path, std::vector<std::string>& out)
{
    for (const CNode* child : node->Children()) {
        const std::string name = path + "." + child->GetName();
        out.push_back(name + "=" + child->GetText());
        CollectTexts(child, name, out);
    }
}

std::vector<std::string> Texts(CK7TDoc& doc)
{
    std::vector<std::string> texts;
    CollectTexts(doc.GetRoot(), "", texts);
    return texts;
}

std::vector<std::uint8_t> ImageBytes(CK7TDoc& doc)
{
    const CEepromImage* image = doc.GetCloneManager()->GetImage();
    return std::vector<std::uint8_t>(image->Data(), image->Data() + image->GetSize());
}

// The run's folder, removed when the run ends (libFuzzer ends a run with exit()).
struct ScratchDir {
    std::string path;
    ~ScratchDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::string& Scratch()
{
    static const ScratchDir dir{[] {
        // A save syncs the file and its directory: on a disk that costs far more than
        // the whole run, in memory nothing.
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/fuzz_document-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }()};
    return dir.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QuietUi ui;
    static k7t::MemoryProfile profile;
    const std::string in = Scratch() + "/in.zcf";
    const std::string out = Scratch() + "/out.zcf";
    {
        std::ofstream file(in, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        Check(static_cast<bool>(file));
    }

    // Building the node tree costs more than a whole round trip: the documents live on,
    // and File > New gives each run the same start.
    static CK7TDoc doc(&ui, &profile);
    static CK7TDoc again(&ui, &profile);
    doc.GetCloneManager()->GetModelManager()->SetVariant(0, false);
    doc.OnNewDocument();
    const std::vector<std::string> before = Texts(doc);
    const std::vector<std::uint8_t> imageBefore = ImageBytes(doc);

    if (!doc.OnOpenDocument(in)) {
        Check(doc.GetLastFileResult() != k7t::FileResult::Ok);
        Check(Texts(doc) == before);
        Check(ImageBytes(doc) == imageBefore);
        return 0;
    }
    Check(doc.GetLastFileResult() == k7t::FileResult::Ok);
    Check(!doc.IsModified());
    const std::vector<std::string> opened = Texts(doc);

    Check(doc.OnSaveDocument(out));
    // A saved file holds the whole image, so nothing of the last run shows through.
    Check(again.OnOpenDocument(out));
    Check(Texts(again) == opened);
    ::unlink(out.c_str());
    return 0;
}

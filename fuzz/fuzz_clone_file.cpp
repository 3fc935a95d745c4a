// Feeds arbitrary text to the clone data file reader. Checks what must hold for any
// input: a result other than a failed open, the same result from the text and the stream entry points,
// an untouched image on every failure, and a file written from the result that reads
// back to the same image.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "clone/CK7TCloneFileIoManager.h"
#include "model/CEepromDataManager.h"

namespace {

void Fill(CEepromImage& image)
{
    for (std::uint32_t a = 0; a < image.GetSize(); ++a)
        image.SetByte(a, (a * 13 + 5) & 0xFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static CK7TCloneFileIoManager manager;
    static CK7TEepromDataManager pattern;
    static bool filled = false;
    if (!filled) {
        Fill(pattern);
        filled = true;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    CK7TEepromDataManager image;
    image.CopyFrom(pattern);
    using k7t::FileResult;
    const FileResult word = manager.ReadCloneText(text, image);
    if (word == FileResult::CannotOpenFile)
        std::abort();
    if (word != FileResult::Ok && std::memcmp(image.Data(), pattern.Data(), image.GetSize()) != 0)
        std::abort();  // a refused file changed the image

    CK7TEepromDataManager viaStream;
    viaStream.CopyFrom(pattern);
    std::istringstream in{std::string(text)};
    if (manager.ReadCloneStream(in, viaStream) != word ||
        std::memcmp(image.Data(), viaStream.Data(), image.GetSize()) != 0)
        std::abort();

    if (word == FileResult::Ok) {
        const std::string written = manager.FormatCloneText(CK7TCloneFileIoManager::FullImageRanges, image);
        CK7TEepromDataManager back;
        if (manager.ReadCloneText(written, back) != FileResult::Ok ||
            std::memcmp(image.Data(), back.Data(), image.GetSize()) != 0)
            std::abort();
    }
    return 0;
}

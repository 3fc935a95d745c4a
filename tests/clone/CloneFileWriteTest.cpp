/*
 * Checks how CK7TCloneFileIoManager writes clone files, and how the platform helpers behind saving
 * behave. FormatCloneText turns an image and a list of address ranges into a header line, a '#'
 * comment line and data lines of up to 16 bytes that never cross a 16-byte boundary;
 * WriteCloneStream and WriteCloneFile produce the same text. When the manager sits in a wired
 * CCloneManager, the header and comment come from the model info and a node tree. Tests inject
 * faults at each AtomicFile stage and check that the old file, its mode, symbolic links and
 * read-only protection survive. TempFile is checked for creating private files and removing them
 * with their owner.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "clone/CK7TCloneFileIoManager.h"
#include "model/CCloneManager.h"
#include "model/CEepromDataManager.h"
#include "model/CModelManager.h"
#include "model/CRadioDataManager.h"
#include "model/CStringNode.h"
#include "platform/AtomicFile.h"
#include "platform/TempFile.h"

namespace {

using fr = k7t::FileResult;
namespace fs = std::filesystem;

// Splits on CR LF only, so a lone LF stays inside its line. A text ending in CR LF yields no empty
// last element, and a tail without CR LF is kept with a "<no line end>" marker so that a missing
// final line end fails comparisons.
std::vector<std::string> SplitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no line end>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string ReadAll(const std::string& path)
{
    // Binary mode, so CR LF pairs are compared exactly as written.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A directory of its own under $TMPDIR for each test, removed afterwards.
struct ScratchDir {
    // The temporary file only reserves a unique name. The directory beside it takes that name plus
    // ".d", and the marker file goes when `marker` leaves scope.
    ScratchDir()
    {
        auto marker = k7t::TempFile::Create("wd");
        path = marker->Path() + ".d";
        fs::create_directory(path);
    }
    ~ScratchDir()
    {
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // Joins a name under the directory, as in dir / "old.zcf".
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

TEST(CloneFileWrite, FullImageFileLayout)
{
    CK7TCloneFileIoManager manager;
    CK7TEepromDataManager image;
    // A fresh image is all zero here, so only these two bytes show in the output: at the start of
    // the first data line and the end of the last.
    image.SetByte(0x000, 0xAB);
    image.SetByte(0xFFF, 0x0C);
    const std::string text = manager.FormatCloneText(CK7TCloneFileIoManager::FullImageRanges, image);
    const auto lines = SplitCrLf(text);
    // Header, comment and 256 lines of 16 bytes, covering the whole image.
    ASSERT_EQ(lines.size(), 2u + 256u);
    EXPECT_EQ(lines[0], "23200001");
    // The standalone manager writes an empty comment.
    EXPECT_EQ(lines[1], "#");
    for (unsigned i = 0; i < 256; ++i) {
        char prefix[8];
        // Address in four upper-case digits, then count 0x10; for i = 255 this gives "0FF010". The
        // 8-byte buffer holds the 6 characters and the NUL.
        std::snprintf(prefix, sizeof prefix, "%04X10", i * 16);
        // 6 prefix characters plus 32 digits for 16 bytes.
        EXPECT_EQ(lines[2 + i].size(), 38u);
        EXPECT_EQ(lines[2 + i].substr(0, 6), prefix);
    }
    EXPECT_EQ(lines[2], "000010AB" + std::string(30, '0'));
    EXPECT_EQ(lines.back(), "0FF010" + std::string(30, '0') + "0C");
}

TEST(CloneFileWrite, RangeListsSplitAtSixteenByteBoundaries)
{
    CK7TCloneFileIoManager manager;
    CK7TEepromDataManager image;
    // Each byte equals the low byte of its address, so every data byte in the expected lines below
    // can be read off its address.
    for (std::uint32_t a = 0; a < image.GetSize(); ++a)
        image.SetByte(a, a & 0xFF);

    const auto user = SplitCrLf(manager.FormatCloneText(CK7TCloneFileIoManager::UserAreaRanges, image));
    // 240 lines of 16 bytes, the last starting at 0xEF0.
    ASSERT_EQ(user.size(), 2u + 240u);
    EXPECT_EQ(user.back().substr(0, 6), "0EF010");

    // The list ends at the first entry with an address outside the image, even when
    // its first address is inside.
    const k7t::AddressRange odd[] = {{0x05, 0x23}, {0x40, 0x40}, {0x50, 0x1000}, {0x60, 0x6F}};
    // Range ends are inclusive, and lines break at 16-byte boundaries. 0x05 to 0x23 gives 11 bytes
    // (count 0B) up to 0x0F, then 16 bytes from 0x10, then 4 bytes from 0x20 to 0x23. The
    // single-address range 0x40 to 0x40 gives one byte.
    const auto lines = SplitCrLf(manager.FormatCloneText(odd, image));
    const std::vector<std::string> expected = {
        "23200001",       "#",        "00050B05060708090A0B0C0D0E0F", "001010101112131415161718191A1B1C1D1E1F",
        "00200420212223", "00400140",
    };
    EXPECT_EQ(lines, expected);

    // A null range list yields only the header and comment lines.
    const auto none = SplitCrLf(manager.FormatCloneText(nullptr, image));
    EXPECT_EQ(none.size(), 2u);
}

TEST(CloneFileWrite, RoundTripThroughFile)
{
    ScratchDir dir;
    CK7TCloneFileIoManager manager;
    CK7TEepromDataManager image;
    // A linear congruential sequence in 32-bit arithmetic, wrapping modulo 2^32, fills the image
    // with varied bytes taken from bit 16 upward of each step.
    std::uint32_t x = 12345;
    for (std::uint32_t a = 0; a < image.GetSize(); ++a) {
        x = x * 1103515245 + 12345;
        image.SetByte(a, x >> 16);
    }
    const std::string path = dir / "round.zcf";
    // Writing every address and reading it back must reproduce the image byte for byte.
    ASSERT_EQ(manager.WriteCloneFile(path, CK7TCloneFileIoManager::FullImageRanges, image), fr::Ok);
    CK7TEepromDataManager back;
    ASSERT_EQ(manager.ReadCloneFile(path, back), fr::Ok);
    EXPECT_EQ(0, std::memcmp(image.Data(), back.Data(), image.GetSize()));

    std::ostringstream out;
    ASSERT_EQ(manager.WriteCloneStream(out, CK7TCloneFileIoManager::FullImageRanges, image), fr::Ok);
    // The stream writer must produce exactly the bytes the file holds.
    EXPECT_EQ(out.str(), ReadAll(path));
}

// The header, comment and revision rule come from the model and the node tree when the
// manager sits in a clone manager.
TEST(CloneFileWrite, ModelAndCommentFromSiblings)
{
    CCloneManager clone;
    clone.SetEepromDataManager(std::make_unique<CK7TEepromDataManager>());
    clone.SetModelManager(std::make_unique<CModelManager>());
    clone.SetRadioDataManager(std::make_unique<CRadioDataManager>());
    clone.SetCloneFileIoManager(std::make_unique<CK7TCloneFileIoManager>());
    // The checks below rely on wiring after all four managers are set.
    clone.Wire();
    CCloneInfo* info = clone.GetModelManager()->GetInfo();
    info->SetModelCode(0x2320);
    // Revision 0 makes the header "23200000"; when reading, it accepts any four-digit revision.
    info->SetRevision(0);

    CNode common, normal;
    CStringNode comment;
    common.SetName("COMMON");
    normal.SetName("NORMAL");
    comment.SetName("CloneComment");
    // The comment is the text of the CloneComment node under COMMON and NORMAL, below the radio
    // data root; the nodes are stack objects added by pointer.
    clone.GetRadioDataManager()->GetRoot()->AddChild(&common);
    common.AddChild(&normal);
    normal.AddChild(&comment);
    comment.SetText("HARBOUR 7");

    CCloneFileIoManager* manager = clone.GetCloneFileIoManager();
    CEepromImage& image = *clone.GetImage();
    const auto lines = SplitCrLf(manager->FormatCloneText(CK7TCloneFileIoManager::FullImageRanges, image));
    EXPECT_EQ(lines[0], "23200000");
    EXPECT_EQ(lines[1], "#" + comment.GetText());

    // The clone comment is 16 characters, as in the image; a longer text is cut there.
    comment.SetText("HARBOUR 7 NORTH PIER");
    // The first 16 characters, "HARBOUR 7 NORTH ", keep the trailing space where the cut falls.
    EXPECT_EQ(SplitCrLf(manager->FormatCloneText(CK7TCloneFileIoManager::FullImageRanges, image))[1],
              "#HARBOUR 7 NORTH ");

    // Revision 0 takes any revision, but still only digits and only this model.
    const struct {
        const char* header;
        fr word;
    } headers[] = {
        {"23200000", fr::Ok},          {"23201234", fr::Ok},
        {"2320ABCD", fr::FormatError}, {"23210000", fr::MismatchModel},
        {"2320000", fr::FormatError},
    };
    // Only the header decides the word here: each text has an empty comment and no data lines.
    for (const auto& h : headers)
        EXPECT_EQ(manager->ReadCloneText(std::string(h.header) + "\r\n#\r\n", image), h.word) << h.header;
}

TEST(CloneFileWrite, LineBreakInCommentDoesNotBreakTheFile)
{
    struct Commented : CK7TCloneFileIoManager {
        // A comment that holds a CR LF followed by text shaped like a data line.
        std::string GetCloneComment() const override { return "TOP\r\n000001FF"; }
    } manager;
    CK7TEepromDataManager image;
    const std::string text = manager.FormatCloneText(CK7TCloneFileIoManager::FullImageRanges, image);
    // Only the text before the line break goes into the comment line.
    EXPECT_EQ(SplitCrLf(text)[1], "#TOP");
    CK7TEepromDataManager back;
    // The written text must still read back as one valid file.
    EXPECT_EQ(manager.ReadCloneText(text, back), fr::Ok);
    EXPECT_EQ(back.GetByte(0), 0);
}

// Saving replaces the old file only as a whole: every failure keeps it byte for byte,
// leaves no temporary file behind and names the file and the reason.
TEST(CloneFileWrite, FailedSaveKeepsTheOldFile)
{
    ScratchDir dir;
    const std::string path = dir / "old.zcf";
    // The old file, which every failed save must leave exactly as it is.
    const std::string oldText = "23200001\r\n#OLD\r\n000001AA\r\n";
    {
        std::ofstream out(path, std::ios::binary);
        out << oldText;
    }
    // One fault per stage of the atomic save: ENOSPC and EIO for a full or failing disk, EXDEV for
    // a rename across file systems.
    const struct {
        k7t::AtomicFile::Stage stage;
        int errnum;
    } faults[] = {
        {k7t::AtomicFile::Stage::Create, ENOSPC}, {k7t::AtomicFile::Stage::Write, ENOSPC},
        {k7t::AtomicFile::Stage::Write, EIO},     {k7t::AtomicFile::Stage::Sync, EIO},
        {k7t::AtomicFile::Stage::Rename, EXDEV},
    };
    CK7TCloneFileIoManager manager;
    CK7TEepromDataManager image;
    for (const auto& f : faults) {
        // InjectFault and ClearFaults are static, so the fault is cleared right after the call to
        // keep it out of later iterations and tests.
        k7t::AtomicFile::InjectFault(f.stage, f.errnum);
        // A failure at any stage, writes included, comes back as CannotOpenFile.
        EXPECT_EQ(manager.WriteCloneFile(path, CK7TCloneFileIoManager::FullImageRanges, image), fr::CannotOpenFile);
        k7t::AtomicFile::ClearFaults();
        EXPECT_EQ(ReadAll(path), oldText);
        // The injected errno is passed through, and the message holds the path and strerror's text
        // for that errno.
        EXPECT_EQ(manager.GetLastErrno(), f.errnum);
        EXPECT_NE(manager.GetLastError().find(path), std::string::npos);
        EXPECT_NE(manager.GetLastError().find(std::strerror(f.errnum)), std::string::npos);
        // Only old.zcf remains in the directory, so the temporary file of the failed save is gone.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
    }
    // With the fault gone the same call succeeds and the error is cleared.
    EXPECT_EQ(manager.WriteCloneFile(path, CK7TCloneFileIoManager::FullImageRanges, image), fr::Ok);
    EXPECT_EQ(manager.GetLastError(), "");
    // Header, comment and 256 data lines.
    EXPECT_EQ(SplitCrLf(ReadAll(path)).size(), 258u);
}

TEST(CloneFileWrite, TargetsThatCannotTakeTheFile)
{
    ScratchDir dir;
    const std::string plain = dir / "plain";
    // Flushed and closed at the end of the statement.
    std::ofstream(plain) << "x";
    const struct {
        std::string path;
        int errnum;
    } targets[] = {
        {dir.path, EISDIR},
        {plain + "/below.zcf", ENOTDIR},
        {dir / "missing/sub.zcf", ENOENT},
        {"/dev/full", ENOSPC},  // a device is written in place, never renamed over
    };
    CK7TCloneFileIoManager manager;
    CK7TEepromDataManager image;
    // Each target fails with CannotOpenFile and the errno of its cause: a directory, a path below
    // a regular file, a missing parent directory, and /dev/full, whose writes fail with ENOSPC.
    for (const auto& t : targets) {
        EXPECT_EQ(manager.WriteCloneFile(t.path, CK7TCloneFileIoManager::FullImageRanges, image), fr::CannotOpenFile)
            << t.path;
        EXPECT_EQ(manager.GetLastErrno(), t.errnum) << t.path;
    }
    // The regular file that a path was tried below is untouched.
    EXPECT_EQ(ReadAll(plain), "x");
    // /dev/full is still the device, not a regular file renamed over it.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A file its owner made read-only is refused, as writing it in place would be; replacing
// it by rename would quietly undo the protection. Root may write anything, so as root
// the save runs in a child that has become an ordinary user.
TEST(CloneFileWrite, ReadOnlyFileIsNotReplaced)
{
    ScratchDir dir;
    const std::string path = dir / "kept.zcf";
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0444);
    // The save runs in a child process so that dropping root cannot affect the rest of the test
    // run.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        constexpr uid_t kNobody = 65534;
        // As root, the directory and file are first handed to the unprivileged user, so the
        // directory is writable for it and only the file's mode can cause a refusal. setgid comes
        // before setuid because the group can no longer be changed once root is dropped. Exit 2
        // marks a failed setup.
        if (::geteuid() == 0 &&
            (::chown(dir.path.c_str(), kNobody, kNobody) != 0 || ::chown(path.c_str(), kNobody, kNobody) != 0 ||
             ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(2);
        CK7TCloneFileIoManager manager;
        CK7TEepromDataManager image;
        // Exit 0 only when the save fails with CannotOpenFile and EACCES. _exit skips the atexit
        // handlers and stream flushing inherited from the parent.
        const bool refused =
            manager.WriteCloneFile(path, CK7TCloneFileIoManager::FullImageRanges, image) == fr::CannotOpenFile &&
            manager.GetLastErrno() == EACCES;
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Exit status 1 means the save was not refused as expected, and 2 means the child could not
    // drop root.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The unchanged content shows the file was neither replaced nor written in place.
    EXPECT_TRUE(ReadAll(path) == "old");
}

TEST(CloneFileWrite, ReplacingKeepsModeAndFollowsLinks)
{
    ScratchDir dir;
    CK7TCloneFileIoManager manager;
    CK7TEepromDataManager image;
    const std::string path = dir / "kept.zcf";
    std::ofstream(path) << "old";
    ::chmod(path.c_str(), 0640);
    // Replacing a 0640 file must carry its mode over to the new file.
    ASSERT_EQ(manager.WriteCloneFile(path, CK7TCloneFileIoManager::FullImageRanges, image), fr::Ok);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));

    const std::string link = dir / "link.zcf";
    // A relative link in the same directory; saving through it must update kept.zcf and leave the
    // link a link.
    fs::create_symlink("kept.zcf", link);
    image.SetByte(0, 0x5A);
    ASSERT_EQ(manager.WriteCloneFile(link, CK7TCloneFileIoManager::FullImageRanges, image), fr::Ok);
    EXPECT_TRUE(fs::is_symlink(link));
    // 0x5A at address 0 makes the first data line start with "0000105A".
    EXPECT_NE(ReadAll(path).find("0000105A"), std::string::npos);

    // A new file gets the usual mode under the umask, not the 0600 of its temporary.
    const mode_t old = ::umask(022);
    ASSERT_EQ(manager.WriteCloneFile(dir / "new.zcf", CK7TCloneFileIoManager::FullImageRanges, image), fr::Ok);
    ::umask(old);
    // 0666 under umask 022 gives 0644.
    EXPECT_EQ(fs::status(dir / "new.zcf").permissions(), fs::perms(0644));
}

TEST(TempFile, PrivateAndRemovedByItsOwner)
{
    std::string path;
    {
        // Created in TempFile::Directory() with a name that starts with the prefix, mode 0600 and
        // no content.
        auto file = k7t::TempFile::Create("~CS");
        ASSERT_TRUE(file);
        path = file->Path();
        EXPECT_EQ(fs::path(path).parent_path(), fs::path(k7t::TempFile::Directory()));
        // rfind from position 0 can only match at the start, which makes this a starts-with test.
        EXPECT_EQ(fs::path(path).filename().string().rfind("~CS", 0), 0u);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));
        EXPECT_EQ(fs::file_size(path), 0u);

        auto other = k7t::TempFile::Create("~CS");
        ASSERT_TRUE(other);
        EXPECT_NE(other->Path(), path);
        // Moving hands the file to `moved`: the file still exists, and leaving the scope removes
        // it.
        k7t::TempFile moved = std::move(*file);  // ownership moves, the file stays
        EXPECT_EQ(moved.Path(), path);
        EXPECT_TRUE(fs::exists(path));
    }
    EXPECT_FALSE(fs::exists(path));

    std::string error;
    // The pointer from getenv may not survive setenv, so its value is copied before TMPDIR
    // changes.
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    ::setenv("TMPDIR", "/nonexistent-dir-for-test", 1);
    // Create honours TMPDIR; when TMPDIR names no directory, Create fails and fills the error
    // text.
    EXPECT_FALSE(k7t::TempFile::Create("cl", &error));
    // TMPDIR is restored, or removed if it was unset, before the error text is checked.
    if (old)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_NE(error.find("/nonexistent-dir-for-test"), std::string::npos);
}

}  // namespace

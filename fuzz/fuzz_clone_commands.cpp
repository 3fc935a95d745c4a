// The clone commands as the menu runs them (information, identity check, read with its
// staging file and the load into the document, write with its staging lines and the
// result) over a scripted port whose bytes and timing come from the input:
//   byte 0: bits 0-1 command (0 information, 1 read, 2 write, 3 read then write),
//           bit 2 the cable does not echo, bit 3 the port cannot be opened, bit 4 the
//           cable is pulled when the script ends (else the line falls silent), bit 5
//           questions are answered OK/Yes, bit 6 the document holds edits, bit 7
//           maker-reserve mode for the write
//   byte 1: the progress window's Cancel is pressed at this pass (times 4; 0 never)
//   then chunks: a delay (times 20 ms, counted from our last frame or the last chunk,
//           whichever came later), a length, and that many bytes from the transceiver.
// Checks: a known result; a failed read leaves image and variant untouched; a
// successful one holds exactly what its staging file brought; wait cursor and progress window are
// balanced; a successful write sent every staging line and the end frame; and no
// temporary file survives the clone manager.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "clone/BackupStore.h"
#include "clone/CCloneProtocol.h"
#include "clone/CK7TCloneFileIoManager.h"
#include "clone/CK7TCloneRsIoManager.h"
#include "model/CEepromDataManager.h"
#include "model/CK7TAdjustDataManager.h"
#include "model/CK7TCloneManager.h"
#include "model/CK7TDefaultDataManager.h"
#include "model/CK7TModelManager.h"
#include "model/CK7TRadioDataManager.h"
#include "model/CNode.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "platform/UiServices.h"

namespace {

using k7t::CloneExchange;
using k7t::CloneResult;

using k7t::fuzz::Check;

// FUZZ_TRACE=1 shows each command's result, to see what a seed reaches.
void Trace(const char* what, CloneResult result)
{
    static const bool on = std::getenv("FUZZ_TRACE") != nullptr;
    if (on)
        std::fprintf(stderr, "%s: %d\n", what, k7t::ResultCode(result));
}

struct Script {
    bool echo = true;
    bool portFails = false;
    bool hangUpAtEnd = false;
    struct Chunk {
        std::int64_t delayMs;
        std::vector<std::uint8_t> bytes;
    };
    std::deque<Chunk> chunks;
};

class FakeClock final : public k7t::Clock {
public:
    std::int64_t NowMs() override { return now; }
    void Sleep(int milliseconds) override { now += milliseconds; }
    std::int64_t now = 0;
};

// The cable and the transceiver as the input tells them.
class ScriptedProtocol final : public CCloneProtocol {
public:
    ScriptedProtocol(k7t::UiServices& ui, FakeClock& clock, Script& script)
        : CCloneProtocol(ui, clock), m_clock(clock), m_script(script)
    {
    }

    int Open(const std::string&, std::uint32_t) override
    {
        if (m_script.portFails)
            return 0;
        m_open = true;
        m_hungUp = false;
        m_echo.clear();
        return 1;
    }
    void Close() override
    {
        // What the line still held is gone with the port.
        m_open = false;
        m_echo.clear();
        m_current.clear();
    }
    int Write(const std::uint8_t* buffer, std::size_t length) override
    {
        if (!m_open || m_hungUp)
            return 0;
        sent.emplace_back(buffer, buffer + length);
        if (m_script.echo)
            m_echo.insert(m_echo.end(), buffer, buffer + length);
        m_lastEventMs = m_clock.now;
        return 1;
    }
    int Read(std::uint8_t* buffer, std::size_t maximum, std::size_t* bytesRead) override
    {
        *bytesRead = 0;
        if (!m_open)
            return 0;
        std::deque<std::uint8_t>& from = !m_echo.empty() ? m_echo : m_current;
        if (from.empty() && !TakeDueChunk()) {
            if (m_script.chunks.empty() && m_script.hangUpAtEnd) {
                m_hungUp = true;
                ReportError(kReadError, 5);
            }
            return 0;
        }
        const std::size_t n = std::min({from.size(), maximum, kMaxReadChunk});
        std::copy_n(from.begin(), n, buffer);
        from.erase(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(n));
        *bytesRead = n;
        return 1;
    }
    bool WaitForInput(int milliseconds) const override
    {
        if (!m_echo.empty() || !m_current.empty())
            return true;
        // Nothing on the line: time passes until the next chunk is due.
        std::int64_t until = m_clock.now + milliseconds;
        if (!m_script.chunks.empty())
            until = std::min(until, std::max(m_clock.now, m_lastEventMs + m_script.chunks.front().delayMs));
        m_clock.now = until;
        return false;
    }

    std::vector<std::vector<std::uint8_t>> sent;

private:
    bool TakeDueChunk()
    {
        while (m_current.empty() && !m_script.chunks.empty() &&
               m_clock.now >= m_lastEventMs + m_script.chunks.front().delayMs) {
            const std::vector<std::uint8_t>& bytes = m_script.chunks.front().bytes;
            m_current.assign(bytes.begin(), bytes.end());
            m_script.chunks.pop_front();
            m_lastEventMs = m_clock.now;
        }
        return !m_current.empty();
    }

    FakeClock& m_clock;
    Script& m_script;
    bool m_open = false;
    bool m_hungUp = false;
    std::deque<std::uint8_t> m_echo;
    std::deque<std::uint8_t> m_current;
    std::int64_t m_lastEventMs = 0;
};

class ScriptedCommands final : public CK7TCloneRsIoManager {
public:
    ScriptedCommands(FakeClock& clock, Script& script) : m_clock(clock), m_script(script) { SetClock(&clock); }
    ScriptedProtocol* protocol = nullptr;

protected:
    std::unique_ptr<CCloneProtocol> CreateProtocol(k7t::UiServices& ui, k7t::Clock&) override
    {
        auto made = std::make_unique<ScriptedProtocol>(ui, m_clock, m_script);
        protocol = made.get();
        return made;
    }

private:
    FakeClock& m_clock;
    Script& m_script;
};

class ScriptedUi final : public k7t::UiServices {
public:
    int MessageBox(std::string_view, unsigned style, std::string_view) override
    {
        const bool yesNo = (style & k7t::mb::ButtonMask) == k7t::mb::YesNo;
        if (yes)
            return yesNo ? k7t::answer::Yes : k7t::answer::Ok;
        return yesNo ? k7t::answer::No : k7t::answer::Cancel;
    }
    void SetStatusText(std::string_view) override {}
    void BeginWaitCursor() override { ++waitDepth; }
    void EndWaitCursor() override
    {
        Check(waitDepth > 0);
        --waitDepth;
    }
    void ProgressBegin(std::string_view) override
    {
        Check(!inProgress);
        inProgress = true;
    }
    void ProgressSetPos(int percent) override { Check(inProgress && percent >= 0 && percent <= 100); }
    bool ProgressTakeCancel() override { return cancelAtPass != 0 && ++passes == cancelAtPass; }
    void ProgressEnd() override
    {
        Check(inProgress);
        inProgress = false;
    }
    void PumpMessages() override {}
    void Beep(int, int) override {}
    void Sleep(int) override {}
    void UpdateAllViews() override {}
    void RebuildTree() override {}
    void ShowInformation(std::string_view, std::string_view) override {}

    bool yes = false;
    int cancelAtPass = 0;
    int passes = 0;
    int waitDepth = 0;
    bool inProgress = false;
};

class Document final : public k7t::DocumentLink {
public:
    bool IsModified() const override { return modified; }
    void SetModifiedFlag(bool value) override { modified = value; }
    void UpdateAllViews() override {}
    bool modified = false;
};

// Folders of our own, a quick file system keeping the runs fast: one for the staging
// file (TMPDIR), one for the backups that reads and writes keep (XDG_DATA_HOME), never
// the user's.
struct Folders {
    std::string temp;
    std::string data;
};

const Folders& ScratchFolders()
{
    static const Folders folders = [] {
        const std::string& base = k7t::fuzz::ScratchDir("fuzz_clone_commands");
        Folders made{base + "/tmp", base + "/data"};
        Check(::mkdir(made.temp.c_str(), 0700) == 0 && ::mkdir(made.data.c_str(), 0700) == 0);
        ::setenv("TMPDIR", made.temp.c_str(), 1);
        ::setenv("XDG_DATA_HOME", made.data.c_str(), 1);
        return made;
    }();
    return folders;
}

bool DirectoryIsEmpty(const std::string& path)
{
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return false;
    bool empty = true;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            empty = false;
    }
    ::closedir(dir);
    return empty;
}

std::vector<std::uint8_t> ImageBytes(CK7TCloneManager& manager)
{
    const CEepromImage* image = manager.GetImage();
    return std::vector<std::uint8_t>(image->Data(), image->Data() + image->GetSize());
}

int DataLines(const std::string& text)
{
    int lines = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        if (end > at && text[at] != '#')
            ++lines;
        at = end + 1;
    }
    return lines - 1;  // the header
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const Folders& folders = ScratchFolders();
    static k7t::MemoryProfile profile;

    Script script;
    const int command = data[0] & 0x03;
    script.echo = (data[0] & 0x04) == 0;
    script.portFails = (data[0] & 0x08) != 0;
    script.hangUpAtEnd = (data[0] & 0x10) != 0;
    ScriptedUi ui;
    ui.yes = (data[0] & 0x20) != 0;
    ui.cancelAtPass = data[1] * 4;
    for (std::size_t i = 2; i + 1 < size;) {
        const std::int64_t delay = data[i] * 20;
        const std::size_t length = std::min<std::size_t>(data[i + 1], size - i - 2);
        script.chunks.push_back({delay, std::vector<std::uint8_t>(data + i + 2, data + i + 2 + length)});
        i += 2 + length;
    }

    FakeClock clock;
    Document document;
    document.modified = (data[0] & 0x40) != 0;
    {
        // The managers' node trees cost more to build than most runs: they live on, and
        // each run starts from the same state (variant, image, maker-reserve mode). The
        // file reader (it keeps what the last file held) and the port commands (their
        // staging file, what they learnt of the transceiver) are made anew for every run.
        static CK7TCloneManager manager;
        manager.SetUi(&ui);
        manager.SetDocument(&document);
        [[maybe_unused]] static const bool wired = [] {
            manager.SetProfile(&profile);
            manager.SetEepromDataManager(std::make_unique<CK7TEepromDataManager>());
            manager.SetDefaultDataManager(std::make_unique<CK7TDefaultDataManager>());
            manager.SetAdjustDataManager(std::make_unique<CK7TAdjustDataManager>());
            manager.SetRadioDataManager(std::make_unique<CK7TRadioDataManager>());
            manager.SetModelManager(std::make_unique<CK7TModelManager>());
            manager.Setup();
            return true;
        }();
        auto files = std::make_unique<CK7TCloneFileIoManager>();
        files->m_pCloneManager = &manager;
        files->Initialize();
        manager.SetCloneFileIoManager(std::move(files));
        auto owned = std::make_unique<ScriptedCommands>(clock, script);
        ScriptedCommands* commands = owned.get();
        owned->m_pCloneManager = &manager;
        owned->Initialize();
        manager.SetCloneRsIoManager(std::move(owned));
        // The commands and their staging file go at the end of every run, however it ends.
        struct Unplug {
            ~Unplug()
            {
                manager.SetCloneRsIoManager(nullptr);
                manager.SetCloneFileIoManager(nullptr);
            }
        } unplug;
        // Loading the defaults puts the factory image in place and decodes it into the
        // tree. A run that left variant and tree as that made them (most do: only a read
        // that succeeds changes the tree; a write changes the image alone) spares the
        // next its decode: the factory bytes are put back, and the state is the same.
        static const std::vector<std::uint8_t> defaultImage = [] {
            manager.GetModelManager()->SetVariant(0, false);
            manager.LoadDefaultData();
            return ImageBytes(manager);
        }();
        static const k7t::fuzz::Snapshot defaults = k7t::fuzz::Capture(manager.GetRadioDataManager()->GetRoot());
        if (manager.GetModelManager()->GetVariant() != 0 ||
            !k7t::fuzz::Matches(manager.GetRadioDataManager()->GetRoot(), defaults)) {
            manager.GetModelManager()->SetVariant(0, false);
            manager.LoadDefaultData();
        } else if (!k7t::fuzz::SameImage(*manager.GetImage(), defaultImage)) {
            manager.GetImage()->WriteBytes(0, defaultImage.data(), static_cast<std::uint32_t>(defaultImage.size()));
        }
        manager.GetModelManager()->SetMakerReserve((data[0] & 0x80) != 0);
        // Every bit of the first byte has its use; the read-back after a write takes the
        // cancel pass's lowest.
        const bool verify = (data[1] & 0x01) != 0;
        commands->SetVerifyAfterWrite(verify);
        Check(commands->protocol != nullptr);
        Check(commands->GetStagingPath().empty());

        auto known = [](CloneResult r) {
            return r == CloneResult::Ok || r == CloneResult::Cancelled || r == CloneResult::Failed ||
                   r == CloneResult::WrongTransceiver || r == CloneResult::PortUnavailable;
        };
        if (command == 0) {
            const CloneResult result = commands->ShowTransceiverInformation();
            Trace("information", result);
            Check(known(result));
            Check(commands->GetStagingPath().empty());
        }
        if (command == 1 || command == 3) {
            const std::vector<std::uint8_t> before = ImageBytes(manager);
            const int variant = manager.GetModelManager()->GetVariant();
            const bool wasModified = document.modified;
            const CloneResult result = commands->ReadFromTransceiver();
            Trace("read", result);
            Check(known(result));
            if (result == CloneResult::Ok) {
                // The image is what it was with the staging file's lines laid over it.
                CK7TCloneFileIoManager files;
                CK7TEepromDataManager expected;
                expected.WriteBytes(0, before.data(), static_cast<std::uint32_t>(before.size()));
                Check(files.ReadCloneFile(commands->GetStagingPath(), expected) == k7t::FileResult::Ok);
                const std::vector<std::uint8_t> image = ImageBytes(manager);
                Check(image.size() == expected.GetSize() && std::equal(image.begin(), image.end(), expected.Data()));
            } else {
                Check(ImageBytes(manager) == before);
                Check(manager.GetModelManager()->GetVariant() == variant);
                Check(document.modified == wasModified);
            }
        }
        if (command == 2 || command == 3) {
            commands->protocol->sent.clear();
            const CloneResult result = commands->WriteToTransceiver();
            Trace("write", result);
            Check(known(result) || result == CloneResult::BadStagingHeader ||
                  (verify && result == CloneResult::VerifyDiffers));
            if (result == CloneResult::Ok || result == CloneResult::VerifyDiffers) {
                // Every data line of the staging file went out, then the end frame.
                std::string staging;
                if (std::FILE* f = std::fopen(commands->GetStagingPath().c_str(), "rb")) {
                    char buffer[4096];
                    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
                        staging.append(buffer, n);
                    std::fclose(f);
                }
                const auto& sent = commands->protocol->sent;
                const auto frames = std::count_if(sent.begin(), sent.end(), [](const auto& frame) {
                    return frame.size() > 4 && frame[4] == CloneExchange::kCmdData;
                });
                Check(frames == DataLines(staging));
                // The end frame last, or with the read-back, its read request after it.
                const auto isCommand = [](const std::vector<std::uint8_t>& frame, std::uint8_t command) {
                    return frame.size() > 4 && frame[4] == command;
                };
                const std::size_t tail = verify ? 2 : 1;
                Check(sent.size() >= tail && isCommand(sent[sent.size() - tail], CloneExchange::kCmdEnd));
                Check(!verify || isCommand(sent.back(), CloneExchange::kCmdReadRequest));
            }
        }
        Check(ui.waitDepth == 0);
        Check(!ui.inProgress);
    }
    // The staging file went with the port commands; nothing else was left.
    Check(DirectoryIsEmpty(folders.temp));
    // Each run keeps its own few backups; thousands in one folder would slow every run.
    std::error_code ignored;
    std::filesystem::remove_all(k7t::BackupStore::DefaultDirectory(), ignored);
    return 0;
}

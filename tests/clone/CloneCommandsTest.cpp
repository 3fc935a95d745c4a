/*
 * Drives the read, write and information commands of CK7TCloneRsIoManager against a simulated
 * transceiver reached through a device path, and checks what the user is given: status texts,
 * boxes, beeps, progress and each command's result code. The fixture builds a whole
 * CK7TCloneManager on factory data with a FakeUi that records every call, an in-memory profile and
 * a minimal document. Environment variables point the data home, and so the backups, into a
 * scratch directory removed with each test. Substitute clocks make pauses free and time-outs
 * immediate. Later groups cover the backups kept around exchanges, the read-back that verifies a
 * write, and the protocol trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <memory>
#include <string>
#include <vector>

#include "document/CK7TDoc.h"
#include "document/CommandIds.h"
#include "clone/BackupStore.h"
#include "clone/CK7TCloneFileIoManager.h"
#include "clone/CK7TCloneRsIoManager.h"
#include "clone/ProtocolTrace.h"
#include "emulator/PtyTransceiver.h"
#include "platform/AtomicFile.h"
#include "model/CEepromDataManager.h"
#include "model/CK7TAdjustDataManager.h"
#include "model/CK7TCloneInfo.h"
#include "model/CK7TCloneManager.h"
#include "model/CK7TDefaultDataManager.h"
#include "model/CK7TModelManager.h"
#include "model/CK7TRadioDataManager.h"
#include "model/K7TCompare.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "platform/TempFile.h"
#include "platform/UiServices.h"
#include "res/Strings.h"
#include "support/FakeUi.h"

namespace {

using k7t::test::FakeUi;
using Memory = k7t::emu::Transceiver::Memory;

// What the clone commands ask of the document.
class TestDocument : public k7t::DocumentLink {
public:
    // The commands read this flag to decide whether a read must first ask about edited data; tests
    // set it directly.
    bool IsModified() const override { return modified; }
    void SetModifiedFlag(bool value) override { modified = value; }
    // Counted so tests can check that a successful read refreshes the views exactly once and a
    // failed command not at all.
    void UpdateAllViews() override { ++viewUpdates; }

    bool modified = false;
    int viewUpdates = 0;
};

// A clock for exchanges with a silent line: every look at it moves on 100 ms and waits
// take no real time, so the time-outs come at once.
class RushingClock : public k7t::Clock {
public:
    // Every look advances 100 ms, so a loop that compares NowMs with a deadline passes it after a
    // bounded number of looks without real delay: a 1000 ms time-out ends on the tenth look.
    std::int64_t NowMs() override { return m_now += 100; }
    // Sleeping only moves the count on, so pauses cost nothing yet still bring the deadlines
    // nearer.
    void Sleep(int milliseconds) override { m_now += milliseconds; }

private:
    std::int64_t m_now = 0;
};

// Real time, but the protocol's pauses take none: the simulated transceiver needs no
// time to settle, and the tests run in a fraction of the time.
class HurriedClock : public k7t::Clock {
public:
    // Real monotonic time, so time-outs keep their real length while the simulator answers
    // promptly.
    std::int64_t NowMs() override { return k7t::SteadyClock::Instance().NowMs(); }
    // Every pause returns at once.
    void Sleep(int) override {}
};

// A file reader that rejects every file as incomplete, standing for received data the
// reader cannot accept.
class RejectingFileIo : public CK7TCloneFileIoManager {
public:
    // Every received image counts as lacking required data, so even a read that arrives whole is
    // refused; the tests expect result 77 from a read and NOT_ENOUGH_DATA in a read-back's box.
    bool HasRequiredData() const override { return false; }
};

// A read-back that differs in more places than a box lists: the model's list of
// places, and two dozen more.
class ManyDifferences : public CK7TCloneRsIoManager {
protected:
    // Keeps the model's own list first and appends the extra places, so the real differences stay
    // at the front of the box.
    std::vector<k7t::Difference> DescribeDifferences(const CEepromImage& written,
                                                     const CEepromImage& read) const override
    {
        std::vector<k7t::Difference> out = CK7TCloneRsIoManager::DescribeDifferences(written, read);
        // Twenty-four more places, COMMON.TEST0 to COMMON.TEST23, each from A to B, so the total
        // exceeds the 20 a box lists.
        for (int i = 0; i < 24; ++i)
            out.push_back({"COMMON.TEST" + std::to_string(i), "", "A", "B"});
        return out;
    }
};

// The user-visible texts are compared through their resource numbers, so a test follows any change
// of wording in the resources.
const std::string& Text(int id)
{
    return k7t::LoadString(id);
}

// The style every failure box and every warning is expected to carry.
constexpr unsigned kWarn = k7t::mb::Ok | k7t::mb::IconExclamation;
// The exact beep sequences FakeUi records: every successful command is expected to give the first,
// every failed one the second.
const std::vector<std::pair<int, int>> kSuccessBeeps = {{1000, 50}, {1000, 50}};
const std::vector<std::pair<int, int>> kFailureBeeps = {{500, 400}, {500, 400}, {500, 400}, {500, 400}};

// A directory of the test's own, removed with it.
class ScratchDirectory {
public:
    // mkdtemp replaces the XXXXXX with a unique suffix and creates the directory; if it fails,
    // path stays empty.
    ScratchDirectory()
    {
        std::string pattern = k7t::TempFile::Directory() + "/k7tbackup-XXXXXX";
        if (const char* made = ::mkdtemp(pattern.data()))
            path = made;
    }
    ~ScratchDirectory()
    {
        // The error_code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // Not copyable, so the directory is removed exactly once.
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::filesystem::path path;
};

// Each test gets its own scratch directory, simulator, manager, profile and UI, so nothing carries
// over between tests except what the process environment keeps.
class CloneCommandsTest : public ::testing::Test {
protected:
    // The data home is set in the constructor body, after the members exist but before any manager
    // or document is built, so every backup location derived from it lands in the scratch
    // directory.
    CloneCommandsTest()
    {
        // Documents made inside a test keep their backups here too, never in the
        // user's own data directory.
        ::setenv("XDG_DATA_HOME", (data.path / "xdg").c_str(), 1);
        // The write as it always was, without the read-back; the verify tests switch
        // it on.
        profile.WriteInt("Settings", "VerifyAfterWrite", 0);
    }
    // Clears injected file faults even when a test stops between injecting and clearing them, so a
    // fault never reaches the next test.
    ~CloneCommandsTest() override { k7t::AtomicFile::ClearFaults(); }

    // The document's clone manager on factory data of USA, talking to a simulated
    // transceiver through the port number's persisted device.
    void Assemble(k7t::emu::TransceiverConfig radioConfig = {}, bool rejectingReader = false,
                  k7t::Clock* clock = nullptr)
    {
        // Each call starts a new simulator and a new manager, replacing those of the previous
        // call, so one test may Assemble several times with different transceivers.
        k7t::emu::Options options;
        options.transceiver = radioConfig;
        radio = std::make_unique<k7t::emu::PtyTransceiver>(options);
        std::string error;
        ASSERT_TRUE(radio->Start(&error)) << error;
        // Port 3 and its device are stored in the profile, and the commands reach the simulator
        // through them, as GetPortNumber and the COM3 diagnosis confirm.
        profile.WriteInt("CommPort", "PortNumber", 3);
        profile.WriteString("CommPort", "Device3", radio->DevicePath());

        // A null clock means the hurried real-time one.
        managerOwner = BuildManager(rejectingReader, clock ? clock : &hurried, &rs);
        // The manager keeps a pointer to this member, so assigning a fresh FakeUi drops what the
        // setup recorded, and any queued answers, without breaking that link.
        ui = FakeUi();
    }

    // A document's clone manager on factory data of USA.
    std::unique_ptr<CK7TCloneManager> BuildManager(bool rejectingReader, k7t::Clock* clock,
                                                   CK7TCloneRsIoManager** commandsOut)
    {
        auto manager = std::make_unique<CK7TCloneManager>();
        manager->SetUi(&ui);
        manager->SetProfile(&profile);
        manager->SetEepromDataManager(std::make_unique<CK7TEepromDataManager>());
        manager->SetDefaultDataManager(std::make_unique<CK7TDefaultDataManager>());
        manager->SetAdjustDataManager(std::make_unique<CK7TAdjustDataManager>());
        manager->SetRadioDataManager(std::make_unique<CK7TRadioDataManager>());
        manager->SetModelManager(std::make_unique<CK7TModelManager>());
        std::unique_ptr<CK7TCloneRsIoManager> commands;
        // The fixture's flag decides which commands class is built, so a test must set it before
        // Assemble.
        if (manyDifferences)
            commands = std::make_unique<ManyDifferences>();
        else
            commands = std::make_unique<CK7TCloneRsIoManager>();
        // The clock and backup directory go to the commands before the manager takes ownership of
        // them.
        commands->SetClock(clock);
        commands->SetBackupDirectory(BackupDirectory());
        *commandsOut = commands.get();
        manager->SetCloneRsIoManager(std::move(commands));
        if (rejectingReader)
            manager->SetCloneFileIoManager(std::make_unique<RejectingFileIo>());
        else
            manager->SetCloneFileIoManager(std::make_unique<CK7TCloneFileIoManager>());
        // Setup runs after every part is set; then variant 0 and its factory data are loaded, and
        // the tree's modified flags are cleared so a read does not ask about edited data.
        manager->SetDocument(&document);
        manager->Setup();
        manager->GetModelManager()->SetVariant(0, false);
        manager->LoadDefaultData();
        manager->GetRadioDataManager()->GetRoot()->SetModifiedTree(false);
        return manager;
    }

    CK7TCloneManager& Manager() const { return *managerOwner; }

    // Copies the document's image into the simulator's memory type so the two compare whole, byte
    // for byte.
    Memory ImageBytes() const
    {
        Memory bytes{};
        for (std::size_t a = 0; a < bytes.size(); ++a)
            bytes[a] = Manager().GetImage()->GetByte(static_cast<std::uint32_t>(a));
        return bytes;
    }

    // For commands that report exactly once: one status text and one box, with the given texts and
    // style.
    void ExpectReport(const std::string& status, const std::string& box, unsigned style)
    {
        ASSERT_EQ(ui.statusTexts.size(), 1u);
        EXPECT_EQ(ui.statusTexts[0], status);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, box);
        EXPECT_EQ(ui.boxes[0].style, style);
    }

    // Follows node names down from the radio data root; CHCOMMENT then CH5 is the comment the
    // write puts at 0x500 + 10 * 5.
    CNode* Node(std::initializer_list<std::string_view> path)
    {
        return Manager().GetRadioDataManager()->GetRoot()->GetPath(path);
    }

    // Backups go under the scratch directory, so Backups lists only what the commands of this test
    // kept.
    std::string BackupDirectory() const { return (data.path / "backups").string(); }
    std::vector<k7t::BackupEntry> Backups() const
    {
        // Lists through the same BackupStore the program uses; the tests rely on its order, newest
        // first.
        std::vector<k7t::BackupEntry> entries;
        std::string error;
        EXPECT_TRUE(k7t::BackupStore(BackupDirectory()).List(entries, error)) << error;
        return entries;
    }
    // A backup's bytes over a pattern, so that what the file leaves out shows.
    Memory BackupBytes(const std::string& path, std::size_t* lines = nullptr) const
    {
        // Every byte is set to 0xEE before reading, so any address the file does not cover keeps
        // that pattern and shows up when compared.
        CK7TCloneFileIoManager files;
        CK7TEepromDataManager image;
        for (std::uint32_t a = 0; a < image.GetSize(); ++a)
            image.SetByte(a, 0xEE);
        EXPECT_EQ(files.ReadCloneFile(path, image), k7t::FileResult::Ok) << path;
        Memory bytes{};
        for (std::size_t a = 0; a < bytes.size(); ++a)
            bytes[a] = image.GetByte(static_cast<std::uint32_t>(a));
        if (lines) {
            std::ifstream in(path);
            std::string line;
            *lines = 0;
            // Counts lines longer than six characters that are not # comments, then drops one for
            // the header; a whole image of 0x1000 bytes at 16 a line gives 256.
            while (std::getline(in, line))
                *lines += line.size() > 6 && line[0] != '#' ? 1 : 0;
            *lines -= 1;  // the header
        }
        return bytes;
    }

    // Declared first, so it is built before the other members and removed last, after the manager
    // and simulator that keep files in it.
    ScratchDirectory data;
    bool manyDifferences = false;  // the commands list two dozen more places that differ
    // The default clock of Assemble when a test gives none.
    HurriedClock hurried;
    FakeUi ui;
    k7t::MemoryProfile profile;
    TestDocument document;
    std::unique_ptr<CK7TCloneManager> managerOwner;
    // Points into managerOwner's commands; reset by every Assemble.
    CK7TCloneRsIoManager* rs = nullptr;
    std::unique_ptr<k7t::emu::PtyTransceiver> radio;
};

// A read copies the transceiver's whole memory into the document and takes its variant from the
// transceiver's destination: destination 3 gives variant 3, in place of the fixture's 0.
TEST_F(CloneCommandsTest, ReadTakesTheTransceiversMemoryAndVariant)
{
    k7t::emu::TransceiverConfig holland;
    holland.destination = 3;
    Assemble(holland);
    EXPECT_EQ(rs->GetPortNumber(), 3);

    EXPECT_EQ(k7t::ResultCode(rs->ReadFromTransceiver()), 0);
    EXPECT_EQ(ImageBytes(), radio->GetMemory());
    EXPECT_EQ(Manager().GetModelManager()->GetVariant(), 3);
    ASSERT_FALSE(ui.statusTexts.empty());
    EXPECT_EQ(ui.statusTexts.back(), " Cloning completed.");
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(ui.beeps, kSuccessBeeps);
    EXPECT_EQ(ui.sleeps, (std::vector<int>{50, 500}));
    EXPECT_FALSE(ui.progress.empty());
    EXPECT_EQ(ui.progress.back(), 100);
    // Decoded and shown after the report: the tree rebuilt, the views refreshed.
    const auto report = std::find(ui.calls.begin(), ui.calls.end(), "SetStatusText( Cloning completed.)");
    EXPECT_NE(std::find(report, ui.calls.end(), "RebuildTree"), ui.calls.end());
    EXPECT_GE(ui.rebuilds, 1);
    EXPECT_EQ(document.viewUpdates, 1);
    // Back to zero: every wait the command began was ended.
    EXPECT_EQ(ui.waitDepth, 0);
}

// Through the document's command handler instead of the commands themselves: the read marks the
// document modified and checks the model command of destination 1.
TEST_F(CloneCommandsTest, ReadThroughTheDocumentMarksItModified)
{
    k7t::emu::TransceiverConfig uk;
    uk.destination = 1;
    Assemble(uk);
    CK7TDoc doc(&ui, &profile);
    ASSERT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.OnCommand(k7t::cmd::CloneRead));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ui.statusTexts.back(), " Cloning completed.");
    EXPECT_EQ(doc.GetCloneManager()->GetModelManager()->GetVariant(), 1);
    EXPECT_TRUE(doc.IsCommandChecked(k7t::cmd::ModelUk));
}

TEST_F(CloneCommandsTest, EditedDataAsksBeforeReading)
{
    Assemble();
    const Memory before = ImageBytes();
    document.modified = true;

    // Cancel to the edited-data question: the read returns 1 before anything is sent.
    ui.QueueAnswer(k7t::answer::Cancel);
    EXPECT_EQ(k7t::ResultCode(rs->ReadFromTransceiver()), 1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, " Read from transceiver, Data has been edited.");
    EXPECT_EQ(ui.boxes[0].style, k7t::mb::OkCancel);
    // Declined: no signal, no status text, nothing on the line, the image as it was.
    EXPECT_TRUE(ui.beeps.empty());
    EXPECT_TRUE(ui.statusTexts.empty());
    EXPECT_EQ(radio->BytesOnLine(), 0u);
    EXPECT_EQ(ImageBytes(), before);

    // A fresh UI, then Ok: the same edited document is now read and replaced.
    ui = FakeUi();
    ui.QueueAnswer(k7t::answer::Ok);
    EXPECT_EQ(k7t::ResultCode(rs->ReadFromTransceiver()), 0);
    EXPECT_EQ(ImageBytes(), radio->GetMemory());
}

TEST_F(CloneCommandsTest, UneditedDataReadsWithoutQuestion)
{
    Assemble();
    EXPECT_EQ(k7t::ResultCode(rs->ReadFromTransceiver()), 0);
    EXPECT_TRUE(ui.boxes.empty());
}

// The write asks first with Ok/Cancel, reports completion, and shows box 5034 with a plain Ok
// button.
TEST_F(CloneCommandsTest, WriteSendsThePreparedUserArea)
{
    Assemble();
    const Memory radioBefore = radio->GetMemory();
    Node({"CHCOMMENT", "CH5"})->SetText("HARBOUR");

    ui.QueueAnswer(k7t::answer::Ok);
    EXPECT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 0);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text, "   Write to transceiver     ");
    EXPECT_EQ(ui.boxes[0].style, k7t::mb::OkCancel);
    ASSERT_FALSE(ui.statusTexts.empty());
    EXPECT_EQ(ui.statusTexts.back(), " Cloning completed.");
    EXPECT_EQ(ui.boxes[1].text, Text(5034));
    EXPECT_EQ(ui.boxes[1].style, k7t::mb::Ok);
    EXPECT_EQ(ui.beeps, kSuccessBeeps);

    // 240 lines: 0x000-0xEFF as prepared; the transceiver's own area untouched.
    const Memory sent = radio->GetMemory();
    const Memory prepared = ImageBytes();
    EXPECT_TRUE(std::equal(sent.begin(), sent.begin() + 0xF00, prepared.begin()));
    EXPECT_TRUE(std::equal(sent.begin() + 0xF00, sent.end(), radioBefore.begin() + 0xF00));
    // Comment 5 begins at 0x500 + 10 * 5 = 0x532, and the seven letters of HARBOUR are there.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0x500 + 10 * 5]), 7), "HARBOUR");
}

// Every byte of the user area is overwritten with 0xA5 before the write; the sent memory must
// still equal an untouched factory preparation, so the preparation leaves no 0xA5 where no node
// covers it.
TEST_F(CloneCommandsTest, WriteResetsWhatNoNodeCoversToTheFactoryValues)
{
    Assemble();
    for (std::uint32_t a = 0; a < 0xF00; ++a)
        Manager().GetImage()->SetByte(a, 0xA5);
    ui.QueueAnswer(k7t::answer::Ok);
    ASSERT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 0);

    // The same preparation on untouched factory data, stopped at the write question.
    CK7TCloneRsIoManager* otherCommands = nullptr;
    auto factory = BuildManager(false, &hurried, &otherCommands);
    // Returns 1 at the write question, after the preparation, so this manager's image holds the
    // prepared factory data while nothing more is sent.
    ASSERT_EQ(k7t::ResultCode(otherCommands->WriteToTransceiver()), 1);
    const Memory sent = radio->GetMemory();
    for (std::uint32_t a = 0; a < 0xF00; ++a)
        ASSERT_EQ(sent[a], factory->GetImage()->GetByte(a)) << std::hex << a;
}

// Maker-reserve mode adds a Yes/No caution with an exclamation icon before the write question, and
// the write then sends all 0x1000 bytes.
TEST_F(CloneCommandsTest, WriteInMakerReserveModeSendsTheWholeImage)
{
    Assemble();
    Manager().GetModelManager()->SetMakerReserve(true);
    // A pattern over the area a normal write leaves alone: each byte holds its address XOR 0x33,
    // so 0xFFF holds 0xCC.
    for (std::uint32_t a = 0xF00; a < 0x1000; ++a)
        Manager().GetImage()->SetByte(a, static_cast<std::uint8_t>(a ^ 0x33));

    ui.QueueAnswer(k7t::answer::Yes);
    ui.QueueAnswer(k7t::answer::Ok);
    EXPECT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 0);
    ASSERT_GE(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, Text(5010));
    EXPECT_EQ(ui.boxes[0].style, k7t::mb::YesNo | k7t::mb::IconExclamation);
    EXPECT_EQ(radio->GetMemory(), ImageBytes());
    EXPECT_EQ(radio->GetMemory()[0xFFF], static_cast<std::uint8_t>(0xFFF ^ 0x33));
}

TEST_F(CloneCommandsTest, DeclinedQuestionsBeforeAWrite)
{
    Assemble();
    Manager().GetModelManager()->SetMakerReserve(true);
    // Caution answered No: 77 at once, without signal or message.
    ui.QueueAnswer(k7t::answer::No);
    EXPECT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 77);
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_TRUE(ui.beeps.empty());
    EXPECT_TRUE(ui.statusTexts.empty());

    // Write question cancelled: 1, nothing sent.
    ui = FakeUi();
    ui.QueueAnswer(k7t::answer::Yes);
    ui.QueueAnswer(k7t::answer::Cancel);
    EXPECT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 1);
    EXPECT_TRUE(ui.beeps.empty());
    EXPECT_TRUE(ui.statusTexts.empty());
    // Nothing was put on the line.
    EXPECT_EQ(radio->BytesOnLine(), 0u);
}

// A transceiver's destination decides which channels it may use where it is used: data
// of another destination is never written without a question, and No sends nothing.
TEST_F(CloneCommandsTest, AWriteToATransceiverOfAnotherDestinationAsksFirst)
{
    k7t::emu::TransceiverConfig uk;
    uk.destination = 1;
    Assemble(uk);
    const Memory before = radio->GetMemory();
    // Ok to the write question, then No to the destination question that follows.
    ui.QueueAnswer(k7t::answer::Ok);
    ui.QueueAnswer(k7t::answer::No);
    EXPECT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 1);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].style, k7t::mb::YesNo | k7t::mb::IconExclamation);
    EXPECT_NE(ui.boxes[1].text.find("reports the destination UK, the file is USA data"), std::string::npos)
        << ui.boxes[1].text;
    EXPECT_NE(ui.boxes[1].text.find("the transceiver becomes USA"), std::string::npos) << ui.boxes[1].text;
    // As a cancelled write: the status text alone, no signal, no box after it, nothing
    // read, kept or sent.
    EXPECT_EQ(ui.statusTexts, std::vector<std::string>{Text(5031)});
    EXPECT_TRUE(ui.beeps.empty());
    const auto requests = radio->Requests();
    // 0xE3 and 0xE2 are the write and read requests, as the named constants below have them:
    // neither was sent.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), 0xE3), 0);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), 0xE2), 0);
    EXPECT_EQ(radio->GetMemory(), before);
    EXPECT_TRUE(Backups().empty());

    // Yes writes it: the transceiver now holds USA data.
    ui = FakeUi();
    ui.QueueAnswer(k7t::answer::Ok);
    ui.QueueAnswer(k7t::answer::Yes);
    EXPECT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 0);
    // The transceiver's variant byte now holds 0, the variant of the fixture's data.
    EXPECT_EQ(radio->GetMemory()[CK7TRadioDataManager::kVariantAddress], 0);

    // A destination without a label is compared by its number.
    k7t::emu::TransceiverConfig unnamed;
    unnamed.destination = 9;
    Assemble(unnamed);
    ui.QueueAnswer(k7t::answer::Ok);
    EXPECT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 1);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_NE(ui.boxes[1].text.find("reports the destination 9, the file is USA data"), std::string::npos)
        << ui.boxes[1].text;
}

// Flags 0x07 give three notices below the comment, in a fixed order; destination 2 shows as
// FRANCE.
TEST_F(CloneCommandsTest, InformationListsTheDetectionFlagsInOrder)
{
    k7t::emu::TransceiverConfig config;
    config.destination = 2;
    config.flags = 0x07;
    config.comment = "PORT OF CALAIS";
    Assemble(config);

    EXPECT_EQ(k7t::ResultCode(rs->ShowTransceiverInformation()), 0);
    EXPECT_EQ(ui.infoShown, 1);
    EXPECT_EQ(ui.infoModel, "FRANCE");
    // The comment is padded to 16 characters before the notices: the 14 of PORT OF CALAIS take two
    // blanks.
    EXPECT_EQ(ui.infoComment,
              "PORT OF CALAIS  \n"
              "\n  ! ! !  It has been WET  ! ! !"
              "\n  ! ! !  It has been supplied over volt  ! ! !"
              "\n ( Option unit SX-41 #02 or \n               SX-507 included. )");
    // Information gives the success beeps but no status text and no box.
    EXPECT_TRUE(ui.statusTexts.empty());
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(ui.beeps, kSuccessBeeps);
    // Detections are asked by name after the exchange; DETDRY is reported false.
    EXPECT_TRUE(rs->IsDetected("DETWET"));
    EXPECT_FALSE(rs->IsDetected("DETDRY"));
}

// Flags 0x02 alone give only the WET notice, and the unlabelled destination 9 shows an empty
// model.
TEST_F(CloneCommandsTest, InformationWithoutFlags)
{
    k7t::emu::TransceiverConfig config;
    config.flags = 0x02;
    config.destination = 9;  // no label
    Assemble(config);
    EXPECT_EQ(k7t::ResultCode(rs->ShowTransceiverInformation()), 0);
    EXPECT_EQ(ui.infoModel, "");
    // The simulator's own comment, 15 characters, takes one blank to reach 16.
    EXPECT_EQ(ui.infoComment, "OZ-K7T EMULATOR \n\n  ! ! !  It has been WET  ! ! !");
}

// Each command against a transceiver it must refuse or cannot reach.
enum class Command { Read, Write, Information };

// One row per command: the name for the test, the result it must return, and the resource numbers
// of the status text and of the box text.
struct FailureCase {
    const char* name;
    Command command;
    int result;
    int statusId;
    int boxId;
};

class CloneFailureTest : public CloneCommandsTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    int RunCommand(Command command)
    {
        // Queued for every command, though only the write asks it; the other commands leave it
        // unused.
        ui.QueueAnswer(k7t::answer::Ok);  // the write question
        switch (command) {
        case Command::Read:
            return k7t::ResultCode(rs->ReadFromTransceiver());
        case Command::Write:
            return k7t::ResultCode(rs->WriteToTransceiver());
        case Command::Information:
            return k7t::ResultCode(rs->ShowTransceiverInformation());
        }
        // Reached by no enumerator; it gives the function a return on every path.
        return -1;
    }

    // The checks shared by every failure: the failure beeps and pauses, the report as last status
    // text and box, a warning style, the transceiver's memory untouched, no information shown and
    // no view refreshed.
    void ExpectFailure(const FailureCase& c, const Memory& imageBefore, const Memory& radioBefore)
    {
        EXPECT_EQ(ui.beeps, kFailureBeeps);
        EXPECT_EQ(ui.sleeps, (std::vector<int>{100, 100, 100, 500}));
        // The report is the last status text (the exchange shows its own before it).
        ASSERT_FALSE(ui.statusTexts.empty());
        EXPECT_EQ(ui.statusTexts.back(), Text(c.statusId));
        ASSERT_FALSE(ui.boxes.empty());
        EXPECT_EQ(ui.boxes.back().text, Text(c.boxId));
        EXPECT_EQ(ui.boxes.back().style, kWarn);
        EXPECT_EQ(radio->GetMemory(), radioBefore);
        // A write prepares the document's image before sending, so the image is compared as it was
        // only for a read.
        if (c.command == Command::Read) {
            EXPECT_EQ(ImageBytes(), imageBefore);
        }
        EXPECT_EQ(ui.infoShown, 0);
        EXPECT_EQ(document.viewUpdates, 0);
    }
};

class WrongTransceiverTest : public CloneFailureTest {};

// Two transceivers, each different from the other in one field: the model code by one, or the
// revision.
TEST_P(WrongTransceiverTest, OtherModelCodeOrRevisionIsRefused)
{
    const FailureCase c = GetParam();
    for (auto [model, revision] : {std::pair<int, int>{0x2321, 1}, {0x2320, 2}}) {
        // Tags any failure with the pair, as model * 10 + revision.
        SCOPED_TRACE(model * 10 + revision);
        k7t::emu::TransceiverConfig config;
        config.modelCode = static_cast<std::uint16_t>(model);
        config.revision = static_cast<std::uint16_t>(revision);
        Assemble(config);
        const Memory image = ImageBytes();
        const Memory memory = radio->GetMemory();
        EXPECT_EQ(RunCommand(c.command), 85);
        ExpectFailure(c, image, memory);
    }
}

// Refusal gives 85 and the same status and box texts for all three commands.
INSTANTIATE_TEST_SUITE_P(Commands, WrongTransceiverTest,
                         ::testing::Values(FailureCase{"Read", Command::Read, 85, 5029, 5030},
                                           FailureCase{"Write", Command::Write, 85, 5029, 5030},
                                           FailureCase{"Information", Command::Information, 85, 5029, 5030}),
                         [](const auto& info) { return std::string(info.param.name); });

class NoPortTest : public CloneFailureTest {};

TEST_P(NoPortTest, PortThatCannotBeOpened)
{
    const FailureCase c = GetParam();
    Assemble();
    // A device set directly on the commands overrides the one the profile gives for the port.
    rs->SetDevicePath("/dev/k7t-no-such-device");
    const Memory image = ImageBytes();
    const Memory memory = radio->GetMemory();
    // 91 from every command when the port cannot be opened.
    EXPECT_EQ(RunCommand(c.command), 91);
    ExpectFailure(c, image, memory);
}

// The user hears the outcome before reading it: signal, then status text, then the box.
TEST_P(NoPortTest, SignalComesBeforeTheReport)
{
    const FailureCase c = GetParam();
    Assemble();
    rs->SetDevicePath("/dev/k7t-no-such-device");
    ASSERT_EQ(RunCommand(c.command), 91);
    const auto& calls = ui.calls;
    // The last Beep( call searched from the end, the report's status text from the start; the last
    // beep's forward index, rend - it - 1, must be below the report's.
    const auto lastBeep =
        std::find_if(calls.rbegin(), calls.rend(), [](const std::string& call) { return call.rfind("Beep(", 0) == 0; });
    ASSERT_NE(lastBeep, calls.rend());
    const auto report = std::find(calls.begin(), calls.end(), "SetStatusText(" + Text(c.statusId) + ")");
    ASSERT_NE(report, calls.end());
    EXPECT_LT(calls.rend() - lastBeep - 1, report - calls.begin());
    // The box comes last of all UI calls.
    EXPECT_EQ(calls.back(), "MessageBox");
}

// Under the port failure box, the system's side: which device, from which COM number, and why.
TEST_P(NoPortTest, TheBoxCarriesTheDiagnosisOfTheDeviceTried)
{
    const FailureCase c = GetParam();
    Assemble();
    rs->SetDevicePath("/dev/k7t-no-such-device");
    ASSERT_EQ(RunCommand(c.command), 91);
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.back().text, Text(c.boxId));
    ASSERT_FALSE(ui.boxes.back().details.empty());
    // The first detail names the device tried and gives the system's reason, here the text of
    // ENOENT.
    EXPECT_EQ(ui.boxes.back().details[0], "device /dev/k7t-no-such-device: No such file or directory");

    // The same device reached through the port number names the port.
    Assemble();
    profile.WriteString("CommPort", "Device3", "/dev/k7t-no-such-device");
    ASSERT_EQ(RunCommand(c.command), 91);
    ASSERT_FALSE(ui.boxes.empty());
    ASSERT_FALSE(ui.boxes.back().details.empty());
    EXPECT_EQ(ui.boxes.back().details[0], "device /dev/k7t-no-such-device (COM3): No such file or directory");
}

INSTANTIATE_TEST_SUITE_P(Commands, NoPortTest,
                         ::testing::Values(FailureCase{"Read", Command::Read, 91, 5032, 5035},
                                           FailureCase{"Write", Command::Write, 91, 5032, 5035},
                                           FailureCase{"Information", Command::Information, 91, 5032, 5035}),
                         [](const auto& info) { return std::string(info.param.name); });

class SilentTransceiverTest : public CloneFailureTest {
protected:
    // Each test of this group gets its own rushing clock, so the silent line times out at once.
    RushingClock clock;
};

TEST_P(SilentTransceiverTest, TransceiverThatNeverAnswers)
{
    const FailureCase c = GetParam();
    k7t::emu::TransceiverConfig config;
    config.faults.silent = true;
    Assemble(config, false, &clock);
    const Memory image = ImageBytes();
    const Memory memory = radio->GetMemory();
    // 77 for every command; the status texts differ by command, 5027, 5028 and 5029, while the box
    // is 5061 for all.
    EXPECT_EQ(RunCommand(c.command), 77);
    ExpectFailure(c, image, memory);
}

INSTANTIATE_TEST_SUITE_P(Commands, SilentTransceiverTest,
                         ::testing::Values(FailureCase{"Read", Command::Read, 77, 5027, 5061},
                                           FailureCase{"Write", Command::Write, 77, 5028, 5061},
                                           FailureCase{"Information", Command::Information, 77, 5029, 5061}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloneCommandsTest, CablePulledHalfwayThroughARead)
{
    k7t::emu::TransceiverConfig config;
    config.destination = 3;
    // The simulator hangs up at frame 100, partway through the 256 data frames of a read.
    config.faults.hangUpAtFrame = 100;
    Assemble(config);
    const Memory before = ImageBytes();
    EXPECT_EQ(k7t::ResultCode(rs->ReadFromTransceiver()), 77);
    EXPECT_EQ(ui.statusTexts.back(), Text(5027));
    EXPECT_EQ(ui.boxes.back().text, Text(5061));
    // The lines that did arrive never reach the image.
    EXPECT_EQ(ImageBytes(), before);
    // The variant stays the fixture's 0 instead of the transceiver's 3.
    EXPECT_EQ(Manager().GetModelManager()->GetVariant(), 0);
}

TEST_F(CloneCommandsTest, ReceivedDataThatTheReaderRejectsIsAFailedRead)
{
    k7t::emu::TransceiverConfig holland;
    holland.destination = 3;
    // Whole data arrives from a HOLLAND transceiver, but the rejecting reader refuses it.
    Assemble(holland, true);
    const Memory before = ImageBytes();

    EXPECT_EQ(k7t::ResultCode(rs->ReadFromTransceiver()), 77);
    ASSERT_FALSE(ui.statusTexts.empty());
    EXPECT_EQ(ui.statusTexts.back(), Text(5027));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, Text(5061));
    EXPECT_EQ(ui.beeps, kFailureBeeps);
    EXPECT_EQ(ImageBytes(), before);
    // The variant stays 0 and the views are not refreshed: a refused read changes nothing in the
    // document.
    EXPECT_EQ(Manager().GetModelManager()->GetVariant(), 0);
    EXPECT_EQ(document.viewUpdates, 0);
}

TEST_F(CloneCommandsTest, StagingFileThatCannotBeWrittenSendsNothing)
{
    Assemble();
    // After a read the staging file holds the transceiver's whole memory.
    ASSERT_EQ(k7t::ResultCode(rs->ReadFromTransceiver()), 0);
    Node({"CHCOMMENT", "CH5"})->SetText("HARBOUR");
    const Memory before = radio->GetMemory();

    ui = FakeUi();
    ui.QueueAnswer(k7t::answer::Ok);
    // The next staging file creation fails with ENOSPC.
    k7t::AtomicFile::InjectFault(k7t::AtomicFile::Stage::Create, ENOSPC);
    const int result = k7t::ResultCode(rs->WriteToTransceiver());
    // Cleared at once, so no later file of this test is hit.
    k7t::AtomicFile::ClearFaults();

    // 77 with the write's status text, and nothing reaches the transceiver.
    EXPECT_EQ(result, 77);
    ASSERT_FALSE(ui.statusTexts.empty());
    EXPECT_EQ(ui.statusTexts.back(), Text(5028));
    // The box's fixed text, then what really failed: the staging file and the reason.
    EXPECT_EQ(ui.boxes.back().text,
              Text(5061) + "\n\nCannot write \"" + rs->GetStagingPath() + "\": " + std::strerror(ENOSPC));
    EXPECT_EQ(ui.beeps, kFailureBeeps);
    EXPECT_EQ(radio->GetMemory(), before);
}

TEST_F(CloneCommandsTest, FullTemporaryDirectoryDuringReadNamesTheStagingFile)
{
    Assemble();
    const Memory before = ImageBytes();
    // A file size limit stands for a full disk: the staging file takes the first few
    // lines and then no more.
    rlimit old{};
    // The old limit and handler are kept; SIGXFSZ is ignored so the oversized write fails with
    // EFBIG instead of ending the process.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    void (*oldHandler)(int) = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // 1024 bytes, a few lines of the staging file.
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Limit and handler are restored straight after the command, before any assertion could return
    // early and leave them in place.
    const int result = k7t::ResultCode(rs->ReadFromTransceiver());
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, 77);
    EXPECT_EQ(ui.statusTexts.back(), Text(5027));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text,
              Text(5061) + "\n\nCannot write \"" + rs->GetStagingPath() + "\": " + std::strerror(EFBIG));
    EXPECT_EQ(ImageBytes(), before);
}

TEST_F(CloneCommandsTest, MissingTemporaryDirectorySaysSo)
{
    Assemble();
    // TMPDIR is saved and afterwards restored, or unset if it was unset, before any assertion
    // runs.
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    ::setenv("TMPDIR", "/nonexistent-dir-for-test", 1);
    const int result = k7t::ResultCode(rs->ReadFromTransceiver());
    if (old)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");

    EXPECT_EQ(result, 77);
    ASSERT_EQ(ui.boxes.size(), 1u);
    // The box adds the directory tried and the reason ENOENT to the fixed text.
    EXPECT_EQ(ui.boxes[0].text,
              Text(5061) + "\n\nCannot create a temporary file in /nonexistent-dir-for-test: " + std::strerror(ENOENT));
}

TEST_F(CloneCommandsTest, PortNumberPersistsAndStagingFileGoesWithTheManager)
{
    Assemble();
    // Only an exchange that carries memory needs a staging file.
    EXPECT_EQ(rs->GetStagingPath(), "");
    ASSERT_EQ(k7t::ResultCode(rs->ShowTransceiverInformation()), 0);
    EXPECT_EQ(rs->GetStagingPath(), "");
    ASSERT_EQ(k7t::ResultCode(rs->ReadFromTransceiver()), 0);
    const std::string staging = rs->GetStagingPath();
    ASSERT_FALSE(staging.empty());
    // The staging file's name begins with cl.
    EXPECT_EQ(staging.substr(staging.rfind('/') + 1, 2), "cl");
    EXPECT_EQ(rs->GetDevicePath(), radio->DevicePath());
    // With no Device2 in the profile, port 2 gives /dev/ttyUSB1; a device set afterwards takes its
    // place.
    rs->SetPortNumber(2);
    EXPECT_EQ(rs->GetDevicePath(), "/dev/ttyUSB1");
    rs->SetDevicePath("/dev/ttyS7");
    EXPECT_EQ(rs->GetDevicePath(), "/dev/ttyS7");

    // Replacing the commands with null destroys them: the port number reaches the profile and the
    // staging file is removed.
    Manager().SetCloneRsIoManager(nullptr);
    EXPECT_EQ(profile.GetInt("CommPort", "PortNumber", 0), 2);
    EXPECT_FALSE(std::filesystem::exists(staging));
}

// ---------------------------------------------------------------------------------
// Backups around the exchanges

constexpr std::uint8_t kInformation = 0xE0, kRead = 0xE2, kWrite = 0xE3;

TEST_F(CloneCommandsTest, ReadKeepsExactlyOneBackupOfTheReceivedImage)
{
    k7t::emu::TransceiverConfig holland;
    holland.destination = 3;
    Assemble(holland);
    ASSERT_EQ(k7t::ResultCode(rs->ReadFromTransceiver()), 0);
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].event, "read");
    EXPECT_EQ(backups[0].destination, "HOLLAND");
    EXPECT_EQ(backups[0].comment, "OZ-K7T EMULATOR");
    const std::string name = backups[0].path.substr(backups[0].path.rfind('/') + 1);
    // The name is a timestamp with dashes in its time, the destination and the event, ending in
    // .zcf.
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d_HOLLAND_read\.zcf)"))) << name;
    struct stat st {};
    ASSERT_EQ(::stat(backups[0].path.c_str(), &st), 0);
    // Owner read and write only, 0600.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(BackupBytes(backups[0].path), radio->GetMemory());
    // The command reports the backup it kept.
    EXPECT_EQ(rs->GetLastBackups(), std::vector<std::string>{backups[0].path});

    // A second read in the same second keeps both.
    ASSERT_EQ(k7t::ResultCode(rs->ReadFromTransceiver()), 0);
    EXPECT_EQ(Backups().size(), 2u);
}

TEST_F(CloneCommandsTest, WriteKeepsTheImageItSends)
{
    Assemble();
    Node({"CHCOMMENT", "CH5"})->SetText("HARBOUR");
    ui.QueueAnswer(k7t::answer::Ok);
    ASSERT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 0);
    // Only the information and write requests: a normal write does not read first.
    EXPECT_EQ(radio->Requests(), (std::vector<std::uint8_t>{kInformation, kWrite}));
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].event, "before-write");
    std::size_t lines = 0;
    const Memory kept = BackupBytes(backups[0].path, &lines);
    // What was sent (0x000-0xEFF), then the rest of the document's image, so that the
    // backup is a whole image.
    EXPECT_EQ(lines, 256u);
    const Memory sent = radio->GetMemory();
    EXPECT_TRUE(std::equal(kept.begin(), kept.begin() + 0xF00, sent.begin()));
    const Memory image = ImageBytes();
    EXPECT_TRUE(std::equal(kept.begin() + 0xF00, kept.end(), image.begin() + 0xF00));
    std::ifstream in(backups[0].path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A comment line marks the part not sent; the first data line after it begins 0F0010.
    EXPECT_NE(text.find("\n#not sent: the rest of the document's image\r\n0F0010"), std::string::npos);
}

TEST_F(CloneCommandsTest, MakerReserveWriteReadsAndKeepsTheTransceiverFirst)
{
    Assemble();
    const Memory radioBefore = radio->GetMemory();
    Manager().GetModelManager()->SetMakerReserve(true);
    ui.QueueAnswer(k7t::answer::Yes);
    ui.QueueAnswer(k7t::answer::Ok);
    ASSERT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 0) << (ui.boxes.empty() ? "" : ui.boxes.back().text);
    // In maker-reserve mode a read precedes the write, and what was read is kept.
    EXPECT_EQ(radio->Requests(), (std::vector<std::uint8_t>{kInformation, kRead, kWrite}));
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 2u);
    // Newest first.
    EXPECT_EQ(backups[1].event, "read-before-write");
    EXPECT_EQ(backups[0].event, "before-write");
    std::size_t lines = 0;
    // The read-before-write backup holds the memory as it was before the write, the newer one what
    // the write left.
    EXPECT_EQ(BackupBytes(backups[1].path, &lines), radioBefore);
    EXPECT_EQ(lines, 256u);
    EXPECT_EQ(BackupBytes(backups[0].path, &lines), radio->GetMemory());
    EXPECT_EQ(lines, 256u);
}

TEST_F(CloneCommandsTest, ATransceiverSilentDuringTheFirstReadGetsNothing)
{
    k7t::emu::TransceiverConfig config;
    // The simulator ignores read requests, so the read that precedes a maker-reserve write times
    // out on the rushing clock.
    config.faults.ignoresRead = true;
    RushingClock rushing;
    Assemble(config, false, &rushing);
    const Memory radioBefore = radio->GetMemory();
    Manager().GetModelManager()->SetMakerReserve(true);
    ui.QueueAnswer(k7t::answer::Yes);
    ui.QueueAnswer(k7t::answer::Ok);
    // 77 with no write request: the transceiver keeps its memory and no backup is left.
    EXPECT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 77);
    EXPECT_EQ(radio->Requests(), (std::vector<std::uint8_t>{kInformation, kRead}));
    EXPECT_EQ(radio->GetMemory(), radioBefore);
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_NE(ui.boxes.back().text.find(k7t::kReadBeforeWriteFailed), std::string::npos) << ui.boxes.back().text;
    EXPECT_EQ(ui.statusTexts.back(), Text(5028));
    EXPECT_TRUE(Backups().empty());
}

TEST_F(CloneCommandsTest, ReadingFirstIsAnOptionForANormalWrite)
{
    // Set before Assemble, so the commands take it from the profile when built.
    profile.WriteInt("Settings", "BackupBeforeWrite", 1);
    Assemble();
    EXPECT_TRUE(rs->GetBackupBeforeWrite());
    ui.QueueAnswer(k7t::answer::Ok);
    ASSERT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 0);
    // The normal write now reads first, and keeps two backups.
    EXPECT_EQ(radio->Requests(), (std::vector<std::uint8_t>{kInformation, kRead, kWrite}));
    EXPECT_EQ(Backups().size(), 2u);

    // Switched off again, and a fresh Assemble picks that up.
    profile.WriteInt("Settings", "BackupBeforeWrite", 0);
    Assemble();
    EXPECT_FALSE(rs->GetBackupBeforeWrite());
}

TEST_F(CloneCommandsTest, AFullBackupDiskStopsAWriteButNotARead)
{
    Assemble();
    const Memory radioBefore = radio->GetMemory();
    // Every write under the backup directory now fails with ENOSPC; other files are unaffected.
    k7t::AtomicFile::InjectFault(k7t::AtomicFile::Stage::Write, ENOSPC, BackupDirectory());

    ui.QueueAnswer(k7t::answer::Ok);
    // 73 after the information request alone: the write stops before sending because no backup
    // could be kept.
    EXPECT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 73);
    EXPECT_EQ(radio->Requests(), (std::vector<std::uint8_t>{kInformation}));
    EXPECT_EQ(radio->GetMemory(), radioBefore);
    // The cause first and alone: the cable is not to blame.
    EXPECT_EQ(ui.statusTexts.back(), " Err: No backup could be kept.");
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(ui.boxes.back().text.rfind("No backup could be kept, so nothing was sent:\nCannot write \"", 0), 0u)
        << ui.boxes.back().text;
    EXPECT_NE(ui.boxes.back().text.find(std::strerror(ENOSPC)), std::string::npos) << ui.boxes.back().text;
    EXPECT_EQ(ui.boxes.back().text.find(Text(5061)), std::string::npos) << ui.boxes.back().text;
    EXPECT_EQ(ui.beeps, kFailureBeeps);

    // The fault is still in place: the read succeeds anyway, and its lost backup only adds a
    // warning box.
    ui = FakeUi();
    EXPECT_EQ(k7t::ResultCode(rs->ReadFromTransceiver()), 0);
    EXPECT_EQ(ImageBytes(), radio->GetMemory());
    EXPECT_EQ(ui.statusTexts.back(), " Cloning completed.");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find("could not be kept as a backup"), std::string::npos);
    EXPECT_EQ(ui.boxes[0].style, kWarn);
    EXPECT_TRUE(Backups().empty());
}

// The read-back's own failures leave the write standing, unverified, and say why: its
// staging file cannot be made, or the reader refuses what came back.
TEST_F(CloneCommandsTest, AReadBackThatFailsOnOurSideNamesTheCause)
{
    profile.WriteInt("Settings", "VerifyAfterWrite", 1);
    // The write's staging file exists after a read; the read-back's cannot be made.
    Assemble();
    ASSERT_EQ(k7t::ResultCode(rs->ReadFromTransceiver()), 0);
    Node({"CHCOMMENT", "CH5"})->SetText("HARBOUR");
    // TMPDIR is saved and restored, or unset, before the assertions.
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    ::setenv("TMPDIR", "/nonexistent-dir-for-test", 1);
    ui = FakeUi();
    ui.QueueAnswer(k7t::answer::Ok);
    const int result = k7t::ResultCode(rs->WriteToTransceiver());
    if (old)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    // The write stands with result 0; its verify failed, and the box names the directory it tried.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(rs->GetLastVerify().outcome, CCloneRsIoManager::Verify::Failed);
    EXPECT_EQ(ui.statusTexts.back(), k7t::kNotVerifiedStatus);
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_NE(ui.boxes.back().text.find("could not be verified"), std::string::npos) << ui.boxes.back().text;
    EXPECT_NE(ui.boxes.back().text.find("/nonexistent-dir-for-test"), std::string::npos) << ui.boxes.back().text;
    // Comment 5, at 0x500 + 50, holds HARBOUR despite the failed verify.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&radio->GetMemory()[0x500 + 50]), 7), "HARBOUR");

    // A reader that refuses what the transceiver sends back.
    Assemble({}, true);
    ui.QueueAnswer(k7t::answer::Ok);
    EXPECT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 0);
    EXPECT_EQ(rs->GetLastVerify().outcome, CCloneRsIoManager::Verify::Failed);
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_NE(ui.boxes.back().text.find("The data read back was refused: NOT_ENOUGH_DATA"), std::string::npos)
        << ui.boxes.back().text;
}

// A box lists the first 20 places that differ and counts the rest; the backup holds
// them all.
TEST_F(CloneCommandsTest, ADifferingReadBackListsTwentyPlacesAndCountsTheRest)
{
    profile.WriteInt("Settings", "VerifyAfterWrite", 1);
    k7t::emu::TransceiverConfig config;
    // The simulator changes byte 0x500 + 52 after the write, so the read-back differs and the
    // write returns 79.
    config.faults.changeAfterWrite = 0x500 + 52;
    // Set before Assemble, so the commands list 24 places more than the model's own.
    manyDifferences = true;
    Assemble(config);
    ui.QueueAnswer(k7t::answer::Ok);
    EXPECT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 79);
    const std::size_t places = rs->GetLastVerify().differences.size();
    ASSERT_GT(places, 20u);
    const std::string& box = ui.boxes.back().text;
    const auto& differences = rs->GetLastVerify().differences;
    // The twentieth place, index 19, is listed and the twenty-first is not; the rest are counted
    // as places - 20 more.
    EXPECT_NE(box.find(" " + k7t::FormatDifference(differences[19]) + "\n"), std::string::npos) << box;
    EXPECT_EQ(box.find(k7t::FormatDifference(differences[20])), std::string::npos) << box;
    EXPECT_NE(box.find(" ... and " + std::to_string(places - 20) + " more\n"), std::string::npos) << box;
    // The box names the backup of what was read back.
    EXPECT_NE(box.find(rs->GetLastVerify().backup), std::string::npos) << box;
}

// Writes with their read-back, over the simulated transceiver's faults.
struct VerifyCase {
    const char* name;
    int changeAfterWrite = -1;  // the address the transceiver changes after the write
    bool ignoresRead = false;   // silent during the read-back
    bool cancel = false;        // Cancel in the read-back's progress window
    // The result code the write must return.
    int result = 0;
    CCloneRsIoManager::Verify outcome = CCloneRsIoManager::Verify::Verified;
    std::string status;
    std::string boxStart;  // the box begins so
    // Whether the read-back is kept as an after-write-verify backup.
    bool keepsReadBack = false;
    std::string traceVerify;  // the trace's line on the read-back, after the exchanges
};

class VerifyTest : public CloneCommandsTest, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(VerifyTest, WriteIsReadBackAndCompared)
{
    const VerifyCase& c = GetParam();
    profile.WriteInt("Settings", "VerifyAfterWrite", 1);
    k7t::emu::TransceiverConfig config;
    config.faults.changeAfterWrite = c.changeAfterWrite;
    config.faults.ignoresRead = c.ignoresRead;
    Assemble(config);
    ASSERT_TRUE(rs->GetVerifyAfterWrite());
    if (c.cancel)
        ui.CancelAtPercent(20, 2);  // the write's window is the first
    Node({"CHCOMMENT", "CH5"})->SetText("HARBOUR");
    ui.QueueAnswer(k7t::answer::Ok);
    // The label given here heads the trace.
    rs->EnableTrace("pr-k7t 9.9");

    EXPECT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), c.result);
    // The trace holds the read-back and ends with what the command came to, which the
    // exchanges' own results do not tell.
    const std::string trace = rs->GetTrace()->Text();
    EXPECT_NE(trace.find("\n# the read-back that verifies the write:\n# read exchange, "), std::string::npos) << trace;
    // With 79 the listed differences follow the verify line, so only the result line is compared
    // exactly; otherwise the verify line and the result line end the trace.
    const std::string end = "\n# " + c.traceVerify + "\n# the write command's result: " + std::to_string(c.result) +
                            (c.result == 79 ? ", the write did not take\n" : "\n");
    if (c.result == 79) {
        EXPECT_NE(trace.find("\n# " + c.traceVerify + "\n#   INT/USA/CAN 02A  COMMENT: HARBOUR -> "), std::string::npos)
            << trace;
        const std::string last = "\n# the write command's result: 79, the write did not take\n";
        EXPECT_EQ(trace.substr(trace.size() - std::min(trace.size(), last.size())), last) << trace;
    } else {
        EXPECT_EQ(trace.substr(trace.size() - std::min(trace.size(), end.size())), end) << trace;
    }
    EXPECT_EQ(rs->GetLastVerify().outcome, c.outcome);
    // Information, write, then the read-back's read request, in that order.
    EXPECT_EQ(radio->Requests(), (std::vector<std::uint8_t>{kInformation, kWrite, kRead}));
    // The read-back shows its own progress window.
    EXPECT_EQ(ui.progressWindows, 2);
    ASSERT_FALSE(ui.statusTexts.empty());
    EXPECT_EQ(ui.statusTexts.back(), c.status);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].text.substr(0, c.boxStart.size()), c.boxStart) << ui.boxes[1].text;
    EXPECT_EQ(ui.beeps, c.result == 0 ? kSuccessBeeps : kFailureBeeps);

    // The write stands in every case: the transceiver holds what was sent, but for the
    // byte it changed.
    Memory sent = ImageBytes();
    // The simulator's change is expected as a flip of every bit of the chosen byte.
    if (c.changeAfterWrite >= 0)
        sent[static_cast<std::size_t>(c.changeAfterWrite)] ^= 0xFF;
    const Memory held = radio->GetMemory();
    // Only 0x000 to 0xEFF is compared, so a change at 0xF10 stays out of it.
    EXPECT_TRUE(std::equal(held.begin(), held.begin() + 0xF00, sent.begin()));

    const auto backups = Backups();
    // Newest first: the kept read-back comes first, the before-write backup last.
    ASSERT_EQ(backups.size(), c.keepsReadBack ? 2u : 1u);
    EXPECT_EQ(backups.back().event, "before-write");
    if (c.keepsReadBack) {
        EXPECT_EQ(backups[0].event, "after-write-verify");
        EXPECT_EQ(BackupBytes(backups[0].path), held);
        EXPECT_EQ(rs->GetLastVerify().backup, backups[0].path);
        EXPECT_NE(ui.boxes[1].text.find(backups[0].path), std::string::npos);
        EXPECT_EQ(ui.boxes[1].style, kWarn);
    }
}

// The success box, then the verified line.
const std::string kVerifiedBox = Text(5034) + "\n " + k7t::kVerified + "\n";
const std::string kVerifiedStatus = " Cloning completed. " + std::string(k7t::kVerified);
// Both unverified cases share this opening of the box.
const std::string kNotVerifiedBox = Text(5034) + "\nThe write itself succeeded";
const std::string kTraceVerified = "verify: the transceiver holds what was written";

INSTANTIATE_TEST_SUITE_P(
    Faults, VerifyTest,
    ::testing::Values(VerifyCase{"Success", -1, false, false, 0, CCloneRsIoManager::Verify::Verified, kVerifiedStatus,
                                 kVerifiedBox, false, kTraceVerified},
                      VerifyCase{"ChangedByte", 0x500 + 52, false, false, 79, CCloneRsIoManager::Verify::Differs,
                                 k7t::kVerifyDiffersStatus, " The write did not take", true,
                                 "verify: the transceiver holds something else at 2 places (written -> read back):"},
                      // The memory channel the transceiver is on is its own to change.
                      VerifyCase{"ChangedMemoryChannel", 0x3BD, false, false, 0, CCloneRsIoManager::Verify::Verified,
                                 kVerifiedStatus, kVerifiedBox, false, kTraceVerified},
                      // A normal write does not send the transceiver's own area.
                      VerifyCase{"ChangedOutsideTheWrite", 0xF10, false, false, 0, CCloneRsIoManager::Verify::Verified,
                                 kVerifiedStatus, kVerifiedBox, false, kTraceVerified},
                      VerifyCase{"SilentReadBack", -1, true, false, 0, CCloneRsIoManager::Verify::Failed,
                                 k7t::kNotVerifiedStatus, kNotVerifiedBox, false,
                                 "verify: the read-back failed, the write stands unverified"},
                      VerifyCase{"CancelledReadBack", -1, false, true, 0, CCloneRsIoManager::Verify::Cancelled,
                                 k7t::kNotVerifiedStatus, kNotVerifiedBox, false,
                                 "verify: the read-back was cancelled, the write stands unverified"}),
    [](const ::testing::TestParamInfo<VerifyCase>& info) { return std::string(info.param.name); });

// In maker-reserve mode the write sends, and the read-back compares, the whole memory.
TEST_F(CloneCommandsTest, VerifyOfAMakerReserveWriteCoversTheWholeMemory)
{
    profile.WriteInt("Settings", "VerifyAfterWrite", 1);
    k7t::emu::TransceiverConfig config;
    // 0xF10 lies outside a normal write; in maker-reserve mode it is the one place that differs,
    // named by its address.
    config.faults.changeAfterWrite = 0xF10;
    Assemble(config);
    Manager().GetModelManager()->SetMakerReserve(true);
    ui.QueueAnswer(k7t::answer::Yes);
    ui.QueueAnswer(k7t::answer::Ok);
    ASSERT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 79);
    ASSERT_EQ(rs->GetLastVerify().differences.size(), 1u);
    EXPECT_EQ(rs->GetLastVerify().differences[0].place, "0x0F10");
}

// A difference is named as the compare workflow names it: by channel and setting, and
// by byte where no node shows it.
TEST_F(CloneCommandsTest, VerifyNamesTheDifferingPlaces)
{
    profile.WriteInt("Settings", "VerifyAfterWrite", 1);
    k7t::emu::TransceiverConfig config;
    config.faults.changeAfterWrite = 0x500 + 52;  // the third character of comment 5
    Assemble(config);
    Node({"CHCOMMENT", "CH5"})->SetText("HARBOUR");
    ui.QueueAnswer(k7t::answer::Ok);
    ASSERT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 79);
    const auto& differences = rs->GetLastVerify().differences;
    ASSERT_FALSE(differences.empty());
    std::string all;
    for (const auto& d : differences)
        all += k7t::FormatDifference(d) + "\n";
    // Some listed difference carries HARBOUR, the text written there.
    EXPECT_NE(all.find("HARBOUR"), std::string::npos) << all;
    EXPECT_NE(ui.boxes[1].text.find(k7t::FormatDifference(differences[0])), std::string::npos) << ui.boxes[1].text;
}

// A byte that no channel or setting holds is said to be one, in the box as in the trace:
// it is still a write that did not take.
TEST_F(CloneCommandsTest, VerifySaysWhatNoChannelOrSettingHolds)
{
    profile.WriteInt("Settings", "VerifyAfterWrite", 1);
    k7t::emu::TransceiverConfig config;
    // A byte that no channel or setting holds.
    config.faults.changeAfterWrite = 0x0307;
    Assemble(config);
    rs->EnableTrace("pr-k7t 9.9");
    ui.QueueAnswer(k7t::answer::Ok);
    ASSERT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 79);
    const auto& differences = rs->GetLastVerify().differences;
    ASSERT_EQ(differences.size(), 1u);
    const std::string line = k7t::FormatDifference(differences[0]);
    // The line begins with the address and the words saying that nothing holds it.
    EXPECT_EQ(line.rfind("0x0307  held by no channel or setting: ", 0), 0u) << line;
    EXPECT_NE(ui.boxes[1].text.find(line), std::string::npos) << ui.boxes[1].text;
    // The same line, indented, is the trace's last before the result line.
    EXPECT_NE(rs->GetTrace()->Text().find("\n#   " + line + "\n# the write command's result: 79"), std::string::npos);
}

// The read-back differs and its backup alone cannot be kept (the disk fills after the
// backup before the write): the box says that what the transceiver holds could not be
// kept, and why, never that it was; the write still did not take, and the backup from
// before it stands.
TEST_F(CloneCommandsTest, AReadBackThatCannotBeKeptIsNotReportedAsKept)
{
    profile.WriteInt("Settings", "VerifyAfterWrite", 1);
    k7t::emu::TransceiverConfig config;
    config.faults.changeAfterWrite = 0x500 + 52;
    Assemble(config);
    Node({"CHCOMMENT", "CH5"})->SetText("HARBOUR");
    ui.QueueAnswer(k7t::answer::Ok);
    // The read-back's progress window is the second one.
    ui.onProgressBegin = [this](int window) {
        if (window == 2)
            k7t::AtomicFile::InjectFault(k7t::AtomicFile::Stage::Write, ENOSPC, BackupDirectory());
    };
    const int result = k7t::ResultCode(rs->WriteToTransceiver());
    // Cleared before the assertions, so no later file is hit.
    k7t::AtomicFile::ClearFaults();

    EXPECT_EQ(result, 79);
    EXPECT_EQ(rs->GetLastVerify().outcome, CCloneRsIoManager::Verify::Differs);
    EXPECT_TRUE(rs->GetLastVerify().backup.empty());
    EXPECT_EQ(ui.statusTexts.back(), k7t::kVerifyDiffersStatus);
    ASSERT_EQ(ui.boxes.size(), 2u);
    const std::string& box = ui.boxes[1].text;
    EXPECT_EQ(box.rfind(" The write did not take", 0), 0u) << box;
    EXPECT_EQ(box.find("was kept as a backup"), std::string::npos) << box;
    EXPECT_NE(box.find("could not be kept as a backup:\n Cannot write \"" + BackupDirectory() + "/"), std::string::npos)
        << box;
    EXPECT_NE(box.find(std::strerror(ENOSPC)), std::string::npos) << box;
    EXPECT_NE(box.find(k7t::FormatDifference(rs->GetLastVerify().differences.at(0))), std::string::npos) << box;
    EXPECT_EQ(ui.beeps, kFailureBeeps);
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].event, "before-write");
    EXPECT_EQ(rs->GetLastBackups(), std::vector<std::string>{backups[0].path});
    // Nothing half-written is left among the backups.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(BackupDirectory()), std::filesystem::directory_iterator()),
        1);
}

TEST_F(CloneCommandsTest, BackupsNameTheDataAndTheTransceiverWhereTheyDiffer)
{
    Assemble();  // a USA transceiver
    // HOLLAND data for the fixture's USA transceiver, loaded after Assemble.
    Manager().GetModelManager()->SetVariant(3, false);
    Manager().LoadDefaultData();
    ui.QueueAnswer(k7t::answer::Ok);
    ui.QueueAnswer(k7t::answer::Yes);  // HOLLAND data for a USA transceiver all the same
    ASSERT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 0);
    const auto backups = Backups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].destination, "HOLLAND");
    EXPECT_EQ(backups[0].radioDestination, "USA");
    // When the destinations differ, the file name carries both.
    EXPECT_NE(backups[0].path.find("_HOLLAND-radio-USA_before-write.zcf"), std::string::npos) << backups[0].path;
    // A whole image: the file check finds nothing left out.
    CK7TCloneFileIoManager files;
    CK7TEepromDataManager image;
    ASSERT_EQ(files.ReadCloneFile(backups[0].path, image), k7t::FileResult::Ok);
    // The file covers every byte of the image.
    EXPECT_EQ(files.GetCoveredBytes(), image.GetSize());

    // Read back, the data is the HOLLAND data the transceiver now holds, while it still
    // reports USA itself; its own destination on data of its own is named once.
    ASSERT_EQ(k7t::ResultCode(rs->ReadFromTransceiver()), 0);
    auto after = Backups();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].event, "read");
    EXPECT_EQ(after[0].destination, "HOLLAND");
    EXPECT_EQ(after[0].radioDestination, "USA");
    Manager().GetModelManager()->SetVariant(0, false);
    Manager().LoadDefaultData();
    ui.QueueAnswer(k7t::answer::Ok);
    ASSERT_EQ(k7t::ResultCode(rs->WriteToTransceiver()), 0);
    after = Backups();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].destination, "USA");
    // USA data on a USA transceiver: the transceiver's destination agrees and is left empty.
    EXPECT_EQ(after[0].radioDestination, "");
}

// Every frame on the cable, one line each, with the events of the exchange, after a
// heading that tells a reader who never saw the program when, where and how to read it.
TEST_F(CloneCommandsTest, TraceOfAnInformationExchange)
{
    // The zone is saved and Europe/Paris set with tzset so the heading's zone is predictable, then
    // set back before the assertions.
    const std::string zone = std::getenv("TZ") ? std::getenv("TZ") : "";
    ::setenv("TZ", "Europe/Paris", 1);
    ::tzset();
    Assemble();
    rs->EnableTrace("pr-k7t 9.9");
    ASSERT_EQ(k7t::ResultCode(rs->ShowTransceiverInformation()), 0);
    ::setenv("TZ", zone.c_str(), 1);
    ::tzset();
    ASSERT_NE(rs->GetTrace(), nullptr);
    const std::string raw = rs->GetTrace()->Text();
    // Times masked; they are whole milliseconds, as the clock has them.
    const std::string text =
        std::regex_replace(raw, std::regex(R"(^ *\d+ (->|==|<-|--) )", std::regex::multiline), "T $1 ");
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_GE(lines.size(), 3u) << raw;
    EXPECT_EQ(lines[0], "# pr-k7t 9.9 protocol trace");
    // The port line names the simulator's device and the line settings.
    EXPECT_EQ(lines[1], "# port " + radio->DevicePath() + ", 9600 8N1");
    // The date and time with the zone (December in Paris).
    EXPECT_TRUE(
        std::regex_match(lines[2], std::regex(R"(# begun \d{4}-\d\d-\d\d \d\d:\d\d:\d\d [+]0[12]00 \(CES?T\))")))
        << lines[2];
    // The legend: what the time is and each direction.
    for (const char* part :
         {"# time: milliseconds on the monotonic clock since the exchange began", "read the bytes from the port",
          "whole milliseconds", "pauses 200 ms", "\"->\" sent by the program", "\"==\" the echo of a frame it sent",
          "\"<-\" received from the transceiver", "\"--\" an event"})
        EXPECT_NE(raw.find(part), std::string::npos) << part;
    const std::vector<std::string> expected = {
        "# information exchange, model code 2320, revision 0000",
        "T -> information request  FE FE EE EF E0 23 20 00 00 FD",
        "T == information request  FE FE EE EF E0 23 20 00 00 FD",
        "T <- information reply  FE FE EF EE E1 23 20 00 01 4F 5A 2D 4B 37 54 20 45 4D 55 4C 41 54 4F 52 20 00 00 FD",
        "T -- end: result 0",
    };
    // The exchange's first line is found; every line before it must be a # line, and from it to
    // the end exactly the five expected lines.
    const auto first = std::find(lines.begin(), lines.end(), expected[0]);
    ASSERT_NE(first, lines.end()) << raw;
    // Everything before the exchange is heading.
    for (auto line = lines.begin(); line != first; ++line)
        EXPECT_EQ(line->rfind("# ", 0), 0u) << *line;
    ASSERT_EQ(static_cast<std::size_t>(lines.end() - first), expected.size()) << raw;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(first[static_cast<std::ptrdiff_t>(i)], expected[i]) << "line " << i + 1;
    // No time pretends to a precision the clock does not have.
    EXPECT_FALSE(std::regex_search(raw, std::regex(R"(\n +\d+\.\d)"))) << raw;
}

TEST_F(CloneCommandsTest, TraceOfAReadHasALinePerFrameAndOfAFailureItsCause)
{
    Assemble();
    rs->EnableTrace("pr-k7t 9.9");
    ASSERT_EQ(k7t::ResultCode(rs->ReadFromTransceiver()), 0);
    const std::string text = rs->GetTrace()->Text();
    std::vector<std::string> data;
    int sent = 0, echoes = 0, ends = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        // One match per data frame received, each of 16 bytes, kept by address.
        if (std::regex_search(line, m, std::regex(R"( <- data (0x[0-9A-F]{4}) 16  FE FE EF EE E4 )")))
            data.push_back(m[1]);
        sent += line.find(" -> ") != std::string::npos;
        echoes += line.find(" == ") != std::string::npos;
        ends += line.find(" <- end ") != std::string::npos;
    }
    ASSERT_EQ(data.size(), 256u);
    // Addresses run 0x0000, 0x0010 and on in order: 256 lines for 0x1000 bytes.
    for (std::size_t i = 0; i < data.size(); ++i) {
        char address[24];
        std::snprintf(address, sizeof address, "0x%04zX", i * 16);
        EXPECT_EQ(data[i], address);
    }
    EXPECT_EQ(sent, 2);  // information and read request
    EXPECT_EQ(echoes, 2);
    EXPECT_EQ(ends, 1);
    // Each command's trace replaces the last one's; a silent line ends in its time-out.
    radio.reset();
    k7t::emu::TransceiverConfig silent;
    silent.faults.silent = true;
    RushingClock rushing;
    Assemble(silent, false, &rushing);
    rs->EnableTrace("pr-k7t 9.9");
    ASSERT_EQ(k7t::ResultCode(rs->ShowTransceiverInformation()), 77);
    const std::string failed = rs->GetTrace()->Text();
    // The time-out gives its cause, and the trace still ends with the result line.
    EXPECT_NE(failed.find(" -- time-out: the request was echoed, the transceiver did not answer\n"), std::string::npos)
        << failed;
    EXPECT_NE(failed.find(" -- end: result 77\n"), std::string::npos) << failed;
}

// Received bytes become lines by frame, however the reads cut them; what is no whole
// frame shows as such.
TEST(ProtocolTraceTest, ReceivedBytesMakeALineAFrame)
{
    k7t::ProtocolTrace trace;
    // The exchange begins at 1000 ms; times print from there, so bytes received at 1250 show as
    // 250.
    trace.BeginExchange("read", "/dev/x", 0x2320, 1, 1000);
    const std::vector<std::uint8_t> bytes = {0x00,                                                 // noise
                                             0xFE, 0xFE, 0xEF, 0xEE, 0xE1, 0x23,                   // cut short
                                             0xFE, 0xFE, 0xEF, 0xEE, 0xE5, 'O',  'z',  'r',  'a',  // end frame
                                             ' ',  'I',  'n',  'c',  '.',  0xFD, 0xFE, 0xFE, 0xEE,
                                             0xEF, 0xE2, 0x23, 0x20, 0x00, 0x01, 0xFD};  // echo
    // Fed in five-byte slices that cut across frames, so the trace must join frames across calls.
    for (std::size_t at = 0; at < bytes.size(); at += 5)
        trace.Received(bytes.data() + at, std::min<std::size_t>(5, bytes.size() - at), 1250);
    trace.Event("end: result 0", 1500);
    const std::string text = trace.Text();
    const std::string expected =
        "    250 <- bytes outside a frame  00\n"
        "    250 <- incomplete frame  FE FE EF EE E1 23\n"
        "    250 <- end  FE FE EF EE E5 4F 7A 72 61 20 49 6E 63 2E FD\n"
        "    250 == read request  FE FE EE EF E2 23 20 00 01 FD\n"
        "    500 -- end: result 0\n";
    ASSERT_GE(text.size(), expected.size());
    // Only the tail is compared; the heading comes before it.
    EXPECT_EQ(text.substr(text.size() - expected.size()), expected) << text;
}

TEST(ProtocolTraceTest, IsBoundedAndSaysWhatWasLeftOut)
{
    // Bounded to 4096 characters, which 100 data frames would exceed.
    k7t::ProtocolTrace trace(4096);
    trace.BeginExchange("read", "/dev/x", 0x2320, 1, 0);
    const std::vector<std::uint8_t> frame = k7t::CloneExchange::DataFrame("0000100102030405060708090A0B0C0D0E0F10");
    for (int i = 0; i < 100; ++i)
        trace.Sent(frame.data(), frame.size(), i);
    const std::string text = trace.Text();
    // The notice of what was left out may go past the bound, within 100 characters.
    EXPECT_LE(text.size(), 4096u + 100u);
    EXPECT_NE(text.find("more lines did not fit in the trace\n"), std::string::npos);
    // Every line that is there is whole.
    EXPECT_EQ(text.find("\n", text.rfind("FD\n") + 3), text.find("\n", text.rfind("#")));
    // Clear empties the trace, heading too.
    trace.Clear();
    EXPECT_TRUE(trace.Empty());
    EXPECT_EQ(trace.Text(), "");
}

}  // namespace

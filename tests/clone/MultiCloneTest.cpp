/*
 * Runs MultiClone against several emulated transceivers, each on its own pseudo-terminal, and
 * checks the outcome each port reports. The fixture builds a write image from the document's
 * default data and starts one PtyTransceiver per AddRadio call. Options lists their device paths
 * in the order they were added, so port i of a run is always radios[i]. RunAll collects the run's
 * events by port, and each test compares them with Port(i), the transceivers' memory and request
 * logs, and the files left in the fixture's temporary folder. The clock skips every pause but
 * keeps real time, so the protocol does not slow the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "clone/BackupStore.h"
#include "clone/CK7TCloneFileIoManager.h"
#include "clone/CK7TCloneRsIoManager.h"
#include "clone/MultiClone.h"
#include "clone/K7TCloneManagerFactory.h"
#include "emulator/PtyTransceiver.h"
#include "model/CEepromDataManager.h"
#include "model/CEepromImage.h"
#include "model/CModelManager.h"
#include "platform/Clock.h"

namespace {

using k7t::ClonePhase;
using k7t::CloneResult;
using k7t::MultiClone;
using k7t::MultiCloneEvent;
using k7t::emu::PtyTransceiver;
using Memory = k7t::emu::Transceiver::Memory;

// Real time, but the protocol's pauses take none.
class HurriedClock : public k7t::Clock {
public:
    std::int64_t NowMs() override { return k7t::SteadyClock::Instance().NowMs(); }
    // Ignores the requested pause. Timeouts that compare NowMs readings still expire, because
    // NowMs keeps real time.
    void Sleep(int) override {}
};

class MultiCloneTest : public ::testing::Test {
protected:
    // Each test gets its own folder and its own document. The folder name joins the process id and
    // the test's name, so separate processes and separate tests do not collide. remove_all first
    // clears anything a run under the same name left behind.
    MultiCloneTest()
    {
        dir =
            std::filesystem::temp_directory_path() / ("k7t-multi-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        // Only out is created here. The backups subfolder is left to MultiClone, and the cancel
        // test relies on that when it accepts the folder being absent.
        std::filesystem::create_directories(dir / "out");
        // The image as a write sends it: USA factory data, prepared as the desktop does.
        document = k7t::CreateK7TCloneManager(nullptr, nullptr);
        // The variant is set before LoadDefaultData, so the defaults loaded are that variant's.
        // The write image is then prepared from the loaded data.
        document->GetModelManager()->SetVariant(0, false);
        document->LoadDefaultData();
        document->GetCloneRsIoManager()->PrepareWriteImage();
    }
    ~MultiCloneTest() override
    {
        // The transceivers are destroyed here, inside the body, rather than with the members
        // afterwards. That way they are gone before remove_all runs on the folder.
        radios.clear();
        std::filesystem::remove_all(dir);
    }

    // With the defaults, the transceiver uses the emulator's own configuration and baud 0. A Start
    // failure is recorded with EXPECT, because ASSERT cannot be used in a function that returns a
    // value. The radio stays in the list either way, so indices keep matching ports.
    PtyTransceiver& AddRadio(k7t::emu::TransceiverConfig config = {}, int baud = 0)
    {
        k7t::emu::Options options;
        options.transceiver = std::move(config);
        options.baud = baud;
        radios.push_back(std::make_unique<PtyTransceiver>(options));
        std::string error;
        EXPECT_TRUE(radios.back()->Start(&error)) << error;
        return *radios.back();
    }

    // Backups and read files go to separate subfolders of the fixture's folder. Every run shares
    // the one hurried clock.
    MultiClone::Options Options(k7t::CloneMode mode)
    {
        MultiClone::Options options;
        options.mode = mode;
        for (const auto& radio : radios)
            options.devices.push_back(radio->DevicePath());
        options.image = document->GetImage();
        options.backupDirectory = (dir / "backups").string();
        options.readDirectory = (dir / "out").string();
        options.clock = &hurried;
        return options;
    }

    // The events of a run, by port.
    std::map<std::size_t, std::vector<MultiCloneEvent>> RunAll(MultiClone& run,
                                                               const std::function<bool()>& cancel = {})
    {
        // Each event is appended under its own port, so each vector keeps that port's arrival
        // order. A port that sent nothing has no entry, and events[i] later creates an empty one.
        std::map<std::size_t, std::vector<MultiCloneEvent>> events;
        // The callback captures events by reference, so Run must have stopped calling it before
        // events is returned.
        run.Run([&](const MultiCloneEvent& e) { events[e.port].push_back(e); }, cancel);
        return events;
    }

    // The bytes a normal write sends (all but the transceiver's own last 256).
    bool HoldsUserArea(const PtyTransceiver& radio) const
    {
        // Addresses 0 to 0xEFF are 3840 bytes; with the 256 bytes set aside, that makes 4096. The
        // first difference from the document's image returns false.
        const Memory memory = radio.GetMemory();
        for (std::uint32_t a = 0; a < 0xF00; ++a)
            if (memory[a] != document->GetImage()->GetByte(a))
                return false;
        return true;
    }

    std::filesystem::path dir;
    HurriedClock hurried;
    std::unique_ptr<CK7TCloneManager> document;
    std::vector<std::unique_ptr<PtyTransceiver>> radios;
};

// Keeps only Phase events, in arrival order, and drops every other kind. A test can then compare
// the sequence of phases on its own.
std::vector<ClonePhase> Phases(const std::vector<MultiCloneEvent>& events)
{
    std::vector<ClonePhase> phases;
    for (const MultiCloneEvent& e : events)
        if (e.kind == MultiCloneEvent::Kind::Phase)
            phases.push_back(e.phase);
    return phases;
}

// True if 0xE3 appears anywhere in the transceiver's recorded requests. The tests read its
// presence as the radio having been asked to take data.
bool AskedToWrite(const PtyTransceiver& radio)
{
    const auto requests = radio.Requests();
    return std::find(requests.begin(), requests.end(), 0xE3) != requests.end();
}

TEST_F(MultiCloneTest, FaultsStayOnTheirOwnPortsWhileTheOthersAreWritten)
{
    // Six radios, one per case, in this order: plain, silent, hanging up at frame 100, another
    // model code, another destination, and another comment. The expected table below follows the
    // same order.
    AddRadio();
    k7t::emu::TransceiverConfig silent;
    silent.faults.silent = true;
    AddRadio(silent);
    k7t::emu::TransceiverConfig pulled;
    // Frame 100 lets the exchange begin. Port 2 reaches the request to take data, and keeps a
    // backup, before its line drops.
    pulled.faults.hangUpAtFrame = 100;
    AddRadio(pulled);
    k7t::emu::TransceiverConfig otherModel;
    otherModel.modelCode = 0x2321;
    AddRadio(otherModel);
    k7t::emu::TransceiverConfig otherDestination;
    // Port 4 reports this destination as UK, as the check on Port(4).destination below shows.
    otherDestination.destination = 1;
    AddRadio(otherDestination);
    k7t::emu::TransceiverConfig second;
    // Only the comment differs from port 0, and the port still ends Ok and written. A different
    // comment alone is no reason to refuse a radio.
    second.comment = "BOAT 2";
    AddRadio(second);

    MultiClone run(Options(k7t::CloneMode::Write));
    auto events = RunAll(run);

    struct Expected {
        CloneResult result;
        bool written;
    };
    // A destination mismatch ends as Cancelled, another model ends as WrongTransceiver, and both
    // the silent radio and the pulled line end as plain Failed.
    const std::vector<Expected> expected = {
        {CloneResult::Ok, true},         {CloneResult::Failed, false},
        {CloneResult::Failed, false},    {CloneResult::WrongTransceiver, false},
        {CloneResult::Cancelled, false}, {CloneResult::Ok, true},
    };
    // ASSERT stops the test here, so the loop below never indexes past the six radios.
    ASSERT_EQ(run.PortCount(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("port " + std::to_string(i));
        const k7t::MultiClonePort port = run.Port(i);
        EXPECT_TRUE(port.finished);
        EXPECT_EQ(port.result, expected[i].result) << port.message;
        // HoldsUserArea shows whether the image actually landed in the radio, not only what the
        // port reported.
        EXPECT_EQ(HoldsUserArea(*radios[i]), expected[i].written);
        // One Finished event a port, the last of its events, with the port's outcome.
        ASSERT_FALSE(events[i].empty());
        EXPECT_EQ(events[i].back().kind, MultiCloneEvent::Kind::Finished);
        EXPECT_EQ(events[i].back().result, expected[i].result);
        EXPECT_EQ(std::count_if(events[i].begin(), events[i].end(),
                                [](const MultiCloneEvent& e) { return e.kind == MultiCloneEvent::Kind::Finished; }),
                  1);
    }
    // The refused radios were never asked to take data.
    EXPECT_FALSE(AskedToWrite(*radios[3]));
    EXPECT_FALSE(AskedToWrite(*radios[4]));
    // Port 2 did get the write request. Its Failed therefore comes from the hang-up during the
    // exchange, not from a refusal.
    EXPECT_TRUE(AskedToWrite(*radios[2]));
    EXPECT_TRUE(radios[2]->HungUp());

    // A written radio went through its phases in order, verified, and reported itself.
    EXPECT_EQ(Phases(events[0]),
              (std::vector<ClonePhase>{ClonePhase::Identifying, ClonePhase::Writing, ClonePhase::Verifying}));
    EXPECT_EQ(run.Port(0).destination, "USA");
    EXPECT_EQ(run.Port(4).destination, "UK");
    EXPECT_NE(run.Port(0).message.find("Verified"), std::string::npos) << run.Port(0).message;
    // Progress is compared exactly, so a run whose last Progress event is 99 does not count as
    // having reached full.
    const auto reachedFull = [](const std::vector<MultiCloneEvent>& list) {
        return std::any_of(list.begin(), list.end(), [](const MultiCloneEvent& e) {
            return e.kind == MultiCloneEvent::Kind::Progress && e.progress == 100;
        });
    };
    EXPECT_TRUE(reachedFull(events[0]));
    // Another model is the single write's refusal; another destination is not written,
    // for the reason a single write would ask about.
    EXPECT_NE(run.Port(3).message.find("The transceiver cannot be programmed."), std::string::npos);
    EXPECT_EQ(run.Port(4).message, "The transceiver reports the destination UK, the file is USA data: not written.");
    // The port's status line carries the same text as its message.
    EXPECT_EQ(run.Port(4).status, run.Port(4).message);

    // One before-write backup for each radio that got as far as the write, each under its
    // own name.
    std::vector<std::string> backups;
    // Ports 0 and 5 were written, and port 2 reached the write request, so each keeps one backup.
    // Ports 1, 3 and 4 keep none, which makes three backups in all.
    for (std::size_t i = 0; i < run.PortCount(); ++i) {
        const auto kept = run.Port(i).backups;
        EXPECT_EQ(kept.size(), expected[i].written || i == 2 ? 1u : 0u) << "port " << i;
        backups.insert(backups.end(), kept.begin(), kept.end());
    }
    std::sort(backups.begin(), backups.end());
    // After sorting, any two ports that kept the same path are neighbours. unique returns end only
    // when no neighbouring paths are equal.
    EXPECT_EQ(std::unique(backups.begin(), backups.end()), backups.end());
    for (const std::string& path : backups)
        EXPECT_TRUE(std::filesystem::exists(path)) << path;

    // The worst code: a refused radio outranks the failed ones.
    EXPECT_EQ(run.WorstResult(), CloneResult::WrongTransceiver);
}

TEST_F(MultiCloneTest, CancelEndsEveryPortAndLeavesTheRadiosAsTheyWere)
{
    // Each radio runs at 9600 baud. The callback below must catch some port in BackingUp at 30
    // percent or more before the run ends.
    for (int i = 0; i < 3; ++i)
        AddRadio({}, 9600);
    auto options = Options(k7t::CloneMode::Write);
    // With backupBeforeWrite set, each port reads its radio in a BackingUp phase before any write.
    options.backupBeforeWrite = true;
    MultiClone run(options);
    // writing is sticky. Once any port has been seen in BackingUp at 30 or more, every later poll
    // returns true, even after that port has moved on.
    bool writing = false;
    // The cancel callback reads run.Port during the run, so it sees each port's current phase and
    // progress.
    auto events = RunAll(run, [&] {
        for (std::size_t i = 0; i < run.PortCount(); ++i) {
            const auto port = run.Port(i);
            writing = writing || (port.phase == ClonePhase::BackingUp && port.progress >= 30);
        }
        return writing;
    });
    // Fails a run that finished before the condition was ever met, since the checks below would
    // then pass for the wrong reason.
    ASSERT_TRUE(writing);
    for (std::size_t i = 0; i < run.PortCount(); ++i) {
        SCOPED_TRACE("port " + std::to_string(i));
        EXPECT_EQ(run.Port(i).result, CloneResult::Cancelled) << run.Port(i).message;
        // Cancelled in the read before the write: no half backup, nothing sent.
        EXPECT_TRUE(run.Port(i).backups.empty());
        EXPECT_FALSE(AskedToWrite(*radios[i]));
    }
    // Passes when the backups folder was never made or is empty.
    EXPECT_FALSE(std::filesystem::exists(dir / "backups") && !std::filesystem::is_empty(dir / "backups"));
    EXPECT_EQ(run.WorstResult(), CloneResult::Cancelled);
}

TEST_F(MultiCloneTest, ReadKeepsOneFilePerRadioNamedFromPortAndComment)
{
    k7t::emu::TransceiverConfig named;
    named.comment = "SCHOOL 7";
    AddRadio(named);
    k7t::emu::TransceiverConfig unnamed;
    unnamed.comment = "";
    // The comment is empty and the destination is 3. The file name then falls back to the
    // destination, HOLLAND, as the check at the end shows.
    unnamed.destination = 3;
    AddRadio(unnamed);
    // A file of the first radio's name is there already: it stays as it is.
    const std::string taken = MultiClone::ReadFileName(radios[0]->DevicePath(), "SCHOOL 7", "USA");
    // MultiClone must choose another name for port 0 and leave this file as it is.
    std::ofstream(dir / "out" / taken) << "keep me";

    MultiClone run(Options(k7t::CloneMode::Read));
    RunAll(run);
    ASSERT_EQ(run.WorstResult(), CloneResult::Ok) << run.Port(0).message << run.Port(1).message;
    std::ifstream kept(dir / "out" / taken);
    // Reads the whole file back, so any overwrite or truncation shows up here.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("port " + std::to_string(i));
        const std::string saved = run.Port(i).savedFile;
        ASSERT_FALSE(saved.empty());
        // Port 0's saved path differs from the occupied one, which shows that another name was
        // chosen when the first was in use.
        EXPECT_NE(saved, (dir / "out" / taken).string());
        CK7TCloneFileIoManager files;
        CK7TEepromDataManager image;
        ASSERT_EQ(files.ReadCloneFile(saved, image), k7t::FileResult::Ok);
        const Memory memory = radios[i]->GetMemory();
        // Every address of the radio's memory, not only the user area, must match the saved file.
        // A read therefore saves the full memory.
        for (std::uint32_t a = 0; a < memory.size(); ++a)
            ASSERT_EQ(image.GetByte(a), memory[a]) << "address " << a;
        // A read also keeps one backup for each radio.
        EXPECT_EQ(run.Port(i).backups.size(), 1u);
    }
    const std::string device1 = std::filesystem::path(radios[1]->DevicePath()).filename().string();
    // A device under /dev/pts is named pts- plus its number. With no comment, an underscore and
    // the destination follow, for example pts-5_HOLLAND.zcf.
    EXPECT_EQ(std::filesystem::path(run.Port(1).savedFile).filename().string(), "pts-" + device1 + "_HOLLAND.zcf");
}

TEST_F(MultiCloneTest, ReadFileNames)
{
    struct Case {
        const char* device;
        const char* comment;
        const char* destination;
        const char* name;
    };
    // Rules these cases fix. The /dev/ prefix is dropped and other slashes become dashes, so
    // /dev/pts/7 gives pts-7 and /tmp/link gives -tmp-link. Spaces, dots and slashes in the
    // comment become dashes, so BOAT 1 gives BOAT-1 and ../../etc gives ------etc. A blank comment
    // falls back to the destination, and with neither only the device is kept.
    const Case cases[] = {
        {"/dev/ttyUSB0", "BOAT 1", "USA", "ttyUSB0_BOAT-1.zcf"},
        {"/dev/ttyUSB1", "  ", "UK", "ttyUSB1_UK.zcf"},
        {"/dev/pts/7", "../../etc", "USA", "pts-7_------etc.zcf"},
        {"/tmp/link", "A", "USA", "-tmp-link_A.zcf"},
        {"/dev/ttyS0", "", "", "ttyS0.zcf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MultiClone::ReadFileName(c.device, c.comment, c.destination), c.name) << c.device;
}

TEST_F(MultiCloneTest, InformationOnSeveralPorts)
{
    k7t::emu::TransceiverConfig wet;
    wet.comment = "WET ONE";
    wet.flags = 0x02;
    AddRadio(wet);
    k7t::emu::TransceiverConfig silent;
    silent.faults.silent = true;
    AddRadio(silent);
    MultiClone run(Options(k7t::CloneMode::Information));
    RunAll(run);
    EXPECT_EQ(run.Port(0).result, CloneResult::Ok);
    // informationModel holds the destination's name: USA for an emulator left at its default
    // destination.
    EXPECT_EQ(run.Port(0).informationModel, "USA");
    EXPECT_NE(run.Port(0).informationComment.find("WET ONE"), std::string::npos) << run.Port(0).informationComment;
    EXPECT_NE(run.Port(0).informationComment.find("It has been WET"), std::string::npos);
    // The silent port fails with a message while port 0 still reports Ok. The worst of the two is
    // Failed.
    EXPECT_EQ(run.Port(1).result, CloneResult::Failed);
    EXPECT_FALSE(run.Port(1).message.empty());
    EXPECT_EQ(run.WorstResult(), CloneResult::Failed);
}

}  // namespace

// The simulated transceiver without I/O, talking to the real exchange engine in memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "clone/CloneExchange.h"
#include "emulator/Emulate.h"
#include "emulator/Transceiver.h"
#include "support/DataLines.h"

namespace {

using k7t::CloneAction;
using k7t::CloneExchange;
using k7t::CloneMode;
using k7t::emu::Transceiver;
using k7t::emu::TransceiverConfig;
using Bytes = std::vector<std::uint8_t>;
using status = k7t::CloneStatus;

// Engine and transceiver on one wire: every frame the engine sends reaches the
// transceiver, everything the transceiver puts on the line reaches the engine.
struct Wire {
    // Each Wire owns its transceiver and engine, a simulated clock that starts at 0, the lines the
    // engine took in and every byte the transceiver sent.
    explicit Wire(TransceiverConfig config = {}) : radio(std::move(config)) {}

    // Starts the engine and performs its first actions, then repeats: take what the transceiver
    // produced, feed it byte by byte to the engine and perform each action that results. It stops
    // when the engine is done, when the line is quiet, or after 100000 rounds.
    void Run(CloneMode mode, std::vector<std::string> writeLines = {}, int total = 256)
    {
        CloneExchange::Setup setup;
        setup.mode = mode;
        setup.modelCode = 0x2320;
        // Information requests use revision 0; reads and writes use revision 1.
        setup.revision = mode == CloneMode::Information ? 0 : 1;
        setup.total = total;
        setup.lines = std::move(writeLines);
        engine.Start(std::move(setup), now);
        Perform();
        for (int round = 0; round < 100000 && !engine.Done(); ++round) {
            const Bytes out = radio.TakeOutput();
            if (out.empty())
                break;  // the line is quiet
            line.insert(line.end(), out.begin(), out.end());
            // Stops feeding once the engine is done, so bytes after its end are kept in line but
            // never reach the engine.
            for (std::size_t i = 0; i < out.size() && !engine.Done(); ++i) {
                engine.OnByte(out[i], now);
                Perform();
            }
        }
    }

    void Perform()
    {
        // Send actions go byte by byte into the transceiver, and Wait moves the simulated clock
        // instead of sleeping. Any other action is taken as a received data line.
        for (CloneAction& a : engine.TakeActions()) {
            if (a.kind == CloneAction::Kind::Send)
                for (std::uint8_t b : a.bytes)
                    radio.Receive(b);
            else if (a.kind == CloneAction::Kind::Wait)
                now += a.milliseconds;
            else
                lines.push_back(a.line);
        }
    }

    Transceiver radio;
    CloneExchange engine;
    std::int64_t now = 0;
    std::vector<std::string> lines;
    Bytes line;  // everything that crossed the wire from the transceiver's side
};

// Fills a whole memory with a * 5 + seed cut to a byte, e.g. address 2 with seed 7 holds 17.
// Returns the "#WRITTEN" line plus 240 lines of 16 bytes that cover 0x000 to 0xEFF: 241 lines, the
// total the tests pass with them.
std::vector<std::string> UserAreaLines(std::uint8_t seed)
{
    Transceiver::Memory data{};
    for (std::size_t a = 0; a < data.size(); ++a)
        data[a] = static_cast<std::uint8_t>(a * 5 + seed);
    std::vector<std::string> lines = {"#WRITTEN"};
    for (std::size_t a = 0; a < 0xF00; a += 16)
        lines.push_back(k7t::test::DataLineOf(data, a));
    return lines;
}

TEST(Transceiver, EchoesEveryByte)
{
    Transceiver radio;
    // Arbitrary bytes, frame starts and ends among them, to show that the echo does not depend on
    // framing.
    const Bytes noise = {0x00, 0xFE, 0x12, 0xFD, 0xFD, 0xFE, 0xFE, 0xEE, 0xEF, 0xE7, 0xFD, 0xFF};
    for (std::uint8_t b : noise)
        radio.Receive(b);
    EXPECT_EQ(radio.TakeOutput(), noise);
    // TakeOutput empties the buffer, so a second call finds nothing.
    EXPECT_TRUE(radio.TakeOutput().empty());
}

TEST(Transceiver, AnswersTheInformationRequest)
{
    TransceiverConfig config;
    config.comment = "SHIP ONE";
    config.destination = 3;
    config.flags = 0x05;
    Transceiver radio(config);
    const Bytes request = {0xFE, 0xFE, 0xEE, 0xEF, 0xE0, 0x23, 0x20, 0x00, 0x00, 0xFD};
    for (std::uint8_t b : request)
        radio.Receive(b);
    Bytes expected = request;
    // FE FE | to us EF | from radio EE | E1 | model 23 20 | revision 00 01 | comment (16) | 03 | 05 | FD
    for (std::uint8_t b : {0xFE, 0xFE, 0xEF, 0xEE, 0xE1, 0x23, 0x20, 0x00, 0x01})
        expected.push_back(b);
    // The comment is padded with spaces to 16 bytes.
    for (char c : std::string("SHIP ONE        "))
        expected.push_back(static_cast<std::uint8_t>(c));
    for (std::uint8_t b : {0x03, 0x05, 0xFD})
        expected.push_back(b);
    EXPECT_EQ(radio.TakeOutput(), expected);
}

TEST(Transceiver, FullReadGivesEveryLineOfItsMemory)
{
    Wire wire;
    wire.Run(CloneMode::Read);
    EXPECT_EQ(wire.engine.Status(), status::Finished);
    // 256 lines of 16 bytes, compared line for line with the transceiver's memory.
    ASSERT_EQ(wire.lines.size(), 256u);
    const Transceiver::Memory& memory = wire.radio.GetMemory();
    for (std::size_t i = 0; i < 256; ++i)
        ASSERT_EQ(wire.lines[i], k7t::test::DataLineOf(memory, i * 16)) << i;
    EXPECT_EQ(memory[0x3F9], 0) << "destination byte of the pattern";
    // echo of the request, 256 frames of 46 bytes, the end frame of 15
    EXPECT_EQ(wire.line.size(), 10u + 256u * 46u + 15u);
    // BytesProduced counts the same bytes that the wire collected.
    EXPECT_EQ(wire.radio.BytesProduced(), wire.line.size());
}

TEST(Transceiver, WriteStoresTheLinesAndReportsSuccess)
{
    Wire wire;
    const Transceiver::Memory before = wire.radio.GetMemory();
    const std::vector<std::string> lines = UserAreaLines(7);
    // 241 lines in all, but only the 240 data lines arrive as data frames.
    wire.Run(CloneMode::Write, lines, 241);
    EXPECT_EQ(wire.engine.Status(), status::Finished);
    EXPECT_EQ(wire.radio.DataFramesReceived(), 240);
    const Transceiver::Memory& after = wire.radio.GetMemory();
    for (std::size_t a = 0; a < 0xF00; a += 16)
        ASSERT_EQ(k7t::test::DataLineOf(after, a), lines[1 + a / 16]) << a;
    // Bytes from 0xF00 up are in none of the written lines and keep their old values.
    for (std::size_t a = 0xF00; a < after.size(); ++a)
        ASSERT_EQ(after[a], before[a]) << "the maker's area stays";
}

// A cell that does not keep what it was given: the write succeeds, the byte changes after
// it, and the rest holds what was written. The option of the emulate command sets it.
TEST(Transceiver, ChangesOneByteAfterAWriteWhenAsked)
{
    TransceiverConfig config;
    std::string error;
    k7t::emu::Options options;
    // The option takes a hex address: "1A0" gives 0x1A0, and "1000" is refused.
    ASSERT_TRUE(k7t::emu::ParseOptions({"--change-after-write", "1A0", "--ignores-read"}, options, error)) << error;
    EXPECT_TRUE(options.transceiver.faults.ignoresRead);
    config.faults.changeAfterWrite = options.transceiver.faults.changeAfterWrite;
    EXPECT_EQ(config.faults.changeAfterWrite, 0x1A0);
    EXPECT_FALSE(k7t::emu::ParseOptions({"--change-after-write", "1000"}, options, error));

    Wire wire(config);
    const std::vector<std::string> lines = UserAreaLines(3);
    wire.Run(CloneMode::Write, lines, 241);
    EXPECT_EQ(wire.engine.Status(), status::Finished);
    Transceiver::Memory after = wire.radio.GetMemory();
    // Flipping that byte back with 0xFF makes the memory match the written lines, so the change
    // was exactly that flip and every other byte holds what was written.
    after[0x1A0] ^= 0xFF;
    for (std::size_t a = 0; a < 0xF00; a += 16)
        ASSERT_EQ(k7t::test::DataLineOf(after, a), lines[1 + a / 16]) << a;
}

TEST(Transceiver, WriteOfABrokenLineIsAnsweredWithFailure)
{
    Transceiver radio;
    // E3 request, then a data line whose checksum is off by one, then the end frame
    const Bytes frames[] = {
        {0xFE, 0xFE, 0xEE, 0xEF, 0xE3, 0x23, 0x20, 0x00, 0x01, 0xFD},
        {0xFE, 0xFE, 0xEE, 0xEF, 0xE4, '0', '0', '0', '0', '0', '2', '1', '2', '3', '4', 'B', '9', 0xFD},
        {0xFE, 0xFE, 0xEE, 0xEF, 0xE5, 'O', 'z', 'r', 'a', ' ', 'I', 'n', 'c', '.', 0xFD},
    };
    // Kept to show that a broken line leaves memory as it was.
    const std::uint8_t firstByte = radio.GetMemory()[0];
    for (const Bytes& f : frames)
        for (std::uint8_t b : f)
            radio.Receive(b);
    const Bytes out = radio.TakeOutput();
    const Bytes result = {0xFE, 0xFE, 0xEF, 0xEE, 0xE6, 0x01, 0xFD};
    ASSERT_GE(out.size(), result.size());
    // The last seven bytes out are the result frame; the echoes come before it.
    EXPECT_EQ(Bytes(out.end() - 7, out.end()), result);
    EXPECT_EQ(radio.GetMemory()[0], firstByte);
}

// One row of the fault table: how to set the fault, and what the engine shows afterwards.
struct FaultCase {
    const char* name;
    CloneMode mode;
    void (*set)(TransceiverConfig&);
    k7t::CloneStatus status;  // where the engine stands once the line is quiet
    std::size_t lines;        // staging lines received
};

// Makes gtest print the case's name instead of a dump of its bytes.
void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class TransceiverFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(TransceiverFaults, EngineSeesTheFault)
{
    const FaultCase& c = GetParam();
    TransceiverConfig config;
    c.set(config);
    Wire wire(config);
    // Write cases carry the user-area lines; the others carry none.
    wire.Run(c.mode, c.mode == CloneMode::Write ? UserAreaLines(1) : std::vector<std::string>{}, 241);
    EXPECT_EQ(wire.engine.Status(), c.status);
    EXPECT_EQ(wire.lines.size(), c.lines);
}

// The Silent cases stay Running because the Wire stops on a quiet line rather than on a time-out.
// BadChecksumAt5 keeps the five good lines before the bad frame, and WrongModelStillAnswers shows
// that another model code does not stop the information exchange.
INSTANTIATE_TEST_SUITE_P(
    Table, TransceiverFaults,
    testing::Values(FaultCase{"Healthy", CloneMode::Information, [](TransceiverConfig&) {}, status::Finished, 0},
                    FaultCase{"SilentInformation", CloneMode::Information,
                              [](TransceiverConfig& c) { c.faults.silent = true; }, status::Running, 0},
                    FaultCase{"SilentRead", CloneMode::Read, [](TransceiverConfig& c) { c.faults.silent = true; },
                              status::Running, 0},
                    FaultCase{"BadChecksumAt5", CloneMode::Read,
                              [](TransceiverConfig& c) { c.faults.badChecksumAtFrame = 5; }, status::ProtocolError, 5},
                    FaultCase{"LowerCase", CloneMode::Read, [](TransceiverConfig& c) { c.faults.lowerCaseHex = true; },
                              status::ProtocolError, 0},
                    FaultCase{"InfoByteF0", CloneMode::Information,
                              [](TransceiverConfig& c) { c.faults.infoByteF0 = true; }, status::ProtocolError, 0},
                    FaultCase{"BadEnd", CloneMode::Read, [](TransceiverConfig& c) { c.faults.badEndFrame = true; },
                              status::ProtocolError, 256},
                    FaultCase{"WriteFails", CloneMode::Write, [](TransceiverConfig& c) { c.faults.writeFails = true; },
                              status::ProtocolError, 0},
                    FaultCase{"HangUpInRead", CloneMode::Read,
                              [](TransceiverConfig& c) { c.faults.hangUpAtFrame = 10; }, status::Running, 10},
                    FaultCase{"HangUpInWrite", CloneMode::Write,
                              [](TransceiverConfig& c) { c.faults.hangUpAtFrame = 3; }, status::Running, 0},
                    FaultCase{"WrongModelStillAnswers", CloneMode::Information,
                              [](TransceiverConfig& c) { c.modelCode = 0x2321; }, status::Finished, 0}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(Transceiver, HangUpMarksWhereTheLineDrops)
{
    TransceiverConfig config;
    config.faults.hangUpAtFrame = 10;
    Wire read(config);
    read.Run(CloneMode::Read);
    ASSERT_TRUE(read.radio.HangUpAt().has_value());
    // HangUpAt counts the bytes produced before the drop: the 10-byte echo plus ten 46-byte
    // frames, 470.
    EXPECT_EQ(*read.radio.HangUpAt(), 10u + 10u * 46u);

    config.faults.hangUpAtFrame = 3;
    Wire write(config);
    const Transceiver::Memory before = write.radio.GetMemory();
    write.Run(CloneMode::Write, UserAreaLines(9), 241);
    ASSERT_TRUE(write.radio.HangUpAt().has_value());
    EXPECT_EQ(write.radio.DataFramesReceived(), 3);
    // Three lines went in; the fourth frame lost its end byte with the cable.
    EXPECT_NE(write.radio.GetMemory()[0x20], before[0x20]);
    EXPECT_EQ(write.radio.GetMemory()[0x30], before[0x30]);
    // After the hang-up, even a frame start is neither echoed nor answered.
    const Bytes more = {0xFE, 0x00};
    for (std::uint8_t b : more)
        write.radio.Receive(b);
    EXPECT_TRUE(write.radio.TakeOutput().empty()) << "nothing after the hang-up";
}

TEST(TransceiverOptions, ParsesTheEmulateCommandLine)
{
    k7t::emu::Options options;
    std::string error;
    // With no --baud given, --paced yields baud 9600.
    ASSERT_TRUE(k7t::emu::ParseOptions({"--paced",
                                        "--model",
                                        "2321",
                                        "--revision",
                                        "2",
                                        "--comment",
                                        "DEMO",
                                        "--destination",
                                        "3",
                                        "--flags",
                                        "7",
                                        "--silent",
                                        "--lower-case",
                                        "--info-f0",
                                        "--bad-end",
                                        "--write-fails",
                                        "--bad-checksum-at",
                                        "12",
                                        "--hang-up-at",
                                        "40",
                                        "--memory",
                                        "/tmp/x.zcf"},
                                       options, error))
        << error;
    const TransceiverConfig& t = options.transceiver;
    EXPECT_EQ(options.baud, 9600);
    EXPECT_EQ(t.modelCode, 0x2321);
    EXPECT_EQ(t.revision, 2);
    EXPECT_EQ(t.comment, "DEMO");
    EXPECT_EQ(t.destination, 3);
    EXPECT_EQ(t.flags, 7);
    EXPECT_TRUE(t.faults.silent && t.faults.lowerCaseHex && t.faults.infoByteF0 && t.faults.badEndFrame &&
                t.faults.writeFails);
    EXPECT_EQ(t.faults.badChecksumAtFrame, 12);
    EXPECT_EQ(t.faults.hangUpAtFrame, 40);
    EXPECT_EQ(options.memoryFile, "/tmp/x.zcf");

    // Each of these must fail and leave a message: an unknown flag, a missing or non-numeric baud,
    // model 12345, destination 240, a negative frame number and a comment with bytes outside
    // ASCII.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--baud"},
        {"--baud", "fast"},
        {"--model", "12345"},
        {"--destination", "240"},
        {"--hang-up-at", "-1"},
        // a boat emoji: UTF-8 F0 9F 9A A4, bytes the transceiver cannot put in its information
        {"--comment", "\xF0\x9F\x9A\xA4 BOAT"}};
    for (const auto& args : bad) {
        k7t::emu::Options o;
        error.clear();
        EXPECT_FALSE(k7t::emu::ParseOptions(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(TransceiverOptions, MemoryFromCloneDataText)
{
    Transceiver::Memory memory{};
    std::string error;
    // A header line, a comment line, then lines of address, count and data, e.g. 0FF0 02 0102 puts
    // 01 and 02 at 0xFF0 and 0xFF1. Lower-case hex and a bare \n line end are accepted.
    ASSERT_TRUE(k7t::emu::ParseMemoryText("23200001\r\n#COMMENT\r\n0FF0020102\r\n0000010a\n", memory, error)) << error;
    EXPECT_EQ(memory[0xFF0], 0x01);
    EXPECT_EQ(memory[0xFF1], 0x02);
    EXPECT_EQ(memory[0x000], 0x0A);
    for (const char* text : {"23200001\n0FF8100000\n", "23200001\n00000201\n", "23200001\n0000XX\n"}) {
        error.clear();
        EXPECT_FALSE(k7t::emu::ParseMemoryText(text, memory, error)) << text;
        EXPECT_NE(error.find("line 2"), std::string::npos);
    }
}

}  // namespace

// The exchange engine fed byte by byte with a fake clock: no port, no real time.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "clone/CloneExchange.h"

namespace {

using k7t::CloneAction;
using k7t::CloneExchange;
using k7t::CloneMode;
using Bytes = std::vector<std::uint8_t>;
using status = k7t::CloneStatus;

// Appends the parts in list order into one new vector, so an empty list or empty parts add
// nothing; frames are assembled from header bytes, ASCII text and trailers this way.
Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Each character becomes one byte with no terminator added, so Ascii("") is empty and Ascii("F8")
// is the two bytes 'F' and '8', not the value 0xF8.
Bytes Ascii(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

// Frames as they arrive: FE FE, the frame's bytes, FD.
Bytes Framed(const Bytes& inner)
{
    // Example: Framed({0xEF, 0xEE}) gives FE FE EF EE FD. The inner bytes are placed as given, so
    // tests can build frames that are short, malformed or lack a command byte.
    return Cat({{0xFE, 0xFE}, inner, {0xFD}});
}

// The transceiver's data frame for a data line, checksum appended in hex.
Bytes RadioData(std::string_view line, std::string_view checksum)
{
    // The header EF EE E4 is the reverse of the EE EF order in our own requests. The checksum text
    // is passed in rather than computed, so tests can send wrong or lower-case checksums on
    // purpose.
    return Framed(Cat({{0xEF, 0xEE, 0xE4}, Ascii(line), Ascii(checksum)}));
}

// The transceiver's end frame, E5 followed by the maker's name text; built once and reused by the
// read, dispatch and framing tests.
const Bytes kEndFrame = Framed(Cat({{0xEF, 0xEE, 0xE5}, Ascii("Ozra Inc.")}));

// Drives one exchange: performs its waits on the fake clock and records what it sends.
class Harness {
public:
    // Model 0x2320 and revision 0x0001 match the bytes 23 20 and 00 01 in every expected request
    // and reply. The default total of 256 is the line count that progress is measured against.
    // Draining right after Start records the first wait, send, wait and moves now from 1000 to
    // 1400 before the test begins.
    explicit Harness(CloneMode mode, std::vector<std::string> lines = {}, int total = 256)
    {
        CloneExchange::Setup setup;
        setup.mode = mode;
        setup.modelCode = 0x2320;
        setup.revision = 0x0001;
        setup.total = total;
        setup.lines = std::move(lines);
        // Start receives the current fake time. setup is moved in, so the Harness does not keep
        // the lines.
        exchange.Start(std::move(setup), now);
        Drain();
    }

    // Each byte gets its own OnByte and Drain. A frame the engine sends in answer to an echo is
    // therefore recorded, and its waits advance now, before the next byte arrives, as bytes from a
    // real port would.
    void Feed(const Bytes& bytes)
    {
        for (std::uint8_t b : bytes) {
            exchange.OnByte(b, now);
            Drain();
        }
    }
    // What the cable gives back of our last frame.
    void EchoLast() { Feed(sent.back()); }
    // Moves the clock first and then lets the engine check for silence. No Drain follows, so tests
    // read only Status after a tick.
    void Tick(std::int64_t ms)
    {
        now += ms;
        exchange.OnTick(now);
    }

    // Wait actions are not sleeps: they add their length to now, so a 200 ms wait makes every
    // later byte and tick 200 ms later. Sends are kept both as bytes and in order. StagingLine
    // actions collect the decoded data lines of a read.
    void Drain()
    {
        for (CloneAction& a : exchange.TakeActions()) {
            switch (a.kind) {
            case CloneAction::Kind::Send:
                sent.push_back(a.bytes);
                order.push_back("send");
                break;
            case CloneAction::Kind::Wait:
                now += a.milliseconds;
                waits.push_back(a.milliseconds);
                order.push_back("wait" + std::to_string(a.milliseconds));
                break;
            case CloneAction::Kind::StagingLine:
                lines.push_back(a.line);
                break;
            }
        }
    }

    CloneExchange exchange;
    // Starting at 1000 ms puts the start in whole second 1; the timeout tests assert now stays
    // below 2000 after setup and count whole seconds from there.
    std::int64_t now = 1000;
    std::vector<Bytes> sent;
    std::vector<int> waits;
    // Interleaves "send" with "wait" plus the length, so one vector compare checks the sequence,
    // e.g. wait200, send, wait200.
    std::vector<std::string> order;
    std::vector<std::string> lines;
};

// A full information reply: model 23 20, revision 00 01, 16 comment bytes, destination, flags.
Bytes InfoReply(std::uint8_t destination = 3, std::uint8_t flags = 0x07)
{
    // Header EF EE E1, model 23 20, revision 00 01, then 18 block bytes. The defaults 3 and 0x07
    // are the bytes the stored-reply test expects at block positions 16 and 17.
    return Framed(Cat({{0xEF, 0xEE, 0xE1, 0x23, 0x20, 0x00, 0x01}, Ascii("MY RADIO 16CHARS"), {destination, flags}}));
}

// Every mode has the same shape: wait 200, one request, wait 200. Only the command byte and the
// last two bytes differ, and until something comes back a timeout would end as NoAnswer.
TEST(CloneExchangeRequest, EachModeWaitsSendsItsRequestAndWaits)
{
    struct Case {
        CloneMode mode;
        Bytes request;
    };
    const Case cases[] = {
        // FE FE | to radio EE | from us EF | command | model 23 20 | 00 00 or revision 00 01 | FD
        {CloneMode::Information, {0xFE, 0xFE, 0xEE, 0xEF, 0xE0, 0x23, 0x20, 0x00, 0x00, 0xFD}},
        {CloneMode::Read, {0xFE, 0xFE, 0xEE, 0xEF, 0xE2, 0x23, 0x20, 0x00, 0x01, 0xFD}},
        {CloneMode::Write, {0xFE, 0xFE, 0xEE, 0xEF, 0xE3, 0x23, 0x20, 0x00, 0x01, 0xFD}},
    };
    for (const Case& c : cases) {
        Harness h(c.mode);
        EXPECT_EQ(h.order, (std::vector<std::string>{"wait200", "send", "wait200"}));
        ASSERT_EQ(h.sent.size(), 1u);
        EXPECT_EQ(h.sent[0], c.request);
        EXPECT_EQ(h.exchange.Status(), status::Running);
        EXPECT_EQ(h.exchange.TimeoutStatus(), status::NoAnswer);
    }
}

// The echo of our own request changes the timeout outcome from NoAnswer to AnswerMissing. The
// reply then finishes the exchange and stores 16 comment bytes plus destination and flags, 18 in
// all.
TEST(CloneExchangeInformation, ReplyAfterEchoIsStored)
{
    Harness h(CloneMode::Information);
    h.EchoLast();
    EXPECT_EQ(h.exchange.TimeoutStatus(), status::AnswerMissing);
    h.Feed(InfoReply(3, 0x07));
    EXPECT_EQ(h.exchange.Status(), status::Finished);
    EXPECT_EQ(h.exchange.InfoModelCode(), 0x2320);
    EXPECT_EQ(h.exchange.InfoRevision(), 1);
    ASSERT_EQ(h.exchange.InfoLength(), 18u);
    const Bytes expected = Cat({Ascii("MY RADIO 16CHARS"), {0x03, 0x07}});
    EXPECT_EQ(h.exchange.InfoBlock(), expected);
}

// InfoLength reports the 3 bytes received, while InfoBlock stays 18 bytes long with the other 15
// zero.
TEST(CloneExchangeInformation, ShortReplyLeavesMissingBytesZero)
{
    Harness h(CloneMode::Information);
    h.EchoLast();
    // model 23 20, revision 00 02, then only 3 block bytes "ABC"
    h.Feed(Framed({0xEF, 0xEE, 0xE1, 0x23, 0x20, 0x00, 0x02, 'A', 'B', 'C'}));
    EXPECT_EQ(h.exchange.Status(), status::Finished);
    EXPECT_EQ(h.exchange.InfoRevision(), 2);
    EXPECT_EQ(h.exchange.InfoLength(), 3u);
    Bytes expected(18, 0);
    expected[0] = 'A';
    expected[1] = 'B';
    expected[2] = 'C';
    EXPECT_EQ(h.exchange.InfoBlock(), expected);
}

// A rejected reply must not overwrite the stored data. The second reply carries model 23 21 and
// destination F0, yet the model code and block byte 16, the destination 1 from the first reply,
// remain.
TEST(CloneExchangeInformation, InfoByteF0FailsAndKeepsThePreviousReply)
{
    Harness first(CloneMode::Information);
    first.EchoLast();
    first.Feed(InfoReply(1, 0));
    ASSERT_EQ(first.exchange.Status(), status::Finished);

    // The same engine runs the next exchange, as the protocol object does.
    CloneExchange& ex = first.exchange;
    CloneExchange::Setup setup;
    setup.mode = CloneMode::Information;
    setup.modelCode = 0x2320;
    // Restarts the same object. setup is copied here, not moved, and sent is cleared before Drain,
    // so EchoLast echoes the new request instead of the first exchange's request.
    ex.Start(setup, first.now);
    first.sent.clear();
    first.Drain();
    first.EchoLast();
    // destination byte 0xF0: information bytes must stay below 0xF0
    first.Feed(Framed(Cat({{0xEF, 0xEE, 0xE1, 0x23, 0x21, 0x00, 0x01}, Ascii("MY RADIO 16CHARS"), {0xF0, 0x00}})));
    EXPECT_EQ(ex.Status(), status::ProtocolError);
    // ProtocolError maps to result code 77, as the end-of-exchange table also shows for its high
    // statuses.
    EXPECT_EQ(k7t::ResultCode(CloneExchange::ResultOf(ex.Status())), 77);
    EXPECT_EQ(ex.InfoModelCode(), 0x2320);
    EXPECT_EQ(ex.InfoBlock()[16], 1);
}

// The frame is 7 header bytes plus 293 'x', 300 in all. Only 255 frame bytes are kept, so the
// block is 255 - 7 = 248 bytes, and the overlong reply still finishes instead of failing.
TEST(CloneExchangeInformation, OverlongReplyKeepsOnly255FrameBytes)
{
    Harness h(CloneMode::Information);
    h.EchoLast();
    Bytes reply = {0xEF, 0xEE, 0xE1, 0x23, 0x20, 0x00, 0x01};
    reply.resize(300, 'x');
    h.Feed(Framed(reply));
    EXPECT_EQ(h.exchange.Status(), status::Finished);
    EXPECT_EQ(h.exchange.InfoLength(), 255u - 7u);
}

// One row of the dispatch table: a frame arriving in a mode, after the request's echo or not.
struct DispatchCase {
    const char* name;
    CloneMode mode;
    bool afterEcho;
    Bytes frame;
    k7t::CloneStatus status;
    k7t::CloneStatus timeoutStatus;
};

// gtest finds this overload by argument-dependent lookup and prints just the row name in failure
// messages instead of the raw bytes.
void PrintTo(const DispatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class CloneExchangeDispatch : public testing::TestWithParam<DispatchCase> {};

// afterEcho false means the frame arrives while our request has not come back yet, which decides
// whether the timeout outcome is still NoAnswer.
TEST_P(CloneExchangeDispatch, FrameSetsStatus)
{
    const DispatchCase& c = GetParam();
    Harness h(c.mode);
    if (c.afterEcho)
        h.EchoLast();
    h.Feed(c.frame);
    EXPECT_EQ(h.exchange.Status(), c.status);
    EXPECT_EQ(h.exchange.TimeoutStatus(), c.timeoutStatus);
}

// Address 00 00, count 10, data bytes 00 11 .. FF summing to 0x11 * 120 = 0x7F8; the total 0x808
// has low byte 08, and its negation is 0xF8.
const Bytes kGoodLine = RadioData(
    "000010"
    "00112233445566778899AABBCCDDEEFF",
    "F8");

// EchoE1Ignored and EchoE6Ignored keep NoAnswer, so an echo of a command we did not send does not
// count as our echo. InfoReplyBySecondByte and InfoReplyByFirstByte show that either EF first or
// EE second marks the transceiver. The last row is FE FD, a single preamble byte closed at once.
INSTANTIATE_TEST_SUITE_P(
    Table, CloneExchangeDispatch,
    testing::Values(
        // Echoes (EE EF first): must equal what was sent.
        DispatchCase{"EchoE0Same", CloneMode::Information, false, Framed({0xEE, 0xEF, 0xE0, 0x23, 0x20, 0x00, 0x00}),
                     status::Running, status::AnswerMissing},
        DispatchCase{"EchoE0Differs", CloneMode::Information, false, Framed({0xEE, 0xEF, 0xE0, 0x23, 0x21, 0x00, 0x00}),
                     status::ProtocolError, status::AnswerMissing},
        DispatchCase{"EchoE2Same", CloneMode::Read, false, Framed({0xEE, 0xEF, 0xE2, 0x23, 0x20, 0x00, 0x01}),
                     status::Running, status::AnswerMissing},
        DispatchCase{"EchoE2Differs", CloneMode::Read, false, Framed({0xEE, 0xEF, 0xE2, 0x23, 0x20, 0x00, 0x02}),
                     status::ProtocolError, status::AnswerMissing},
        DispatchCase{"EchoE2InInformation", CloneMode::Information, false,
                     Framed({0xEE, 0xEF, 0xE2, 0x23, 0x20, 0x00, 0x00}), status::ProtocolError, status::AnswerMissing},
        DispatchCase{"EchoE5NeverSentInRead", CloneMode::Read, true,
                     Framed(Cat({{0xEE, 0xEF, 0xE5}, Ascii("Ozra Inc.")})), status::ProtocolError,
                     status::AnswerMissing},
        DispatchCase{"EchoE1Ignored", CloneMode::Information, false, Framed({0xEE, 0xEF, 0xE1, 0x00}), status::Running,
                     status::NoAnswer},
        DispatchCase{"EchoE6Ignored", CloneMode::Write, false, Framed({0xEE, 0xEF, 0xE6, 0x00}), status::Running,
                     status::NoAnswer},
        // The transceiver's frames (EF first or EE second).
        DispatchCase{"InfoReplyInRead", CloneMode::Read, true, InfoReply(), status::ProtocolError,
                     status::AnswerMissing},
        DispatchCase{"InfoReplyTooShort", CloneMode::Information, true, Framed({0xEF, 0xEE, 0xE1, 0x23, 0x20, 0x00}),
                     status::ProtocolError, status::AnswerMissing},
        DispatchCase{"InfoReplyBySecondByte", CloneMode::Information, true,
                     Framed({0x00, 0xEE, 0xE1, 0x23, 0x20, 0x00, 0x01}), status::Finished, status::AnswerMissing},
        DispatchCase{"InfoReplyByFirstByte", CloneMode::Information, true,
                     Framed({0xEF, 0x00, 0xE1, 0x23, 0x20, 0x00, 0x01}), status::Finished, status::AnswerMissing},
        DispatchCase{"DataInInformation", CloneMode::Information, true, kGoodLine, status::ProtocolError,
                     status::AnswerMissing},
        DispatchCase{"DataInRead", CloneMode::Read, true, kGoodLine, status::Running, status::AnswerMissing},
        DispatchCase{"EndInInformation", CloneMode::Information, true, kEndFrame, status::ProtocolError,
                     status::AnswerMissing},
        DispatchCase{"EndInRead", CloneMode::Read, true, kEndFrame, status::Finished, status::AnswerMissing},
        DispatchCase{"ResultInRead", CloneMode::Read, true, Framed({0xEF, 0xEE, 0xE6, 0x00}), status::ProtocolError,
                     status::AnswerMissing},
        DispatchCase{"ResultBeforeEndEcho", CloneMode::Write, false, Framed({0xEF, 0xEE, 0xE6, 0x00}),
                     status::ProtocolError, status::NoAnswer},
        DispatchCase{"RadioE0Ignored", CloneMode::Information, true, Framed({0xEF, 0xEE, 0xE0, 0x23, 0x20, 0x00, 0x00}),
                     status::Running, status::AnswerMissing},
        DispatchCase{"RadioE2Ignored", CloneMode::Read, true, Framed({0xEF, 0xEE, 0xE2, 0x23, 0x20, 0x00, 0x01}),
                     status::Running, status::AnswerMissing},
        DispatchCase{"RadioE3Ignored", CloneMode::Read, true, Framed({0xEF, 0xEE, 0xE3, 0x23, 0x20, 0x00, 0x01}),
                     status::Running, status::AnswerMissing},
        DispatchCase{"OtherOriginIgnored", CloneMode::Information, true,
                     Framed({0x01, 0x02, 0xE1, 0x23, 0x20, 0x00, 0x01}), status::Running, status::AnswerMissing},
        DispatchCase{"OtherCommandIgnored", CloneMode::Read, true, Framed({0xEF, 0xEE, 0xE7, 0x00}), status::Running,
                     status::AnswerMissing},
        DispatchCase{"TwoByteFrameIgnored", CloneMode::Information, true, Framed({0xEF, 0xEE}), status::Running,
                     status::AnswerMissing},
        DispatchCase{"EmptyFrameIgnored", CloneMode::Information, true, Bytes{0xFE, 0xFD}, status::Running,
                     status::AnswerMissing}),
    [](const testing::TestParamInfo<DispatchCase>& info) { return std::string(info.param.name); });

// begin() + 2 drops the reply's own FE FE, so the lone FE after the noise byte 44 must be enough
// to open the frame that the reply completes.
TEST(CloneExchangeFraming, StrayBytesAndDoublePreambleAreDiscarded)
{
    Harness h(CloneMode::Information);
    h.EchoLast();
    // 11 22 33: line noise; FE FE: start; 44: more noise; FE: starts again; then the reply.
    Bytes noisy = {0x11, 0x22, 0x33, 0xFE, 0xFE, 0x44, 0xFE};
    const Bytes reply = InfoReply();
    noisy.insert(noisy.end(), reply.begin() + 2, reply.end());
    h.Feed(noisy);
    EXPECT_EQ(h.exchange.Status(), status::Finished);
    EXPECT_EQ(h.exchange.InfoBlock()[0], 'M');
}

// A stray FD with no frame open must not deliver the last frame again: one staging line, a
// FrameCounter of 1, and the exchange still running.
TEST(CloneExchangeFraming, StrayEndByteDoesNotRepeatAFrame)
{
    Harness h(CloneMode::Read);
    h.EchoLast();
    h.Feed(kGoodLine);
    h.Feed({0xFD});  // noise: an end byte without a frame
    EXPECT_EQ(h.lines.size(), 1u);
    EXPECT_EQ(h.exchange.FrameCounter(), 1);
    EXPECT_EQ(h.exchange.Status(), status::Running);
}

// Once Finished, later frames are dropped. A good data frame yields no staging line, and a
// one-digit data frame does not turn Finished into an error.
TEST(CloneExchangeFraming, BytesAfterTheEndAreIgnored)
{
    Harness h(CloneMode::Read);
    h.EchoLast();
    h.Feed(kEndFrame);
    ASSERT_EQ(h.exchange.Status(), status::Finished);
    h.Feed(kGoodLine);
    h.Feed(Framed({0xEF, 0xEE, 0xE4, '0'}));
    EXPECT_TRUE(h.lines.empty());
    EXPECT_EQ(h.exchange.Status(), status::Finished);
}

// The checksum is the negated byte sum, low 8 bits, written as two upper-case hex digits after the
// line: the sum 0x48 gives 0x100 - 0x48 = 0xB8.
TEST(CloneExchangeData, ChecksumOfTheDescribedExample)
{
    // line 00 00 | 02 | 12 34: -(0x00 + 0x00 + 0x02 + 0x12 + 0x34) = 0xB8
    EXPECT_EQ(CloneExchange::DataFrame("0000021234"), Framed(Cat({{0xEE, 0xEF, 0xE4}, Ascii("0000021234B8")})));
    // Checksum takes the decoded bytes, while DataFrame takes the hex text and both decodes it and
    // appends the checksum.
    EXPECT_EQ(CloneExchange::Checksum({0x00, 0x00, 0x02, 0x12, 0x34}), 0xB8);
}

TEST(CloneExchangeData, HexDecodingTakesUpperCaseDigitsOnly)
{
    // Each pair of digits forms one byte, and 'a' and 'f' decode as 0, so "af" becomes 0x00.
    EXPECT_EQ(CloneExchange::DecodeHex("09AFaf"), (Bytes{0x09, 0xAF, 0x00}));
    // 'G' decodes as 0, so "1G" is 0x10, and the lone final "2" becomes 0x02 instead of 0x20.
    EXPECT_EQ(CloneExchange::DecodeHex("1G2"), (Bytes{0x10, 0x02}));  // odd final digit is its value
    EXPECT_TRUE(CloneExchange::DecodeHex("").empty());
}

TEST(CloneExchangeData, ReceivedFramesBecomeStagingLinesOrFail)
{
    struct Case {
        const char* name;
        Bytes frame;
        k7t::CloneStatus status;
        std::vector<std::string> lines;
    };
    // 00 10 | 10 | 00 11 .. FF: sum 0x10 + 0x10 + 0x7F8 = 0x818, checksum 0xE8
    const std::string line =
        "001010"
        "00112233445566778899AABBCCDDEEFF";
    // "count mismatch" has count 0F but 16 data bytes, with E9 = -(0x10 + 0x0F + 0x7F8) so the
    // checksum passes; a matching checksum alone is not enough. "checksum only" has no address or
    // count bytes at all.
    const Case cases[] = {
        {"good", RadioData(line, "E8"), status::Running, {line}},
        {"one digit changed",
         RadioData("001010"
                   "00112233445566778899AABBCCDDEEFE",
                   "E8"),
         status::ProtocolError,
         {}},
        {"lower case digits",
         RadioData("001010"
                   "00112233445566778899aabbccddeeff",
                   "E8"),
         status::ProtocolError,
         {}},
        // 00 10 | 0F | 16 data bytes: sum adjusted so that the checksum passes; count does not
        {"count mismatch",
         RadioData("00100F"
                   "00112233445566778899AABBCCDDEEFF",
                   "E9"),
         status::ProtocolError,
         {}},
        {"checksum only", RadioData("", "00"), status::ProtocolError, {}},
        // 00 00 | 00 | no data | checksum 00: a consistent empty line
        {"empty line", RadioData("000000", "00"), status::Running, {"000000"}},
    };
    // Each case gets a fresh harness, and SCOPED_TRACE labels failures with the case name.
    // Rejected frames must produce no staging line at all, not a line followed by an error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(CloneMode::Read);
        h.EchoLast();
        h.Feed(c.frame);
        EXPECT_EQ(h.exchange.Status(), c.status);
        EXPECT_EQ(h.lines, c.lines);
    }
}

// With total 2, progress is lines received as a percentage of the total: 1 of 2 gives 50 and 2 of
// 2 gives 100. The end frame then finishes with result code 0.
TEST(CloneExchangeData, ReadOfTwoLinesThenEnd)
{
    Harness h(CloneMode::Read, {}, 2);
    h.EchoLast();
    h.Feed(
        RadioData("000010"
                  "00112233445566778899AABBCCDDEEFF",
                  "F8"));
    EXPECT_EQ(h.exchange.Progress(), 50);
    h.Feed(
        RadioData("001010"
                  "00112233445566778899AABBCCDDEEFF",
                  "E8"));
    EXPECT_EQ(h.exchange.Progress(), 100);
    h.Feed(kEndFrame);
    EXPECT_EQ(h.exchange.Status(), status::Finished);
    EXPECT_EQ(k7t::ResultCode(CloneExchange::ResultOf(h.exchange.Status())), 0);
    EXPECT_EQ(h.lines.size(), 2u);
    EXPECT_EQ(h.lines[0],
              "000010"
              "00112233445566778899AABBCCDDEEFF");
}

// The text is compared byte for byte: a change of case, a changed or extra dot, a missing dot or
// an empty text each fail.
TEST(CloneExchangeData, EndFrameMustCarryExactlyTheMakersName)
{
    struct Case {
        std::string text;
        k7t::CloneStatus status;
    };
    const Case cases[] = {
        {"Ozra Inc.", status::Finished},      {"OZRA INC.", status::ProtocolError},
        {"Ozra Inc!", status::ProtocolError}, {"Ozra Inc..", status::ProtocolError},
        {"Ozra Inc", status::ProtocolError},  {"", status::ProtocolError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Harness h(CloneMode::Read);
        h.EchoLast();
        h.Feed(Framed(Cat({{0xEF, 0xEE, 0xE5}, Ascii(c.text)})));
        EXPECT_EQ(h.exchange.Status(), c.status);
    }
}

// A comment-only list has no data to send. After the E3 echo, one 200 ms wait leads straight to
// the end frame and progress jumps to 100. The end frame's echo keeps it running, and only the E6
// result 00 finishes.
TEST(CloneExchangeWrite, HeaderOnlySendsEndFrameRightAfterTheRequestEcho)
{
    Harness h(CloneMode::Write, {"#COMMENT"}, 1);
    // Clearing order first leaves only the actions caused by the echo for the compare.
    h.order.clear();
    h.EchoLast();
    // echo of E3: wait 200 ms, then at once E5 "Ozra Inc."
    EXPECT_EQ(h.order, (std::vector<std::string>{"wait200", "send"}));
    EXPECT_EQ(h.sent.back(), Framed(Cat({{0xEE, 0xEF, 0xE5}, Ascii("Ozra Inc.")})));
    EXPECT_EQ(h.exchange.Progress(), 100);
    h.EchoLast();
    EXPECT_EQ(h.exchange.Status(), status::Running);
    h.Feed(Framed({0xEF, 0xEE, 0xE6, 0x00}));
    EXPECT_EQ(h.exchange.Status(), status::Finished);
}

// The two echoes are the request and the end frame; after them only a result byte of 00 finishes,
// while 01 or a missing byte is a ProtocolError.
TEST(CloneExchangeWrite, ResultByteDecides)
{
    const std::pair<Bytes, status> cases[] = {
        {Framed({0xEF, 0xEE, 0xE6, 0x00}), status::Finished},
        {Framed({0xEF, 0xEE, 0xE6, 0x01}), status::ProtocolError},
        {Framed({0xEF, 0xEE, 0xE6}), status::ProtocolError},  // no result byte at all
    };
    for (const auto& [frame, expected] : cases) {
        Harness h(CloneMode::Write, {"#"}, 1);
        h.EchoLast();
        h.EchoLast();
        h.Feed(frame);
        EXPECT_EQ(h.exchange.Status(), expected);
    }
}

// "#C" is skipped, so the E3 echo sends the first data line. An echo that differs from it stops
// the write with a ProtocolError and sends nothing more. In the second run the correct echo leads
// on to the next data line, with blanks and the carriage return trimmed and the indented comment
// skipped, and a third echo leads to the end frame.
TEST(CloneExchangeWrite, EachLineGoesAfterTheEchoOfThePrevious)
{
    Harness h(CloneMode::Write, {"#C", "0000021234", "  #later comment  ", " 0010021234 \r"}, 3);
    h.EchoLast();  // E3 echo: first line
    ASSERT_EQ(h.sent.size(), 2u);
    EXPECT_EQ(h.sent[1], Framed(Cat({{0xEE, 0xEF, 0xE4}, Ascii("0000021234B8")})));
    h.Feed(Framed(Cat({{0xEE, 0xEF, 0xE4}, Ascii("0000021234B9")})));  // an echo that differs
    EXPECT_EQ(h.exchange.Status(), status::ProtocolError);
    EXPECT_EQ(h.sent.size(), 2u) << "nothing follows a bad echo";

    Harness g(CloneMode::Write, {"#C", "0000021234", "  #later comment  ", " 0010021234 \r"}, 3);
    g.EchoLast();
    g.EchoLast();
    ASSERT_EQ(g.sent.size(), 3u);
    // 00 10 | 02 | 12 34: -(0x10 + 0x02 + 0x12 + 0x34) = 0xA8; blanks trimmed, comment skipped
    EXPECT_EQ(g.sent[2], Framed(Cat({{0xEE, 0xEF, 0xE4}, Ascii("0010021234A8")})));
    g.EchoLast();
    EXPECT_EQ(g.sent[3], Framed(Cat({{0xEE, 0xEF, 0xE5}, Ascii("Ozra Inc.")})));
}

TEST(CloneExchangeWrite, MalformedLinesNeverReachPastTheirText)
{
    // An odd digit count: "0000011" decodes to one data byte from the single digit "1",
    // and only the 7 characters there are go out.
    const Bytes odd = CloneExchange::DataFrame("0000011");
    // 00 00 | 01 | 01: checksum -(0x01 + 0x01) = 0xFE
    EXPECT_EQ(odd, Framed(Cat({{0xEE, 0xEF, 0xE4}, Ascii("0000011FE")})));
    // "12" has no count or data: it is a single byte 0x12, so the checksum is 0x100 - 0x12 = 0xEE,
    // and the two characters go out unchanged.
    const Bytes tiny = CloneExchange::DataFrame("12");
    EXPECT_EQ(tiny, Framed(Cat({{0xEE, 0xEF, 0xE4}, Ascii("12EE")})));
}

// Builds 240 data lines, for addresses 0000 to 0EF0 in steps of 16, after one comment line, with a
// total of 241. Progress must stay below 100 while data goes out and reach 100 only when the end
// frame is sent, which makes 1 request + 240 lines + 1 end frame.
TEST(CloneExchangeWrite, ProgressOf240LinesReaches100OnlyWithTheEndFrame)
{
    std::vector<std::string> lines = {"#"};
    for (int a = 0; a < 0xF00; a += 16) {
        char text[40];
        // Four hex address digits, count 10 and 32 data digits make 38 characters plus the
        // terminator, which fits the 40-byte buffer.
        std::snprintf(text, sizeof text, "%04X10%s", a, "000102030405060708090A0B0C0D0E0F");
        lines.emplace_back(text);
    }
    Harness h(CloneMode::Write, lines, 241);
    std::vector<int> seen = {h.exchange.Progress()};
    h.EchoLast();
    // Index 4 is the command byte after FE FE and the EE EF address pair, so the loop runs while
    // the last frame sent is data (E4).
    while (h.exchange.Status() == status::Running && h.sent.back()[4] == 0xE4) {
        // Records each distinct progress value once, so the compare below checks the steps taken
        // rather than every frame.
        if (seen.back() != h.exchange.Progress())
            seen.push_back(h.exchange.Progress());
        EXPECT_LT(h.exchange.Progress(), 100);
        h.EchoLast();
    }
    seen.push_back(h.exchange.Progress());
    EXPECT_EQ(h.sent.size(), 1u + 240u + 1u);
    EXPECT_EQ(seen, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

// The silence counts whole clock seconds from the last frame: a start in second 1 is still running
// at 3.999 and ends at 4.000. The outcome depends on the stage: NoAnswer if our last frame never
// came back, AnswerMissing if the request was echoed but no answer followed. Every outcome here
// maps to result 77.
TEST(CloneExchangeTimeout, SilenceEndsWithTheStatusOfTheStage)
{
    struct Case {
        const char* name;
        CloneMode mode;
        int echoes;  // how many of our frames came back
        k7t::CloneStatus status;
    };
    const Case cases[] = {
        {"nothing at all", CloneMode::Read, 0, status::NoAnswer},
        {"information request echoed", CloneMode::Information, 1, status::AnswerMissing},
        {"read request echoed", CloneMode::Read, 1, status::AnswerMissing},
        {"write line sent, no echo", CloneMode::Write, 1, status::NoAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(c.mode, {"0000021234"}, 2);
        for (int i = 0; i < c.echoes; ++i)
            h.EchoLast();
        // The last frame (or the start with its waits) fell in whole second 1.
        ASSERT_LT(h.now, 2000);
        // Moves now to exactly 3999, the last millisecond of second 3.
        h.Tick(3999 - h.now);  // second 3: advanced by 2, not more
        EXPECT_EQ(h.exchange.Status(), status::Running);
        h.Tick(1);  // second 4
        EXPECT_EQ(h.exchange.Status(), c.status);
        EXPECT_EQ(k7t::ResultCode(CloneExchange::ResultOf(h.exchange.Status())), 77);
    }
}

TEST(CloneExchangeTimeout, FramesThatAreNoAnswerDoNotKeepTheExchangeAlive)
{
    // Another device on the line, or noise, may close frames all the time; an information
    // exchange has no Cancel, so only a frame of this conversation may restart the silence.
    struct Case {
        const char* name;
        CloneMode mode;
        int echoes;
        Bytes frame;
        k7t::CloneStatus status;
    };
    const Case cases[] = {
        {"foreign frame", CloneMode::Information, 1, Framed({0x00, 0x94, 0x03, 0x01}), status::AnswerMissing},
        {"stray end byte", CloneMode::Information, 0, Bytes{0xFD}, status::NoAnswer},
        {"frame without command", CloneMode::Information, 1, Framed({0xEF, 0xEE}), status::AnswerMissing},
        {"transceiver repeats a request", CloneMode::Read, 1, Framed({0xEF, 0xEE, 0xE2, 0x23, 0x20, 0x00, 0x01}),
         status::AnswerMissing},
        {"echo of a write result", CloneMode::Write, 0, Framed({0xEE, 0xEF, 0xE6, 0x00}), status::NoAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(c.mode, {"0000021234"}, 2);
        for (int i = 0; i < c.echoes; ++i)
            h.EchoLast();
        // Frames are fed every 500 ms for up to 20 rounds. If they restarted the silence, the
        // status would still be Running after 10 s; instead it must end within 4000 ms of the last
        // real answer.
        const std::int64_t lastAnswer = h.now;
        for (int i = 0; i < 20 && h.exchange.Status() == status::Running; ++i) {
            h.now += 500;
            h.Feed(c.frame);
            h.exchange.OnTick(h.now);
        }
        EXPECT_EQ(h.exchange.Status(), c.status);
        EXPECT_LE(h.now - lastAnswer, 4000) << "ends within 2 to 3 whole seconds";
    }
}

// The frame arrives at 20.900, in second 20. At 22.999 only seconds 21 and 22 have ended, but at
// 23.000 the third boundary passes, so only 2.1 s after the frame counts as three whole seconds.
TEST(CloneExchangeTimeout, CountsWholeSecondsFromTheLastFrame)
{
    Harness h(CloneMode::Read);
    h.EchoLast();
    h.now = 20'900;  // late in second 20
    h.Feed(kGoodLine);
    h.Tick(2099);  // 22.999: second 22
    EXPECT_EQ(h.exchange.Status(), status::Running);
    h.Tick(1);  // 23.000: 2.1 s after the frame, three seconds on the clock
    EXPECT_EQ(h.exchange.Status(), status::AnswerMissing);
}

// The echo arrives in second 50 and EchoLast performs its 200 ms wait and sends the line. A tick
// at 52.999 falls in second 52, so the exchange must still be running.
TEST(CloneExchangeTimeout, WaitsOfAFrameCountBeforeTheSilence)
{
    Harness h(CloneMode::Write, {"0000021234"}, 2);
    h.now = 50'000;
    h.EchoLast();  // the E3 echo waits 200 ms before the first line goes
    h.now = 52'999;
    h.exchange.OnTick(h.now);
    EXPECT_EQ(h.exchange.Status(), status::Running);
}

// Cancel gives Cancelled with result 1, and a port failure after the echo gives AnswerMissing.
// After a local failure has set ProtocolError, a later cancel leaves the status unchanged.
TEST(CloneExchangeEnd, CancelAndPortFailure)
{
    Harness cancelled(CloneMode::Read);
    cancelled.exchange.OnCancel();
    EXPECT_EQ(cancelled.exchange.Status(), status::Cancelled);
    EXPECT_EQ(k7t::ResultCode(CloneExchange::ResultOf(cancelled.exchange.Status())), 1);

    Harness pulled(CloneMode::Read);
    pulled.EchoLast();
    pulled.exchange.OnPortFailure();
    EXPECT_EQ(pulled.exchange.Status(), status::AnswerMissing);

    Harness local(CloneMode::Read);
    local.exchange.OnLocalFailure();
    EXPECT_EQ(local.exchange.Status(), status::ProtocolError);
    local.exchange.OnCancel();  // the first end stands
    EXPECT_EQ(local.exchange.Status(), status::ProtocolError);
}

// Statuses are built from their integer values: 0 and 2 map to result 0, 1 maps to 1, and 80, 81
// and 82 map to 77. The value is streamed on failure to show which row failed.
TEST(CloneExchangeEnd, ResultsOfEveryStatus)
{
    const std::pair<int, int> table[] = {{0, 0}, {1, 1}, {2, 0}, {80, 77}, {81, 77}, {82, 77}};
    for (const auto& [s, result] : table)
        EXPECT_EQ(k7t::ResultCode(CloneExchange::ResultOf(static_cast<status>(s))), result) << s;
}

}  // namespace

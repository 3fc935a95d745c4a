/*
 * Runs one cloning exchange as a state machine with no I/O of its own. Start builds the request
 * frame and queues it, with waits, as actions. The caller drains those with TakeActions, carries
 * them out, and feeds each received byte to OnByte and each idle pass of its loop to OnTick.
 * OnByte collects the bytes between a preamble and the end byte, then Dispatch routes the frame:
 * our own echo goes to OnEcho, which drives the next send, and the transceiver's frames go to the
 * reply handlers, which finish, fail or queue staging lines. Once Done is true, every later input
 * is ignored.
 */
#include "clone/CloneExchange.h"

#include <algorithm>
#include <utility>

#include "clone/HexCodec.h"
#include "platform/Text.h"

namespace k7t {

namespace {

// Works in whole seconds of the caller's clock, rounding toward minus infinity: 1500 gives 1, -1
// and -1000 give -1, and -1001 gives -2.
std::int64_t WholeSecond(std::int64_t ms)
{
    // Floor division, so that a clock that starts below zero still ticks evenly.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

// FE FE EE EF, the command, the text, FD.
std::vector<std::uint8_t> OutgoingFrame(std::uint8_t command, std::string_view text)
{
    // The five header bytes and the end byte fit within the eight extra bytes reserved, and the
    // text follows unencoded, one byte per character.
    std::vector<std::uint8_t> frame;
    frame.reserve(text.size() + 8);
    for (std::uint8_t b : {CloneExchange::kPreamble, CloneExchange::kPreamble, CloneExchange::kRadioAddress,
                           CloneExchange::kComputerAddress, command})
        frame.push_back(b);
    for (char c : text)
        frame.push_back(static_cast<std::uint8_t>(c));
    frame.push_back(CloneExchange::kEndOfFrame);
    return frame;
}

}  // namespace

std::uint8_t CloneExchange::HexDigit(char c)
{
    // Clamped at 0 from below, so no negative result of HexDigitValue reaches the cast.
    return static_cast<std::uint8_t>(std::max(0, HexDigitValue(c, HexLetters::UpperOnly)));
}

std::vector<std::uint8_t> CloneExchange::DecodeHex(std::string_view text)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve((text.size() + 1) / 2);
    // Takes two characters per byte, high digit first: "ABC" gives 0xAB then 0x0C, matching the
    // reserve of (3+1)/2 = 2. An empty text gives an empty vector.
    for (std::size_t i = 0; i < text.size(); i += 2) {
        if (i + 1 < text.size())
            bytes.push_back(static_cast<std::uint8_t>(HexDigit(text[i]) << 4 | HexDigit(text[i + 1])));
        else
            bytes.push_back(HexDigit(text[i]));
    }
    return bytes;
}

std::uint8_t CloneExchange::Checksum(const std::vector<std::uint8_t>& bytes)
{
    unsigned sum = 0;
    for (std::uint8_t b : bytes)
        sum += b;
    // Sums in unsigned and keeps the low byte: bytes 01 02 sum to 3 and give 0xFD. A sum of 0 mod
    // 256 gives 0x100, which the cast turns into 0.
    return static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
}

std::vector<std::uint8_t> CloneExchange::DataFrame(std::string_view line)
{
    // Address, count and data decode on their own, as the line's fields; the checksum
    // covers their binary values.
    const std::string_view address = line.substr(0, std::min<std::size_t>(4, line.size()));
    // The fields are fixed columns: four characters of address, two of count, and the rest data. A
    // line of four characters or fewer has no count and no data.
    const std::string_view count = line.size() > 4 ? line.substr(4, 2) : std::string_view{};
    const std::string_view data = line.size() > 6 ? line.substr(6) : std::string_view{};
    std::vector<std::uint8_t> binary = DecodeHex(address);
    const std::vector<std::uint8_t> countBytes = DecodeHex(count);
    const std::vector<std::uint8_t> dataBytes = DecodeHex(data);
    binary.insert(binary.end(), countBytes.begin(), countBytes.end());
    binary.insert(binary.end(), dataBytes.begin(), dataBytes.end());
    // For the line "001002ABCD", the binary is 00 10 02 AB CD, whose sum 0x18A leaves 0x8A, so the
    // checksum is 0x76.
    const std::uint8_t checksum = Checksum(binary);

    // The characters that the decoded data stands for; an odd final digit is not padded.
    const std::size_t chars = std::min(dataBytes.size() * 2 + 6, line.size());
    // This always comes to the line's own length, because each data byte stands for at most two
    // characters: data "ABC" decodes to 2 bytes, and min(2*2+6, 9) keeps all 9.
    std::string text(line.substr(0, chars));
    AppendHex(text, checksum, 2);
    return OutgoingFrame(kCmdData, text);
}

CloneResult CloneExchange::ResultOf(CloneStatus status)
{
    // Running maps to Ok just as Finished does; the three error statuses, and any other value,
    // fall out of the switch to Failed.
    switch (status) {
    case CloneStatus::Finished:
    case CloneStatus::Running:
        return CloneResult::Ok;
    case CloneStatus::Cancelled:
        return CloneResult::Cancelled;
    case CloneStatus::ProtocolError:
    case CloneStatus::NoAnswer:
    case CloneStatus::AnswerMissing:
        break;
    }
    return CloneResult::Failed;
}

void CloneExchange::Start(Setup setup, std::int64_t nowMs)
{
    m_setup = std::move(setup);
    m_status = CloneStatus::Running;
    m_timeoutStatus = CloneStatus::NoAnswer;
    m_frameCounter = 0;
    // The flag is fixed here for the whole run; OnEcho and OnWriteResult use it to tell the end of
    // a write from the other modes.
    m_writeFlag = m_setup.mode == CloneMode::Write;
    m_endEcho = false;
    m_nextLine = 0;
    m_receive.clear();
    m_actions.clear();
    m_waitsSinceMarkMs = 0;

    std::uint8_t command = kCmdInfoRequest;
    std::uint8_t second[2] = {0x00, 0x00};  // the information request carries no revision
    // Read and Write put the revision, high byte first, into the two bytes after the model code:
    // revision 0x0102 goes out as 01 02.
    if (m_setup.mode != CloneMode::Information) {
        command = m_setup.mode == CloneMode::Read ? kCmdReadRequest : kCmdWriteRequest;
        second[0] = static_cast<std::uint8_t>(m_setup.revision >> 8);
        second[1] = static_cast<std::uint8_t>(m_setup.revision & 0xFF);
    }
    std::vector<std::uint8_t> request = {kPreamble,
                                         kPreamble,
                                         kRadioAddress,
                                         kComputerAddress,
                                         command,
                                         static_cast<std::uint8_t>(m_setup.modelCode >> 8),
                                         static_cast<std::uint8_t>(m_setup.modelCode & 0xFF),
                                         second[0],
                                         second[1],
                                         kEndOfFrame};
    // The transceiver needs a moment after the port opens and after each request.
    Wait(kRequestWaitMs);
    Send(std::move(request));
    Wait(kRequestWaitMs);
    // Both waits were added to m_waitsSinceMarkMs, so the mark lands 400 ms after nowMs: nowMs 10
    // 700 gives second 11, and OnTick first times out at second 14.
    TakeTimeMark(nowMs);
}

std::vector<CloneAction> CloneExchange::TakeActions()
{
    std::vector<CloneAction> actions;
    actions.swap(m_actions);
    return actions;
}

int CloneExchange::Progress() const
{
    if (m_frameCounter <= 0 || m_setup.total <= 0)
        return 0;
    const long long percent = static_cast<long long>(m_frameCounter) * 100 / m_setup.total;
    // Rounded down to a multiple of ten and capped: 37 of 256 frames gives 14, shown as 10, and a
    // counter above the total still shows 100.
    return static_cast<int>(std::min<long long>(100, percent - percent % 10));
}

void CloneExchange::TakeTimeMark(std::int64_t nowMs)
{
    // The waits asked for since the last mark are added to nowMs, because the driver spends them
    // sleeping and the line would otherwise seem silent for that long.
    m_markSecond = WholeSecond(nowMs + m_waitsSinceMarkMs);
    m_waitsSinceMarkMs = 0;
}

void CloneExchange::OnByte(std::uint8_t byte, std::int64_t nowMs)
{
    if (Done())
        return;
    // A preamble starts the frame afresh and drops any partial frame, so the two preambles of a
    // frame leave the buffer empty.
    if (byte == kPreamble) {
        m_receive.clear();
        return;
    }
    if (byte != kEndOfFrame) {
        // Bytes past kMaxFrame are dropped, while the frame still ends at the next end byte, so an
        // overlong frame arrives cut to 255 bytes.
        if (m_receive.size() < kMaxFrame)
            m_receive.push_back(byte);
        return;
    }
    // The frame is complete. Emptying the buffer here keeps a stray 0xFD from handing
    // the same frame over twice.
    std::vector<std::uint8_t> frame;
    frame.swap(m_receive);
    // Only a frame of this conversation shows that the transceiver is there: noise or
    // another device's frames must not keep an exchange alive that has no Cancel.
    if (Dispatch(frame))
        TakeTimeMark(nowMs);
}

void CloneExchange::OnTick(std::int64_t nowMs)
{
    if (Done())
        return;
    // Whole seconds are compared, so the time-out fires after more than two and up to three
    // seconds of real silence, depending on where the mark fell within its second.
    if (WholeSecond(nowMs) - m_markSecond > kSilentSeconds)
        m_status = m_timeoutStatus;
}

void CloneExchange::OnCancel()
{
    if (!Done())
        m_status = CloneStatus::Cancelled;
}

void CloneExchange::OnPortFailure()
{
    // The status given is whatever the silence time-out would report at this moment: NoAnswer
    // before an echo, AnswerMissing after a request's echo.
    if (!Done())
        m_status = m_timeoutStatus;
}

void CloneExchange::OnLocalFailure()
{
    Fail(CloneStatus::ProtocolError);
}

void CloneExchange::Fail(CloneStatus status)
{
    // A status that is already set is kept, so the first reason to stop wins.
    if (!Done())
        m_status = status;
}

void CloneExchange::Send(std::vector<std::uint8_t> frame)
{
    // What comes back: the frame without its two preamble bytes and its end byte.
    m_expectedEcho.assign(frame.begin() + 2, frame.end() - 1);
    // OnByte strips exactly those bytes, so OnEcho can compare the whole received frame with this
    // copy. Only the last frame sent is remembered.
    CloneAction action;
    action.kind = CloneAction::Kind::Send;
    action.bytes = std::move(frame);
    m_actions.push_back(std::move(action));
}

void CloneExchange::Wait(int milliseconds)
{
    CloneAction action;
    action.kind = CloneAction::Kind::Wait;
    action.milliseconds = milliseconds;
    m_actions.push_back(std::move(action));
    // A wait also pushes the next time mark forward; see TakeTimeMark.
    m_waitsSinceMarkMs += milliseconds;
}

bool CloneExchange::Dispatch(const std::vector<std::uint8_t>& frame)
{
    // Destination, source and command at least; anything shorter is noise.
    if (frame.size() < 3)
        return false;
    // Our address pair, in this order, marks our own frame coming back over the shared cable.
    if (frame[0] == kRadioAddress && frame[1] == kComputerAddress)
        return OnEcho(frame);
    // A frame addressed to the computer or sent by the transceiver goes to the reply handlers;
    // anything else is ignored and sets no time mark.
    if (frame[0] == kComputerAddress || frame[1] == kRadioAddress)
        return OnTransceiverFrame(frame);
    return false;
}

bool CloneExchange::OnEcho(const std::vector<std::uint8_t>& frame)
{
    // The echo must equal the whole last frame sent, not only its command.
    const bool same = frame == m_expectedEcho;
    switch (frame[2]) {
    case kCmdInfoRequest:
        if (!same)
            Fail(CloneStatus::ProtocolError);
        // From here on, a silent line means the transceiver got the request but did not answer it.
        m_timeoutStatus = CloneStatus::AnswerMissing;
        break;
    case kCmdReadRequest:
        if (!same)
            Fail(CloneStatus::ProtocolError);
        m_timeoutStatus = CloneStatus::AnswerMissing;
        m_frameCounter = 0;
        break;
    case kCmdWriteRequest:
        // The transceiver gets ready to take the data before the first line goes.
        Wait(kRequestWaitMs);
        m_frameCounter = 0;
        [[fallthrough]];
    case kCmdData:
        if (!same) {
            Fail(CloneStatus::ProtocolError);
            break;
        }
        // Each good echo sends the next line, so a write moves forward one frame per echo, with no
        // reply from the transceiver in between.
        SendNextLine();
        break;
    case kCmdEnd:
        // In a write, the end echo only arms OnWriteResult; in the other modes it finishes the
        // exchange.
        if (!same)
            Fail(CloneStatus::ProtocolError);
        else if (m_writeFlag)
            m_endEcho = true;
        else
            m_status = CloneStatus::Finished;
        break;
    default:
        return false;
    }
    return true;
}

void CloneExchange::SendNextLine()
{
    std::string_view line;
    // Lines that begin with '#' after trimming are skipped; the loop stops at the first other
    // line, empty ones included.
    while (m_nextLine < m_setup.lines.size()) {
        line = Trim(m_setup.lines[m_nextLine++], kWhiteSpace);
        if (line.empty() || line.front() != '#')
            break;
        line = {};
    }
    if (!line.empty()) {
        Send(DataFrame(line));
        ++m_frameCounter;
    } else {
        // An empty line ends the data as the end of the file does.
        m_nextLine = m_setup.lines.size();
        // Once the lines run out or an empty one is met, m_nextLine jumps to the end, so any later
        // call sends the end frame again, and progress reaches the total.
        Send(OutgoingFrame(kCmdEnd, kEndText));
        m_frameCounter = m_setup.total;
    }
    // After each send, a silent line again means that even the echo is missing.
    m_timeoutStatus = CloneStatus::NoAnswer;
}

bool CloneExchange::OnTransceiverFrame(const std::vector<std::uint8_t>& frame)
{
    switch (frame[2]) {
    case kCmdInfoReply:
        OnInformation(frame);
        break;
    case kCmdData:
        OnData(frame);
        break;
    case kCmdEnd:
        OnEnd(frame);
        break;
    case kCmdWriteResult:
        OnWriteResult(frame);
        break;
    default:
        return false;
    }
    return true;
}

void CloneExchange::OnInformation(const std::vector<std::uint8_t>& frame)
{
    // Destination, source, command, model code (2), revision (2), then the block.
    if (m_setup.mode != CloneMode::Information || frame.size() < 7) {
        Fail(CloneStatus::ProtocolError);
        return;
    }
    // The length kept is the reply's own, taken before padding; a reply longer than kInfoBlockSize
    // keeps every byte.
    const auto block = frame.begin() + 7;
    if (std::any_of(block, frame.end(), [](std::uint8_t b) { return b >= kInfoByteLimit; })) {
        Fail(CloneStatus::ProtocolError);
        return;
    }
    // Model code and revision are big-endian, as in the request: bytes 12 34 give 0x1234.
    m_infoModelCode = static_cast<std::uint16_t>(frame[3] << 8 | frame[4]);
    m_infoRevision = static_cast<std::uint16_t>(frame[5] << 8 | frame[6]);
    m_infoLength = static_cast<std::size_t>(frame.end() - block);
    m_infoBlock.assign(block, frame.end());
    if (m_infoBlock.size() < kInfoBlockSize)
        m_infoBlock.resize(kInfoBlockSize, 0);
    m_status = CloneStatus::Finished;
}

void CloneExchange::OnData(const std::vector<std::uint8_t>& frame)
{
    // The text starts after destination, source and command, and is the hex characters as they
    // came.
    const std::string_view text(reinterpret_cast<const char*>(frame.data()) + 3, frame.size() - 3);
    const std::vector<std::uint8_t> bytes = DecodeHex(text);
    unsigned sum = 0;
    for (std::uint8_t b : bytes)
        sum += b;
    // The sum includes the trailing checksum byte, so a correct line sums to 0 mod 256, as 00 10
    // 02 AB CD 76 does.
    if ((sum & 0xFF) != 0) {
        Fail(CloneStatus::ProtocolError);
        return;
    }
    // Address (2), count, data, checksum: the count must match the data carried.
    if (bytes.size() < 4 || bytes[2] != bytes.size() - 4) {
        Fail(CloneStatus::ProtocolError);
        return;
    }
    if (m_setup.mode != CloneMode::Read) {
        Fail(CloneStatus::ProtocolError);
        return;
    }
    CloneAction action;
    action.kind = CloneAction::Kind::StagingLine;
    action.line.reserve(6 + 2 * bytes[2]);
    // Re-encodes every byte but the checksum, so the staging line has 6 + 2 × count characters: a
    // count of 2 gives 10.
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
        AppendHex(action.line, bytes[i], 2);
    m_actions.push_back(std::move(action));
    ++m_frameCounter;
}

void CloneExchange::OnEnd(const std::vector<std::uint8_t>& frame)
{
    const bool valid = m_setup.mode == CloneMode::Read && frame.size() == 3 + kEndText.size() &&
                       std::equal(kEndText.begin(), kEndText.end(), frame.begin() + 3);
    if (!valid) {
        Fail(CloneStatus::ProtocolError);
        return;
    }
    // Setting the counter to the total makes a read shorter than a full image still end at 100
    // percent.
    m_frameCounter = m_setup.total;
    m_status = CloneStatus::Finished;
}

void CloneExchange::OnWriteResult(const std::vector<std::uint8_t>& frame)
{
    // A write result counts only after our end frame has come back as an echo; earlier, or in
    // another mode, it is a protocol error.
    if (m_setup.mode != CloneMode::Write || !m_writeFlag || !m_endEcho) {
        Fail(CloneStatus::ProtocolError);
        return;
    }
    // A first payload byte of 0 means success; any other value, or no payload at all, fails the
    // write.
    if (frame.size() >= 4 && frame[3] == 0x00)
        m_status = CloneStatus::Finished;
    else
        Fail(CloneStatus::ProtocolError);
}

}  // namespace k7t

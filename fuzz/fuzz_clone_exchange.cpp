// Arbitrary bytes from the line, in every exchange mode, with the clock moving: the engine
// must never crash or read out of bounds, and must always end in a defined status.
//   byte 0: bits 0-1 mode (0 information, 1 read, 2/3 write), bit 2 echo our frames back,
//           bit 3 cancel half-way, bits 4-7 progress total (0 included)
//   byte 1: milliseconds the clock moves per received byte, times 8
//   rest:   bytes received
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "clone/CloneExchange.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsUpperHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Staging lines are "AAAANN" and NN data bytes, upper-case hex.
void CheckLine(const std::string& line)
{
    Check(line.size() >= 6 && line.size() % 2 == 0);
    for (char c : line)
        Check(IsUpperHex(c));
    const unsigned count =
        static_cast<unsigned>(k7t::CloneExchange::HexDigit(line[4]) * 16 + k7t::CloneExchange::HexDigit(line[5]));
    Check(line.size() == 6 + 2 * count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    using k7t::CloneAction;
    using k7t::CloneExchange;
    using k7t::CloneMode;

    const CloneMode modes[] = {CloneMode::Information, CloneMode::Read, CloneMode::Write, CloneMode::Write};
    CloneExchange::Setup setup;
    setup.mode = modes[data[0] & 0x03];
    setup.modelCode = 0x2320;
    setup.revision = 1;
    setup.total = data[0] >> 4;
    setup.lines = {"#COMMENT", "0000021234", "  0010021234  ", "#", "0020011", "12", "", "0030021234"};
    const bool echo = (data[0] & 0x04) != 0;
    const bool cancel = (data[0] & 0x08) != 0;
    const std::int64_t step = static_cast<std::int64_t>(data[1]) * 8;

    CloneExchange exchange;
    std::int64_t now = 0;
    std::deque<std::uint8_t> echoes;
    auto perform = [&] {
        for (CloneAction& a : exchange.TakeActions()) {
            switch (a.kind) {
            case CloneAction::Kind::Send:
                Check(a.bytes.size() >= 3 && a.bytes.front() == 0xFE && a.bytes.back() == 0xFD);
                if (echo)
                    echoes.insert(echoes.end(), a.bytes.begin(), a.bytes.end());
                break;
            case CloneAction::Kind::Wait:
                Check(a.milliseconds > 0);
                now += a.milliseconds;
                break;
            case CloneAction::Kind::StagingLine:
                Check(setup.mode == CloneMode::Read);
                CheckLine(a.line);
                break;
            }
        }
    };
    auto checkProgress = [&] {
        const int p = exchange.Progress();
        Check(p >= 0 && p <= 100 && p % 10 == 0);
    };

    exchange.Start(setup, now);
    perform();
    for (std::size_t i = 2; i < size && !exchange.Done(); ++i) {
        while (!echoes.empty() && !exchange.Done()) {
            const std::uint8_t b = echoes.front();
            echoes.pop_front();
            exchange.OnByte(b, now);
            perform();
        }
        exchange.OnByte(data[i], now);
        perform();
        checkProgress();
        now += step;
        exchange.OnTick(now);
        if (cancel && i == size / 2)
            exchange.OnCancel();
    }
    // Whatever came, the line falls silent in the end.
    exchange.OnTick(now + 3000);
    Check(exchange.Done());
    checkProgress();
    using k7t::CloneResult;
    using k7t::CloneStatus;
    const CloneStatus status = exchange.Status();
    Check(status == CloneStatus::Cancelled || status == CloneStatus::Finished || status == CloneStatus::ProtocolError ||
          status == CloneStatus::NoAnswer || status == CloneStatus::AnswerMissing);
    const CloneResult result = CloneExchange::ResultOf(status);
    Check(result == CloneResult::Ok || result == CloneResult::Cancelled || result == CloneResult::Failed);

    Check(exchange.InfoBlock().size() >= CloneExchange::kInfoBlockSize);
    Check(exchange.InfoLength() <= CloneExchange::kMaxFrame - 7);
    for (std::size_t i = 0; i < exchange.InfoLength(); ++i)
        Check(exchange.InfoBlock()[i] < CloneExchange::kInfoByteLimit);
    for (std::size_t i = exchange.InfoLength(); i < CloneExchange::kInfoBlockSize; ++i)
        Check(exchange.InfoBlock()[i] == 0);
    return 0;
}

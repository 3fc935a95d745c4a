// Times full clone exchanges against a (paced) simulated transceiver in another process:
//   k7t_clone_bench emulate [emulator options]   serve, print the device path, run until killed
//   k7t_clone_bench read DEVICE STAGING          a full read into STAGING
//   k7t_clone_bench read-traced DEVICE STAGING   the same with the protocol trace recording
//   k7t_clone_bench write DEVICE STAGING         a write of the 240 lines of the user area
// read/write print one line: result, wall and CPU milliseconds, bytes on the line and the
// fixed waits, so that the wall time can be held against the wire time.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "clone/CCloneProtocol.h"
#include "clone/CloneExchange.h"
#include "clone/ProtocolTrace.h"
#include "emulator/Emulate.h"
#include "platform/UiServices.h"

namespace {

double CpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// The 240 lines of addresses 0x000..0xEFF, 16 bytes each.
std::vector<std::string> UserAreaLines()
{
    std::vector<std::string> lines;
    for (unsigned a = 0; a < 0xF00; a += 16) {
        char text[64];
        int n = std::snprintf(text, sizeof text, "%04X10", a);
        for (unsigned i = 0; i < 16; ++i)
            n += std::snprintf(text + n, sizeof text - static_cast<std::size_t>(n), "%02X", (a * 3 + i * 11) & 0xFF);
        lines.emplace_back(text);
    }
    return lines;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "emulate") {
        k7t::emu::Options options;
        std::string error;
        if (!k7t::emu::ParseOptions({args.begin() + 1, args.end()}, options, error)) {
            std::cerr << error << '\n' << k7t::emu::OptionsUsage();
            return 64;
        }
        return k7t::emu::RunUntilInterrupted(options, std::cout);
    }
    if (args.size() != 3 || (args[0] != "read" && args[0] != "read-traced" && args[0] != "write")) {
        std::cerr << "usage: k7t_clone_bench emulate [options] | read DEVICE STAGING | read-traced DEVICE STAGING"
                     " | write DEVICE STAGING\n";
        return 64;
    }
    const bool reading = args[0] != "write";
    CCloneProtocol protocol(k7t::NullUi::Instance());
    k7t::ProtocolTrace trace;
    if (args[0] == "read-traced")
        protocol.SetTrace(&trace);
    protocol.SetPortName(args[1]);
    protocol.SetStagingPath(args[2]);
    protocol.SetModelCode(0x2320);
    protocol.SetRevision(1);

    // Every byte of the exchange crosses the shared line once: our frames (as their echo)
    // and the transceiver's answers. Request and end frames are 10 and 15 bytes, the write
    // result 7, a data frame its line plus 8.
    std::size_t lineBytes = 10 + 15;
    int waitsMs = 2 * k7t::CloneExchange::kRequestWaitMs + k7t::CloneExchange::kCloseWaitMs;
    if (reading) {
        lineBytes += 256 * (38 + 8);
    } else {
        std::ofstream staging(args[2], std::ios::binary | std::ios::trunc);
        staging << "23200001\r\n#BENCH\r\n";
        for (const std::string& line : UserAreaLines()) {
            staging << line << "\r\n";
            lineBytes += line.size() + 8;
        }
        lineBytes += 7;
        waitsMs += k7t::CloneExchange::kRequestWaitMs;
    }

    const double cpuBefore = CpuMs();
    const auto start = std::chrono::steady_clock::now();
    const int result = k7t::ResultCode(reading ? protocol.ReadClone() : protocol.WriteClone());
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double cpuMs = CpuMs() - cpuBefore;
    std::printf("%s result=%d wall_ms=%.1f cpu_ms=%.1f line_bytes=%zu waits_ms=%d trace_bytes=%zu\n", args[0].c_str(),
                result, wallMs, cpuMs, lineBytes, waitsMs, trace.Text().size());
    return result == 0 ? 0 : 1;
}

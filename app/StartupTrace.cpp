/*
 * Writes timed start-up marks to standard error when tracing is enabled. One lazily built Trace
 * holds whether tracing is on, the clock to read, the launch time and the previous mark. Each
 * TraceStartup reads that clock, prints the step and total times with the resident memory, and
 * then moves the previous mark forward.
 */
#include "app/StartupTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace k7t {

namespace {

long long NowNs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The process's start on the boot-time clock; /proc/self/stat counts it in clock ticks
// since boot (field 22), so only to 10 ms.
long long ProcessStartNs()
{
    std::FILE* stat = std::fopen("/proc/self/stat", "r");
    if (!stat)
        return NowNs(CLOCK_BOOTTIME);
    char line[1024] = {};
    const std::size_t size = std::fread(line, 1, sizeof line - 1, stat);
    std::fclose(stat);
    line[size] = '\0';
    // The command name in parentheses may hold blanks: count fields after its end.
    const char* p = std::strrchr(line, ')');
    // Starting at the ')' that ends field 2, each step moves to the space before the next field,
    // so after twenty steps p sits just before field 22.
    for (int field = 2; p && field < 22; ++field)
        p = std::strchr(p + 1, ' ');
    if (!p)
        return NowNs(CLOCK_BOOTTIME);
    const long long ticks = std::strtoll(p + 1, nullptr, 10);
    // With 100 ticks a second, 1500 ticks become 15,000,000,000 ns.
    return ticks * (1000000000 / sysconf(_SC_CLK_TCK));
}

long ResidentKb()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    long pages = 0;
    long resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    // The second statm field counts resident pages; with 4096-byte pages, each one is 4 kB.
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

struct Trace {
    bool enabled = std::getenv("K7T_STARTUP_TRACE") != nullptr;
    clockid_t clock = CLOCK_BOOTTIME;
    long long launchNs = 0;
    long long lastNs = 0;

    Trace()
    {
        if (!enabled)
            return;
        if (const char* launch = std::getenv("K7T_BENCH_LAUNCH_NS"); launch && *launch) {
            // A launch time given from outside is read as realtime nanoseconds, so every later
            // mark reads the same clock to stay comparable with it.
            clock = CLOCK_REALTIME;
            launchNs = std::strtoll(launch, nullptr, 10);
        } else {
            launchNs = ProcessStartNs();
        }
        lastNs = launchNs;
    }
};

Trace& TheTrace()
{
    static Trace trace;
    return trace;
}

}  // namespace

bool StartupTraceEnabled()
{
    return TheTrace().enabled;
}

void TraceStartup(const char* phase)
{
    Trace& trace = TheTrace();
    if (!trace.enabled)
        return;
    const long long now = NowNs(trace.clock);
    std::fprintf(stderr, "k7t-startup %-22s %8.2f ms %8.2f ms total %7ld kB\n", phase,
                 static_cast<double>(now - trace.lastNs) / 1e6, static_cast<double>(now - trace.launchNs) / 1e6,
                 ResidentKb());
    trace.lastNs = now;
}

}  // namespace k7t

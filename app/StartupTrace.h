#pragma once

namespace k7t {

// With K7T_STARTUP_TRACE set, writes one line per start-up phase to standard error: the
// phase's name, the milliseconds since the previous mark and since the launch, and the
// resident memory at that moment. The launch is K7T_BENCH_LAUNCH_NS when the benchmark
// gives it, else the process's own start. Costs one flag test when the variable is unset.
void TraceStartup(const char* phase);
bool StartupTraceEnabled();

}  // namespace k7t

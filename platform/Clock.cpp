/*
 * Steady-clock time in milliseconds and a blocking sleep, shared through one process-wide
 * instance.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace k7t {

std::int64_t SteadyClock::NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::Sleep(int milliseconds)
{
    // Zero or negative durations return at once.
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

SteadyClock& SteadyClock::Instance()
{
    static SteadyClock clock;
    return clock;
}

}  // namespace k7t

#pragma once

#include <cstdint>

namespace k7t {

// Monotonic time and waiting, injectable so that exchanges with the radio can be driven
// through their time-outs and pauses without real time passing.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary fixed point; never goes backwards.
    virtual std::int64_t NowMs() = 0;
    virtual void Sleep(int milliseconds) = 0;
};

// The real clock: std::chrono::steady_clock.
class SteadyClock final : public Clock {
public:
    std::int64_t NowMs() override;
    void Sleep(int milliseconds) override;

    static SteadyClock& Instance();
};

}  // namespace k7t

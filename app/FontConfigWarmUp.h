#pragma once

#include <thread>

namespace k7t {

// Reads the font configuration on a thread of its own while the window system and the
// application start. Every window with text needs it before its first paint, and reading
// it (some thirty configuration files and the font caches) is the largest single cost of
// a start; on a second core it comes free. Wait() before anything draws or measures text,
// so that the program never reads the configuration twice.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp() { Wait(); }
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void Wait();

private:
    std::thread m_thread;
};

}  // namespace k7t

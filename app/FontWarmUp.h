#pragma once

#include <memory>
#include <thread>

class QThread;

namespace k7t {

// Prepares the fonts on a second thread while the window system, the application and
// the main window start. Every window with text needs them before its first paint, and
// they are the largest single cost of a start: the font configuration (some thirty
// files and the font caches) and Qt's font database with the application font's
// fallbacks. On a second core this comes free; the main thread, should it get there
// first, waits on Qt's own lock of the database and never does the work twice.
class FontWarmUp {
public:
    // Starts reading the font configuration.
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Once the application object exists: fills Qt's font database and finds the
    // application font's fallbacks, after the configuration.
    void ApplicationReady();
    // Before the application object ends.
    void Wait();

private:
    std::thread m_configuration;
    std::unique_ptr<QThread> m_database;
};

}  // namespace k7t

#include "app/FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QThread>

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace k7t {

FontWarmUp::FontWarmUp()
{
    try {
        // Qt's own FcInit() later finds the configuration loaded and returns at once.
        m_configuration = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration itself when it needs it.
    }
}

FontWarmUp::~FontWarmUp()
{
    Wait();
}

void FontWarmUp::ApplicationReady()
{
    if (m_database)
        return;
    // Qt's font database is safe to use from any thread, and it keeps what it found for
    // every thread; the font engines loaded here are this thread's and go with it.
    m_database.reset(QThread::create([this] {
        if (m_configuration.joinable())
            m_configuration.join();
        QFontDatabase::families();
        QFontMetrics(QGuiApplication::font()).height();
    }));
    m_database->start();
}

void FontWarmUp::Wait()
{
    if (m_database) {
        m_database->wait();
        m_database.reset();
    } else if (m_configuration.joinable()) {
        m_configuration.join();
    }
}

}  // namespace k7t

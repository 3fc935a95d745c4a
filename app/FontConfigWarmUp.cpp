#include "app/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace k7t {

FontConfigWarmUp::FontConfigWarmUp()
{
    try {
        // Qt's own FcInit() later finds the configuration loaded and returns at once.
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had: Qt reads the configuration itself when it needs it.
    }
}

void FontConfigWarmUp::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace k7t

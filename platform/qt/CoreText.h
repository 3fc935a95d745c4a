#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

namespace k7t {

// A text of the core's tables and messages (marked with K7T_TR_NOOP) in the desktop's
// language; the English text itself when no catalogue holds it.
inline QString TrCore(std::string_view text)
{
    if (text.empty())
        return {};
    const std::string source(text);
    return QCoreApplication::translate("Core", source.c_str());
}

}  // namespace k7t

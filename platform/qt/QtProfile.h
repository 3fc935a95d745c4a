#pragma once

#include <QSettings>

#include "platform/Profile.h"

namespace k7t {

// The per-user settings store of both front ends: $XDG_CONFIG_HOME/Ozra/PR-K7T.ini, one
// INI group per section, so "CommPort"/"PortNumber" is the key "CommPort/PortNumber".
class QtProfile final : public Profile {
public:
    QtProfile();

    int GetInt(std::string_view section, std::string_view entry, int fallback) const override;
    void WriteInt(std::string_view section, std::string_view entry, int value) override;
    std::string GetString(std::string_view section, std::string_view entry, std::string_view fallback) const override;
    void WriteString(std::string_view section, std::string_view entry, std::string_view value) override;

    // Writes what is pending to disk; false when the store cannot be written.
    bool Sync();
    QString FileName() const { return m_settings.fileName(); }

private:
    QSettings m_settings;
};

}  // namespace k7t

#include "platform/qt/QtProfile.h"

#include <QStandardPaths>

namespace k7t {

namespace {
QString Key(std::string_view section, std::string_view entry)
{
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + QLatin1Char('/') +
           QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
}
}  // namespace

// The file that QSettings would pick for the organization "Ozra" and the application
// "PR-K7T" in the user scope, named directly. That form reads no fallback files (the
// organization's Ozra.ini, /etc/xdg/Ozra/...), which this program never writes or
// installs, and skips the look-up of their system directory (qt.conf): a tenth of a
// millisecond of every command-line start. The file is found anew for each store, from
// XDG_CONFIG_HOME as it is then.
QtProfile::QtProfile()
    : m_settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Ozra/PR-K7T.ini",
                 QSettings::IniFormat)
{
}

int QtProfile::GetInt(std::string_view section, std::string_view entry, int fallback) const
{
    const QVariant value = m_settings.value(Key(section, entry));
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : fallback;
}

void QtProfile::WriteInt(std::string_view section, std::string_view entry, int value)
{
    m_settings.setValue(Key(section, entry), value);
}

std::string QtProfile::GetString(std::string_view section, std::string_view entry, std::string_view fallback) const
{
    const QVariant value = m_settings.value(Key(section, entry));
    if (!value.isValid())
        return std::string(fallback);
    return value.toString().toStdString();
}

void QtProfile::WriteString(std::string_view section, std::string_view entry, std::string_view value)
{
    m_settings.setValue(Key(section, entry), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

bool QtProfile::Sync()
{
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}

}  // namespace k7t

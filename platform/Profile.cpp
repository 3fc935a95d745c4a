/*
 * Keeps profile settings in memory or not at all. MemoryProfile stores every value as text in a
 * map keyed by section and entry, so integers are written as decimal strings and parsed back on
 * reading. DefaultsOnlyProfile answers every read with the caller's fallback and drops writes, and
 * NullProfile hands out the one shared instance of it.
 */
#include "platform/Profile.h"

#include "platform/Text.h"

namespace k7t {

int MemoryProfile::GetInt(std::string_view section, std::string_view entry, int fallback) const
{
    auto it = m_values.find({std::string(section), std::string(entry)});
    if (it == m_values.end())
        return fallback;
    // A stored value that does not parse as an integer, such as "abc", also yields the fallback. A
    // value written by WriteInt(…, 42) reads back through GetString as "42".
    return ParseInt(it->second).value_or(fallback);
}

void MemoryProfile::WriteInt(std::string_view section, std::string_view entry, int value)
{
    m_values[{std::string(section), std::string(entry)}] = std::to_string(value);
}

std::string MemoryProfile::GetString(std::string_view section, std::string_view entry, std::string_view fallback) const
{
    auto it = m_values.find({std::string(section), std::string(entry)});
    return it == m_values.end() ? std::string(fallback) : it->second;
}

void MemoryProfile::WriteString(std::string_view section, std::string_view entry, std::string_view value)
{
    m_values[{std::string(section), std::string(entry)}] = std::string(value);
}

bool MemoryProfile::Contains(std::string_view section, std::string_view entry) const
{
    // True even for an entry written as an empty string, which GetString would return as is.
    return m_values.count({std::string(section), std::string(entry)}) != 0;
}

namespace {
class DefaultsOnlyProfile final : public Profile {
public:
    int GetInt(std::string_view, std::string_view, int fallback) const override { return fallback; }
    void WriteInt(std::string_view, std::string_view, int) override {}
    std::string GetString(std::string_view, std::string_view, std::string_view fallback) const override
    {
        return std::string(fallback);
    }
    void WriteString(std::string_view, std::string_view, std::string_view) override {}
};
}  // namespace

Profile& NullProfile()
{
    // A function-local static, built once on the first call. Every caller gets the same object,
    // and whatever is written through it is lost.
    static DefaultsOnlyProfile profile;
    return profile;
}

}  // namespace k7t

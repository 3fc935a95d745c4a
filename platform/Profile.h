#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace k7t {

// Per-user settings by section and entry, as the desktop keeps them between runs.
class Profile {
public:
    virtual ~Profile() = default;
    virtual int GetInt(std::string_view section, std::string_view entry, int fallback) const = 0;
    virtual void WriteInt(std::string_view section, std::string_view entry, int value) = 0;
    virtual std::string GetString(std::string_view section, std::string_view entry,
                                  std::string_view fallback) const = 0;
    virtual void WriteString(std::string_view section, std::string_view entry, std::string_view value) = 0;
};

// Settings held in memory only: tests, and runs that must leave no trace.
class MemoryProfile final : public Profile {
public:
    int GetInt(std::string_view section, std::string_view entry, int fallback) const override;
    void WriteInt(std::string_view section, std::string_view entry, int value) override;
    std::string GetString(std::string_view section, std::string_view entry, std::string_view fallback) const override;
    void WriteString(std::string_view section, std::string_view entry, std::string_view value) override;

    bool Contains(std::string_view section, std::string_view entry) const;

private:
    using Key = std::pair<std::string, std::string>;
    std::map<Key, std::string> m_values;
};

// Reads through to another profile and drops every write: the command-line tool must
// not change what the desktop program starts with.
class ReadOnlyProfile final : public Profile {
public:
    explicit ReadOnlyProfile(const Profile& source) : m_source(source) {}
    int GetInt(std::string_view section, std::string_view entry, int fallback) const override
    {
        return m_source.GetInt(section, entry, fallback);
    }
    void WriteInt(std::string_view, std::string_view, int) override {}
    std::string GetString(std::string_view section, std::string_view entry, std::string_view fallback) const override
    {
        return m_source.GetString(section, entry, fallback);
    }
    void WriteString(std::string_view, std::string_view, std::string_view) override {}

private:
    const Profile& m_source;
};

// The profile used when none is attached: every read gives its default.
Profile& NullProfile();

}  // namespace k7t

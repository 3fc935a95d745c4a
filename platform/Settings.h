#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace k7t {

class Profile;

// Every persisted setting, declared once with its section, name, type and default.
// Nobody else spells a key: readers and writers go through these declarations.
namespace settings {

enum class Type { Int, String, Bytes };

// One value. A "%u" in the section or the name is filled with an index (a channel
// group, a column, a recent-file slot, a port number) by the family accessors below.
struct Key {
    std::string_view section;
    std::string_view name;
    Type type;
    std::string_view fallback;  // decimal for Int; "" for Bytes (the owner's default)
    int first = 0;              // index range of a family; first == last == 0 for one value
    int last = 0;
};

struct IntSetting {
    std::string_view section;
    std::string_view name;
    int fallback;
    int Read(const Profile& profile) const;
    void Write(Profile& profile, int value) const;
};

struct StringSetting {
    std::string_view section;
    std::string_view name;
    std::string_view fallback;
    std::string Read(const Profile& profile) const;
    void Write(Profile& profile, std::string_view value) const;
};

// A numbered family: the "%u" in section and/or name replaced by n.
struct IntFamily {
    std::string_view section;
    std::string_view name;
    int fallback;
    int Read(const Profile& profile, unsigned n) const;
    void Write(Profile& profile, unsigned n, int value) const;
    // For families numbered twice (a group's section, a column's name).
    int Read(const Profile& profile, unsigned sectionIndex, unsigned nameIndex) const;
    void Write(Profile& profile, unsigned sectionIndex, unsigned nameIndex, int value) const;
};

struct StringFamily {
    std::string_view section;
    std::string_view name;
    std::string_view fallback;
    std::string Read(const Profile& profile, unsigned n) const;
    void Write(Profile& profile, unsigned n, std::string_view value) const;
};

// Main frame placement; "CmdShow" 3 is maximised, 5 normal.
inline constexpr IntSetting kWindowLeft{"Window Position", "Left", 5};
inline constexpr IntSetting kWindowTop{"Window Position", "Top", 5};
inline constexpr IntSetting kWindowWidth{"Window Position", "Width", 500};
inline constexpr IntSetting kWindowHeight{"Window Position", "Height", 300};
inline constexpr IntSetting kWindowCmdShow{"Window Position", "CmdShow", 5};
// The toolbar and dock layout as the desktop toolkit saves it (base64 text).
inline constexpr StringSetting kToolBarState{"ToolBarState", "State", ""};

inline constexpr IntSetting kPortNumber{"CommPort", "PortNumber", 1};
// The device behind port number n (1..4); the default is DefaultDevicePath(n).
inline constexpr StringFamily kPortDevice{"CommPort", "Device%u", ""};

inline constexpr IntSetting kModelVariant{"Model", "ModelVer", 0};

// Column widths: 0 or absent gives the column's built-in width.
inline constexpr IntFamily kMchColumnWidth{"Column_MchSheet%u", "Width%u", 0};
inline constexpr IntFamily kFreechColumnWidth{"Column_FreechSheet", "Width%u", 0};
inline constexpr IntFamily kWxchColumnWidth{"Column_WxchSheet", "Width%u", 0};

inline constexpr StringFamily kRecentFile{"Recent File List", "File%u", ""};
inline constexpr int kRecentFileCount = 4;
inline constexpr IntSetting kPreviewPages{"Settings", "PreviewPages", 0};

// The maker-reserve access code; empty counts as absent.
inline constexpr StringSetting kMakerReserveCode{"Settings", "MakerReserveCode", "KESTREL"};

// Before every write, read the transceiver's memory and keep it as a backup (always
// done in maker-reserve mode, whatever this says).
inline constexpr IntSetting kBackupBeforeWrite{"Settings", "BackupBeforeWrite", 0};

// After every write, read the transceiver's memory back and compare it with what was sent.
inline constexpr IntSetting kVerifyAfterWrite{"Settings", "VerifyAfterWrite", 1};

// The desktop's language ("fr", "nl", "de", "ja", "en"); empty follows the desktop's locale.
// Read once at start.
inline constexpr StringSetting kLanguage{"Settings", "Language", ""};

// Every key above, in the order a settings file shows them; for listings and checks.
const std::vector<Key>& AllKeys();

}  // namespace settings
}  // namespace k7t

/*
 * Puts the setting declarations into effect by handing each one's section, name and fallback to
 * the Profile's typed get and write calls. Family accessors first put an index in place of "%u" in
 * section and name, so one declaration stands for many keys. AllKeys lists every declaration in
 * one static table: Int defaults as decimal text, and families with their index range.
 */
#include "platform/Settings.h"

#include "platform/Profile.h"

namespace k7t::settings {

namespace {

// Replaces the first "%u" of `pattern` with n.
std::string Fill(std::string_view pattern, unsigned n)
{
    // Only the first "%u" is replaced; a part without one is returned as it is, so
    // kFreechColumnWidth with n = 2 reads "Column_FreechSheet" / "Width2".
    std::string text(pattern);
    const auto at = text.find("%u");
    if (at != std::string::npos)
        text.replace(at, 2, std::to_string(n));
    return text;
}

}  // namespace

int IntSetting::Read(const Profile& profile) const
{
    return profile.GetInt(section, name, fallback);
}

void IntSetting::Write(Profile& profile, int value) const
{
    profile.WriteInt(section, name, value);
}

std::string StringSetting::Read(const Profile& profile) const
{
    return profile.GetString(section, name, fallback);
}

void StringSetting::Write(Profile& profile, std::string_view value) const
{
    profile.WriteString(section, name, value);
}

int IntFamily::Read(const Profile& profile, unsigned n) const
{
    // The same n fills both parts: kMchColumnWidth with n = 2 gives "Column_MchSheet2" / "Width2".
    return profile.GetInt(Fill(section, n), Fill(name, n), fallback);
}

void IntFamily::Write(Profile& profile, unsigned n, int value) const
{
    profile.WriteInt(Fill(section, n), Fill(name, n), value);
}

int IntFamily::Read(const Profile& profile, unsigned sectionIndex, unsigned nameIndex) const
{
    // Section and name take separate indexes: (1, 3) gives "Column_MchSheet1" / "Width3".
    return profile.GetInt(Fill(section, sectionIndex), Fill(name, nameIndex), fallback);
}

void IntFamily::Write(Profile& profile, unsigned sectionIndex, unsigned nameIndex, int value) const
{
    profile.WriteInt(Fill(section, sectionIndex), Fill(name, nameIndex), value);
}

std::string StringFamily::Read(const Profile& profile, unsigned n) const
{
    return profile.GetString(Fill(section, n), Fill(name, n), fallback);
}

void StringFamily::Write(Profile& profile, unsigned n, std::string_view value) const
{
    profile.WriteString(Fill(section, n), Fill(name, n), value);
}

const std::vector<Key>& AllKeys()
{
    // Built on the first call and shared afterwards. These fallbacks are text written by hand,
    // except kMakerReserveCode's, which comes from its declaration, so any other default changed
    // above must be changed here too. Family ranges run from first to last: ports 1..4, recent
    // files 1..kRecentFileCount.
    static const std::vector<Key> keys = {
        {kWindowLeft.section, kWindowLeft.name, Type::Int, "5"},
        {kWindowTop.section, kWindowTop.name, Type::Int, "5"},
        {kWindowWidth.section, kWindowWidth.name, Type::Int, "500"},
        {kWindowHeight.section, kWindowHeight.name, Type::Int, "300"},
        {kWindowCmdShow.section, kWindowCmdShow.name, Type::Int, "5"},
        {kToolBarState.section, kToolBarState.name, Type::Bytes, ""},
        {kPortNumber.section, kPortNumber.name, Type::Int, "1"},
        {kPortDevice.section, kPortDevice.name, Type::String, "", 1, 4},
        {kModelVariant.section, kModelVariant.name, Type::Int, "0"},
        {kMchColumnWidth.section, kMchColumnWidth.name, Type::Int, "0", 0, 7},
        {kFreechColumnWidth.section, kFreechColumnWidth.name, Type::Int, "0", 0, 3},
        {kWxchColumnWidth.section, kWxchColumnWidth.name, Type::Int, "0", 0, 3},
        {kRecentFile.section, kRecentFile.name, Type::String, "", 1, kRecentFileCount},
        {kPreviewPages.section, kPreviewPages.name, Type::Int, "0"},
        {kMakerReserveCode.section, kMakerReserveCode.name, Type::String, kMakerReserveCode.fallback},
        {kBackupBeforeWrite.section, kBackupBeforeWrite.name, Type::Int, "0"},
        {kVerifyAfterWrite.section, kVerifyAfterWrite.name, Type::Int, "1"},
        {kLanguage.section, kLanguage.name, Type::String, ""},
    };
    return keys;
}

}  // namespace k7t::settings

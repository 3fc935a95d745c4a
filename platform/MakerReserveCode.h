#pragma once

#include <string>
#include <string_view>

namespace k7t {

class Profile;

// The access code that switches on maker-reserve mode, from "Settings"/"MakerReserveCode"
// so that a service department can change it; "KESTREL" when the setting is absent or
// empty.
std::string MakerReserveCode(const Profile& profile);

// Whether `text` is the access code, letter case ignored.
bool IsMakerReserveCode(const Profile& profile, std::string_view text);

}  // namespace k7t

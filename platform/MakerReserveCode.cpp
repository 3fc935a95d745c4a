#include "platform/MakerReserveCode.h"

#include <algorithm>
#include <cctype>

#include "platform/Profile.h"

namespace k7t {

namespace {
constexpr std::string_view kDefaultCode = "KESTREL";
}

std::string MakerReserveCode(const Profile& profile)
{
    std::string code = profile.GetString("Settings", "MakerReserveCode", kDefaultCode);
    return code.empty() ? std::string(kDefaultCode) : code;
}

bool IsMakerReserveCode(const Profile& profile, std::string_view text)
{
    const std::string code = MakerReserveCode(profile);
    return std::equal(code.begin(), code.end(), text.begin(), text.end(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

}  // namespace k7t

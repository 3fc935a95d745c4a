#include "platform/MakerReserveCode.h"

#include <algorithm>
#include <cctype>

#include "platform/Settings.h"

namespace k7t {

std::string MakerReserveCode(const Profile& profile)
{
    const auto& key = settings::kMakerReserveCode;
    std::string code = key.Read(profile);
    return code.empty() ? std::string(key.fallback) : code;
}

bool IsMakerReserveCode(const Profile& profile, std::string_view text)
{
    const std::string code = MakerReserveCode(profile);
    return std::equal(code.begin(), code.end(), text.begin(), text.end(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

}  // namespace k7t

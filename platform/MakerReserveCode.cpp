/*
 * Reads the maker-reserve access code from the profile setting and compares text against it,
 * ignoring letter case.
 */
#include "platform/MakerReserveCode.h"

#include "platform/Settings.h"
#include "platform/Text.h"

namespace k7t {

std::string MakerReserveCode(const Profile& profile)
{
    const auto& key = settings::kMakerReserveCode;
    std::string code = key.Read(profile);
    // An empty stored value counts as absent, so the key's fallback is used.
    return code.empty() ? std::string(key.fallback) : code;
}

bool IsMakerReserveCode(const Profile& profile, std::string_view text)
{
    const std::string code = MakerReserveCode(profile);
    return SameIgnoringCase(code, text);
}

}  // namespace k7t

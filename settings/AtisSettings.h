#pragma once

#include <cstddef>
#include <string>

#include "settings/PageValues.h"

class CNode;

namespace k7t {

// The members of the ATIS Code page: the "ATIS" items as the page edits them.
class AtisSettings : public PageValues {
public:
    // The code field takes exactly this many digits.
    static constexpr std::size_t kCodeLength = 10;

    explicit AtisSettings(CNode* root);

    // Whether the page may be left (a tab change, OK): only with a complete code.
    bool CanLeave() const { return idCode.size() == kCodeLength; }

    bool txWithout = false;
    // The "NOTUSE-..." nodes, inverted: the page asks which groups are used.
    bool useInt = false;
    bool useUsa = false;
    bool useCan = false;
    std::string idCode;
};

}  // namespace k7t

#pragma once

#include <string>
#include <string_view>

#include "model/CStringNode.h"

// The ATIS identification code: exactly ten decimal digits. Any other text is kept
// as entered but reads back as ten "0", so the image never gets a broken code.
class CK7TAtisCodeNode : public CStringNode {
public:
    CK7TAtisCodeNode();

    int CheckString(std::string_view text) const override;
    // Replaces a failing text by m_nDigits "0" and returns 1; else 0.
    int CheckAndFix(std::string& text) const override;
    std::string GetString() const override;

    int m_nDigits = 10;
};

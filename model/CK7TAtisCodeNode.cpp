/*
 * Accepts an ATIS code only when it has exactly m_nDigits decimal digits, and turns any other text
 * into zeros.
 */
#include "model/CK7TAtisCodeNode.h"

CK7TAtisCodeNode::CK7TAtisCodeNode()
{
    SetName(k7t::StaticName<"AtisCodeNode">());
}

int CK7TAtisCodeNode::CheckString(std::string_view text) const
{
    if (text.size() != static_cast<std::size_t>(m_nDigits))
        return 1;
    return text.find_first_not_of("1234567890") == std::string_view::npos ? 0 : 1;
}

int CK7TAtisCodeNode::CheckAndFix(std::string& text) const
{
    if (CheckString(text) == 0)
        return 0;
    // A negative m_nDigits gives an empty text instead of a huge unsigned count.
    text.assign(static_cast<std::size_t>(m_nDigits > 0 ? m_nDigits : 0), '0');
    return 1;
}

std::string CK7TAtisCodeNode::GetString() const
{
    CheckAndFix(m_strValue);
    return m_strValue;
}

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/CNode.h"

// The 10-character comment of a weather channel. Every position is shown, so a short
// comment is filled with spaces.
class CK7TWxchNameNode : public CNode {
public:
    static constexpr std::size_t kLength = 10;

    CK7TWxchNameNode();

    virtual std::string GetStringText() const { return GetString(); }
    // Stores the converted first 10 characters; non-zero when a character changed.
    virtual int SetString(std::string_view text);
    virtual std::string GetString() const { return std::string(m_szName.data(), kLength); }
    // Non-zero when storing the text would change a character; stores nothing.
    virtual int CheckString(std::string_view text) const;

    CNode* SetText(std::string_view text) override;
    std::string GetText() const override { return GetString(); }

private:
    std::array<char, kLength + 1> m_szName{};
};

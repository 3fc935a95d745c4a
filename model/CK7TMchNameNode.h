#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/CNode.h"

// The comment of memory channel n, shared by the channel n of all three groups.
// A short name ends early: the positions after it hold zero bytes, as in the radio.
class CK7TMchNameNode : public CNode {
public:
    static constexpr std::size_t kLength = 10;

    CK7TMchNameNode();

    // At most 10 characters, ending at the text's first zero byte; the rest is zeroed,
    // the kept characters pass the memory-channel rule; marks the node modified.
    CNode* SetText(std::string_view text) override;
    // Up to the first zero byte.
    std::string GetText() const override;

    // The 10 stored bytes, zero bytes included, as they go into the image.
    const char* GetBytes() const { return m_szName.data(); }
    // True when the last SetText had to change a character.
    bool WasConverted() const { return m_bConverted; }

private:
    std::array<char, kLength + 1> m_szName{};  // the last byte is always 0
    bool m_bConverted = false;
};

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace k7t {

// What the transceiver's display can show at one text position: every byte maps to
// a byte; anything the rule does not list (controls, 0x80-0xFF, most punctuation)
// shows as a space.
class CharRule {
public:
    // `kept` pass unchanged; from[i] becomes to[i].
    constexpr CharRule(std::string_view kept, std::string_view from, std::string_view to) : m_map{}
    {
        for (auto& c : m_map)
            c = ' ';
        for (char c : kept)
            m_map[static_cast<unsigned char>(c)] = c;
        for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
            m_map[static_cast<unsigned char>(from[i])] = to[i];
    }

    constexpr char Convert(char c) const { return m_map[static_cast<unsigned char>(c)]; }

private:
    std::array<char, 256> m_map;
};

// Memory-channel names (10 characters).
extern const CharRule kMemoryNameRule;
// Weather-channel comments (10 characters).
extern const CharRule kWeatherCommentRule;
// Free-channel names: the first two positions, and the third, which the display's
// last segment digit can show far less of.
extern const CharRule kFreeNameRule;
extern const CharRule kFreeNameLastRule;

// Converts text[0..count) in place up to its first zero byte, which ends a memory-channel
// name early; true when a byte changed.
bool ConvertUntilZero(const CharRule& rule, char* text, std::size_t count);

// Fills out[0..count) from `text` for a fixed-width field in which every position is
// shown: the text ends at its end or its first zero byte, positions after that are
// spaces, and every position is converted with its rule. True when any taken
// character changed.
bool ConvertPadded(const CharRule* const* rules, std::string_view text, char* out, std::size_t count);

}  // namespace k7t

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace k7t {

// The few text rules that tables, settings, command lines and messages share, in one
// place so that "the same name" or "a number" means one thing everywhere. Letters are
// folded as ASCII only: names, keywords and the radio's texts are ASCII, and a byte of
// UTF-8 must not change with the locale the program was started in.

// 'a'...'z' as 'A'...'Z'; every other byte as it is.
constexpr char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text with 'A'...'Z' as 'a'...'z'.
std::string AsciiLower(std::string_view text);

// Equal but for the case of ASCII letters.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// The blanks that pad a list's cells and a fixed-length text.
inline constexpr std::string_view kSpace = " ";
// The white space that a line of a hand-edited file may carry.
inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// The text without the `blanks` at its end, or at both ends.
std::string_view TrimRight(std::string_view text, std::string_view blanks = kSpace);
std::string_view Trim(std::string_view text, std::string_view blanks = kSpace);

// What someone typed or a file held, between `quote`s for a message: shortened and with
// control bytes escaped (ShownInput), so that it can neither flood nor drive a terminal.
std::string Quoted(std::string_view text, char quote = '"');

// The whole text as a decimal int: an optional sign, then digits, nothing else (no
// blanks). Nullopt for anything else, an out-of-range number among them.
std::optional<int> ParseInt(std::string_view text);

// "COM1" ... "COM4" in any case as the port number 1 ... 4; nullopt for anything else.
std::optional<int> ComPortNumber(std::string_view name);

}  // namespace k7t

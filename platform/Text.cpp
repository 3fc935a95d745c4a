/*
 * Text helpers that fold only ASCII letters, so results do not depend on the locale. The trim
 * functions return views into their argument, which must outlive them. ParseInt accepts only a
 * whole, in-range decimal number.
 */
#include "platform/Text.h"

#include <algorithm>
#include <charconv>

#include "platform/InputFile.h"

namespace k7t {

std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    // The four-iterator form compares lengths as well, so "COM" and "COM1" differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

std::string_view TrimRight(std::string_view text, std::string_view blanks)
{
    const auto last = text.find_last_not_of(blanks);
    // All blanks, or empty text, gives an empty view.
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view Trim(std::string_view text, std::string_view blanks)
{
    text = TrimRight(text, blanks);
    const auto first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string Quoted(std::string_view text, char quote)
{
    return quote + ShownInput(text) + quote;
}

std::optional<int> ParseInt(std::string_view text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars takes a '-' but no '+'; a second sign is no number.
    if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-')
        ++begin;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Empty input, trailing characters ("12a") and values beyond int's range all give nullopt.
    if (ec != std::errc() || ptr != end || begin == end)
        return std::nullopt;
    return value;
}

std::optional<int> ComPortNumber(std::string_view name)
{
    // Exactly four characters: "com3" gives 3, while "COM0", "COM5" and "COM10" give nullopt.
    if (name.size() != 4 || !SameIgnoringCase(name.substr(0, 3), "COM") || name[3] < '1' || name[3] > '4')
        return std::nullopt;
    return name[3] - '0';
}

}  // namespace k7t

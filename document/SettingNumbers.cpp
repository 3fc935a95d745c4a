/*
 * Reads setting texts as the C library's strtol and strtod would, without their locale, and prints
 * values in fixed formats with '.' as the decimal point. ReadInteger and ReadFraction share
 * SkipBlanksAndSign; ReadScaled and ReadTruncated turn ReadFraction's double into an int through
 * Saturate, which holds it to the int range. FormatTenths and FormatHundredths go through
 * std::to_chars, which ignores the locale; FormatWidth3 uses snprintf "%3d", which has no decimal
 * point.
 */
#include "document/SettingNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace k7t {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Blanks and an optional sign; returns whether the number is negative.
bool SkipBlanksAndSign(std::string_view& text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return negative;
}

// NaN reads as 0; any other value is cut toward zero and then held to the int range, so 3e10 gives
// INT_MAX and -2.7 gives -2.
int Saturate(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(value), kMin, kMax));
}

std::string FormatFixed(double value, int precision, int width)
{
    char buffer[64];
    // to_chars writes '.' whatever the locale; when it reports an error the text stays empty.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    // Pads on the left up to `width`, as a printf field width does.
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

}  // namespace

int ReadInteger(std::string_view text)
{
    const bool negative = SkipBlanksAndSign(text);
    long long value = 0;
    // One past INT_MAX, so that the negated limit is exactly INT_MIN: "-2147483648" reads INT_MIN,
    // while "2147483648" is clamped back to INT_MAX.
    constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    for (char c : text) {
        if (!IsDigit(c))
            break;
        // Capping at every digit keeps a long run of digits from overflowing long long.
        value = std::min(value * 10 + (c - '0'), kLimit);
    }
    if (negative)
        value = -value;
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double ReadFraction(std::string_view text)
{
    const bool negative = SkipBlanksAndSign(text);
    // A second sign cannot continue the number; from_chars would take a '-' here.
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return 0.0;
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::invalid_argument)
        return 0.0;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone; strtod gives HUGE_VAL or 0, by the exponent's sign.
        const std::string_view digits(text.data(), static_cast<std::size_t>(ptr - text.data()));
        const auto e = digits.find_first_of("eE");
        // Only a '-' right after the exponent marker means underflow: "1e-999" gives 0, while
        // "1e999" and "1e+999" give infinity, which Saturate later clamps.
        const bool tiny = e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

int ReadScaled(std::string_view text, int scale)
{
    // The 0.5 is added before truncation toward zero: "0.25" with 10 is 2.5 + 0.5 = 3.0, so 3.
    return Saturate(ReadFraction(text) * scale + 0.5);
}

int ReadTruncated(std::string_view text)
{
    return Saturate(ReadFraction(text));
}

std::string FormatUnsigned(int value)
{
    // A negative value prints as its unsigned wraparound, as "%u" does with an int.
    return std::to_string(static_cast<unsigned>(value));
}

std::string FormatTenths(int value)
{
    // One decimal always yields at least three characters, so the width of 2 pads nothing: 35
    // prints "3.5", 5 prints "0.5".
    return FormatFixed(value * 0.1, 1, 2);
}

std::string FormatHundredths(int value)
{
    return FormatFixed(value * 0.01, 2, 1);
}

std::string FormatWidth3(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%3d", value);
    return buffer;
}

}  // namespace k7t

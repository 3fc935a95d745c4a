#include "platform/TextEscape.h"

namespace k7t {

namespace {

void AppendEscaped(std::string& out, unsigned char byte)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

// The code point of the UTF-8 sequence at the start of `s` and its length; length 0 for
// a byte that begins none (overlong forms, surrogates and cut sequences included).
std::size_t DecodeUtf8(std::string_view s, char32_t& code)
{
    const auto b0 = static_cast<unsigned char>(s[0]);
    const std::size_t n = b0 < 0x80             ? 1
                          : (b0 & 0xE0) == 0xC0 ? 2
                          : (b0 & 0xF0) == 0xE0 ? 3
                          : (b0 & 0xF8) == 0xF0 ? 4
                                                : 0;
    if (n == 0 || n > s.size())
        return 0;
    code = n == 1 ? b0 : n == 2 ? b0 & 0x1F : n == 3 ? b0 & 0x0F : b0 & 0x07;
    for (std::size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (b & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return n;
}

// Characters that break a line, steer the terminal or turn the text around.
bool IsHidden(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029 ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x200E ||
           code == 0x200F || code == 0x061C;
}

}  // namespace

std::string OneLineText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t code = 0;
        const std::size_t n = DecodeUtf8(text, code);
        if (n == 0 || IsHidden(code)) {
            // A hidden character's every byte, so that the escape tells them all.
            for (std::size_t i = 0; i < (n == 0 ? 1 : n); ++i)
                AppendEscaped(out, static_cast<unsigned char>(text[i]));
        } else if (code == '\\') {
            out += "\\\\";
        } else {
            out.append(text.substr(0, n));
        }
        text.remove_prefix(n == 0 ? 1 : n);
    }
    return out;
}

std::string AsciiText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n' || (byte >= 0x20 && byte < 0x7F))
            out += c;
        else
            AppendEscaped(out, byte);
    }
    return out;
}

std::string EscapedBytes(std::string_view text)
{
    return AsciiText(OneLineText(text));
}

}  // namespace k7t

/*
 * Routes texts through one translator set for the whole process, and fills "%1".."%9" with values
 * after translation.
 */
#include "platform/Translatable.h"

namespace k7t {

namespace {
TextTranslator g_translator = nullptr;
}

void SetTextTranslator(TextTranslator translator)
{
    g_translator = translator;
}

std::string Translated(std::string_view text)
{
    // Empty text and an unset translator both leave the text unchanged.
    return g_translator && !text.empty() ? g_translator(text) : std::string(text);
}

std::string Translated(std::string_view text, std::initializer_list<std::string_view> values)
{
    const std::string pattern = Translated(text);
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '1');
        // "%1 in %2" with {"a", "b"} gives "a in b"; a number beyond the values given stays as
        // literal text.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number < values.size()) {
            filled += *(values.begin() + number);
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

}  // namespace k7t

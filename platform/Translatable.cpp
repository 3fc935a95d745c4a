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
    return g_translator && !text.empty() ? g_translator(text) : std::string(text);
}

}  // namespace k7t

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text that the desktop shows in the user's language. The core knows nothing of
// Qt, so the text stays its English literal here; lupdate collects it under `context`
// (always "Core") and the desktop looks it up where it shows it.
#define K7T_TR_NOOP(context, text) text

namespace k7t {

// The desktop's catalogue look-up; the command-line tool installs none and stays English.
using TextTranslator = std::string (*)(std::string_view text);
void SetTextTranslator(TextTranslator translator);

// A marked text in the user's language, for a message the core fills with values before
// showing it: the template is translated, then filled in.
std::string Translated(std::string_view text);

// The same with %1, %2, ... of the translated template replaced by `values` in one pass,
// so that a value (a file name, a system's reason) is never translated nor read for marks.
std::string Translated(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace k7t

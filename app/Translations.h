#pragma once

#include <QString>

#include <span>

#include "platform/qt/CoreText.h"

namespace k7t {

class Profile;

// A language the desktop offers: its code and its name in itself.
struct Language {
    const char* code;
    const char* name;
};
std::span<const Language> Languages();

// The language code for the setting `setting` ("" follows the desktop), overridden by the
// environment variable K7T_LANG; "pseudo" selects the generated layout-check language.
QString ChosenLanguage(const QString& setting);

// Installs the program's and Qt's catalogues for the language the profile names. Called
// once, before any window is made: texts are translated when widgets are built.
void InstallTranslations(const Profile& profile);
// The same for a language code as ChosenLanguage gives it.
void InstallLanguage(const QString& code);

// The pseudo-language's text for `source`: every word accented and doubled, placeholders,
// mnemonics, tags, file patterns and shortcut keys kept.
QString PseudoText(const QString& source);

}  // namespace k7t

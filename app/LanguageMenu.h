#pragma once

class QWidget;

namespace k7t {

class CommandRouter;
class Profile;
class UiServices;

// View > Language: the languages in their own names and "Follow the Desktop", one checked.
// A choice is stored in the profile and takes effect at the next start.
void AddLanguageMenu(CommandRouter& router, Profile& profile, UiServices& ui);

}  // namespace k7t

#pragma once

#include <QRect>
#include <QSize>

class QMainWindow;

namespace k7t {

class Profile;

// The main window's place as "Window Position" keeps it: the normal rectangle and whether
// it was maximised.
struct WindowPlacement {
    QRect normal;
    bool maximised = false;
};

// Puts `window` where the profile says, no smaller than `minimum`; a rectangle off every
// screen is used as it is.
WindowPlacement RestorePlacement(QMainWindow& window, const Profile& profile, QSize minimum);
// Keeps the window's normal rectangle (`fallback` while it has none), its maximised state
// and its toolbars' state.
void SavePlacement(const QMainWindow& window, Profile& profile, const WindowPlacement& fallback);

}  // namespace k7t

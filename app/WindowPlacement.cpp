/*
 * Moves the main window's geometry between the profile's window settings and the window.
 * RestorePlacement reads the rectangle and show state at start and applies the rectangle.
 * SavePlacement writes them back with the toolbar state, and takes the restored rectangle when the
 * window reports no valid normal one.
 */
#include "app/WindowPlacement.h"

#include <QMainWindow>

#include <algorithm>

#include "platform/Profile.h"
#include "platform/Settings.h"

namespace k7t {

WindowPlacement RestorePlacement(QMainWindow& window, const Profile& profile, QSize minimum)
{
    WindowPlacement placement;
    const int w = settings::kWindowWidth.Read(profile);
    const int h = settings::kWindowHeight.Read(profile);
    // A stored show state of 3 restores as maximised; SavePlacement writes only 3 or 5.
    placement.maximised = settings::kWindowCmdShow.Read(profile) == 3;
    placement.normal = QRect(settings::kWindowLeft.Read(profile), settings::kWindowTop.Read(profile),
                             std::max(w, minimum.width()), std::max(h, minimum.height()));
    window.setGeometry(placement.normal);
    return placement;
}

void SavePlacement(const QMainWindow& window, Profile& profile, const WindowPlacement& fallback)
{
    // While maximised or minimised, geometry() is not the normal frame, so normalGeometry() is
    // kept instead.
    QRect normal = window.isMaximized() || window.isMinimized() ? window.normalGeometry() : window.geometry();
    if (!normal.isValid())
        normal = fallback.normal;
    settings::kWindowLeft.Write(profile, normal.x());
    settings::kWindowTop.Write(profile, normal.y());
    settings::kWindowWidth.Write(profile, normal.width());
    settings::kWindowHeight.Write(profile, normal.height());
    settings::kWindowCmdShow.Write(profile, window.isMaximized() ? 3 : 5);
    settings::kToolBarState.Write(profile, window.saveState().toBase64().toStdString());
}

}  // namespace k7t

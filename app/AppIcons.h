#pragma once

#include <QIcon>
#include <QString>

namespace k7t {

// The icon of a command or window: the desktop theme's icon of that name where the theme
// has one, else the program's own under :/icons.
QIcon AppIcon(const QString& name);
// The program's own icon.
QIcon ProgramIcon();

}  // namespace k7t

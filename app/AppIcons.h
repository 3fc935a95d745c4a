#pragma once

#include <QIcon>
#include <QString>

class QPalette;
class QWidget;

namespace k7t {

// The icon of a command or window: the desktop theme's icon of that name where the theme
// has one, else the program's own under :/icons. Our own command pictures carry a check
// badge in their On state, which menus and toolbars show for a checked command.
QIcon AppIcon(const QString& name);
// The program's own icon.
QIcon ProgramIcon();

// The style sheet that gives a checked button of the toolbar "ToolBar" a pressed look in
// `palette`'s colours.
QString CheckedToolButtonStyleSheet(const QPalette& palette);
// Applies it to the toolbar named "ToolBar" under `window`, if there is one.
void StyleCheckedToolButtons(QWidget* window);

}  // namespace k7t

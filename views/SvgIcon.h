#pragma once

#include <QIcon>
#include <QString>

namespace k7t {

// One of the program's own SVG pictures (a resource path) as an icon, parsed once and
// drawn by the program itself rather than by Qt's SVG icon plugin, which parses the file
// anew for every size and mode and must be found and loaded first. With `badge`, the On
// state carries a check badge.
QIcon SvgIcon(const QString& file, bool badge = false);

}  // namespace k7t

#include "app/AppIcons.h"

#include <QFile>

namespace k7t {

QIcon AppIcon(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString own = QStringLiteral(":/icons/%1.svg").arg(name);
    // Our own pictures (ports, clone commands) are never looked up in the theme.
    if (name.startsWith(QLatin1String("k7t-")))
        return QIcon(own);
    return QIcon::fromTheme(name, QFile::exists(own) ? QIcon(own) : QIcon());
}

QIcon ProgramIcon()
{
    return QIcon(QStringLiteral(":/icons/pr-k7t.svg"));
}

}  // namespace k7t

#include "app/AppIcons.h"

#include <QColor>
#include <QFile>
#include <QPalette>
#include <QToolBar>
#include <QWidget>

#include "app/ThemeIconIndex.h"
#include "views/SvgIcon.h"

namespace k7t {

QIcon AppIcon(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString own = QStringLiteral(":/icons/%1.svg").arg(name);
    // Our own pictures (ports, clone commands) are never looked up in the theme.
    if (name.startsWith(QLatin1String("k7t-")))
        return SvgIcon(own, true);
    QIcon fallback = QFile::exists(own) ? SvgIcon(own) : QIcon();
    // The theme's own lookup is not asked where its caches say it has nothing.
    if (!ThemeIconIndex::Current().MayHave(name))
        return fallback;
    return QIcon::fromTheme(name, fallback);
}

QIcon ProgramIcon()
{
    return SvgIcon(QStringLiteral(":/icons/pr-k7t.svg"));
}

QString CheckedToolButtonStyleSheet(const QPalette& palette)
{
    // The highlight blended into the window colour: pressed in, and the picture and its
    // text still read on it in a light or a dark palette.
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const auto mix = [](int a, int b) { return (3 * a + 7 * b + 5) / 10; };
    const QColor fill(mix(highlight.red(), window.red()), mix(highlight.green(), window.green()),
                      mix(highlight.blue(), window.blue()));
    return QStringLiteral(
               "QToolBar#ToolBar QToolButton:checked { background-color: %1; border: 1px solid %2;"
               " border-radius: 3px; }")
        .arg(fill.name(), highlight.name());
}

void StyleCheckedToolButtons(QWidget* window)
{
    if (!window)
        return;
    if (auto* bar = window->findChild<QToolBar*>(QStringLiteral("ToolBar")))
        bar->setStyleSheet(CheckedToolButtonStyleSheet(bar->palette()));
}

}  // namespace k7t

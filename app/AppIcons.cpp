#include "app/AppIcons.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QToolBar>
#include <QWidget>

#include "app/ThemeIconIndex.h"

#include <algorithm>

namespace k7t {

namespace {

// The picture as it is, and in the On state with a check badge in its upper right
// corner (the port's number below stays readable): the faint frame that styles draw
// round a checked icon alone does not read.
class CheckBadgeEngine final : public QIconEngine {
public:
    explicit CheckBadgeEngine(QIcon base) : m_base(std::move(base)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_base.paint(painter, rect, Qt::AlignCenter, mode, QIcon::Off);
        if (state == QIcon::On)
            PaintBadge(painter, QRectF(rect), mode == QIcon::Disabled);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        pixmap.setDevicePixelRatio(scale);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new CheckBadgeEngine(m_base); }
    QString key() const override { return QStringLiteral("k7t-check-badge"); }

private:
    static void PaintBadge(QPainter* painter, const QRectF& rect, bool disabled)
    {
        // Most of the icon's width, with a light ring so that it stands on any picture.
        const qreal side = rect.width() * 0.62;
        const QRectF badge(rect.right() + 1 - side, rect.top(), side, side);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(Qt::white, std::max<qreal>(1.0, side / 9)));
        painter->setBrush(disabled ? QColor(128, 128, 128) : QColor(0x1e, 0x8e, 0x3e));
        painter->drawEllipse(badge.adjusted(0.5, 0.5, -0.5, -0.5));
        QPainterPath tick;
        tick.moveTo(badge.left() + side * 0.26, badge.top() + side * 0.52);
        tick.lineTo(badge.left() + side * 0.43, badge.top() + side * 0.69);
        tick.lineTo(badge.left() + side * 0.75, badge.top() + side * 0.33);
        QPen pen(Qt::white, std::max<qreal>(1.2, side * 0.16));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
        painter->restore();
    }

    QIcon m_base;
};

}  // namespace

QIcon AppIcon(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString own = QStringLiteral(":/icons/%1.svg").arg(name);
    // Our own pictures (ports, clone commands) are never looked up in the theme.
    if (name.startsWith(QLatin1String("k7t-")))
        return QIcon(new CheckBadgeEngine(QIcon(own)));
    QIcon fallback = QFile::exists(own) ? QIcon(own) : QIcon();
    // The theme's own lookup is not asked where its caches say it has nothing.
    if (!ThemeIconIndex::Current().MayHave(name))
        return fallback;
    return QIcon::fromTheme(name, fallback);
}

QIcon ProgramIcon()
{
    return QIcon(QStringLiteral(":/icons/pr-k7t.svg"));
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

#include "views/SvgIcon.h"

#include <QApplication>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmapCache>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include "views/SvgRender.h"

#include <algorithm>
#include <memory>

namespace k7t {

namespace {

// One of our own SVG pictures, read and parsed once: Qt's SVG icon engine parses the file
// anew for every size and mode it is asked for, some fifty times before the window's
// first paint. Modes other than Normal are made from the Normal picture by the style, as
// Qt's engine does. With `badge`, the On state carries a check badge in the upper right
// corner (the port's number below stays readable): the faint frame that styles draw
// round a checked icon alone does not read.
class SvgIconEngine final : public QIconEngine {
public:
    SvgIconEngine(QString file, bool badge)
        : m_file(std::move(file)), m_name(QFileInfo(m_file).completeBaseName()), m_badge(badge)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        if (!m_badge)
            state = QIcon::Off;
        const QString key = QStringLiteral("k7t-svg:%1:%2x%3:%4:%5:%6")
                                .arg(m_file)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(static_cast<int>(mode))
                                .arg(static_cast<int>(state))
                                .arg(scale);
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        pixmap = QPixmap::fromImage(Picture(size * scale));
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        pixmap.setDevicePixelRatio(scale);
        if (state == QIcon::On) {
            QPainter painter(&pixmap);
            PaintBadge(&painter, QRectF(QPointF(0, 0), QSizeF(size)), mode == QIcon::Disabled);
        }
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new SvgIconEngine(m_file, m_badge); }
    QString key() const override { return QStringLiteral("k7t-svg"); }

private:
    // The picture at `pixels`: drawn at build time for the sizes a start asks for (the
    // toolbar, the tree, the menus and the window's icon, at scale 1 and 2), which were
    // a tenth of a start when drawn here; else drawn from the SVG now.
    QImage Picture(const QSize& pixels)
    {
        if (pixels.width() == pixels.height()) {
            const QResource raster(RasterIconPath(m_name, pixels.width()));
            const qint64 bytes = qint64{pixels.width()} * pixels.height() * 4;
            if (raster.isValid() && raster.compressionAlgorithm() == QResource::NoCompression && raster.size() == bytes)
                return QImage(raster.data(), pixels.width(), pixels.height(), QImage::Format_RGBA8888_Premultiplied)
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
        if (!m_renderer)
            m_renderer = std::make_unique<QSvgRenderer>(m_file);
        return RenderSvgImage(*m_renderer, pixels);
    }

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

    QString m_file;
    QString m_name;
    bool m_badge;
    std::unique_ptr<QSvgRenderer> m_renderer;
};

}  // namespace

QIcon SvgIcon(const QString& file, bool badge)
{
    return QIcon(new SvgIconEngine(file, badge));
}

}  // namespace k7t

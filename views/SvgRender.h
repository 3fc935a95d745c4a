#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace k7t {

// An SVG picture drawn into an image of `pixels`, centred, keeping its aspect. The icon
// engine and the build's icon renderer share it, so that an icon drawn at build time is
// the icon the program would draw.
inline QImage RenderSvgImage(QSvgRenderer& renderer, const QSize& pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&image);
        const QSizeF drawn = QSizeF(renderer.defaultSize()).scaled(QSizeF(pixels), Qt::KeepAspectRatio);
        renderer.render(
            &painter,
            QRectF(QPointF((pixels.width() - drawn.width()) / 2, (pixels.height() - drawn.height()) / 2), drawn));
    }
    return image;
}

// The resource of an icon drawn at build time, `side` pixels square: raw premultiplied
// RGBA bytes (byte order fixed, whatever the machine's), e.g. ":/icons/raster/k7t-com1-24.rgba".
inline QString RasterIconPath(const QString& name, int side)
{
    return QStringLiteral(":/icons/raster/%1-%2.rgba").arg(name).arg(side);
}

}  // namespace k7t

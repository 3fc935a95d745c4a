// Renders an SVG icon at build time, so that no picture is kept twice in the sources:
//   k7t_render_icon ICON.svg OUTDIR SIZE...         the desktop theme's PNG sizes (OUTDIR/SIZE.png)
//   k7t_render_icon --raw ICON.svg PREFIX SIZE...   the program's own pictures, drawn as the
//                                                   program draws them (PREFIX-SIZE.rgba)
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

#include "views/SvgRender.h"

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const bool raw = argc > 1 && QByteArray(argv[1]) == "--raw";
    const int first = raw ? 2 : 1;
    if (argc < first + 3) {
        std::fprintf(stderr, "usage: %s [--raw] ICON.svg OUT SIZE...\n", argv[0]);
        return 64;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[first]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[first]);
        return 65;
    }
    const QString target = QString::fromLocal8Bit(argv[first + 1]);
    for (int i = first + 2; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        bool written = false;
        QString out;
        if (raw) {
            const QImage image =
                k7t::RenderSvgImage(renderer, QSize(size, size)).convertToFormat(QImage::Format_RGBA8888_Premultiplied);
            out = QStringLiteral("%1-%2.rgba").arg(target).arg(size);
            QFile file(out);
            const auto bytes = static_cast<qint64>(image.sizeInBytes());
            written = image.bytesPerLine() == size * 4 && file.open(QIODevice::WriteOnly) &&
                      file.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes;
        } else {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
            painter.end();
            out = QStringLiteral("%1/%2.png").arg(target).arg(size);
            written = image.save(out);
        }
        if (!written) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(out));
            return 73;
        }
    }
    return 0;
}

// Command icons from the desktop's icon theme: the theme's picture where it has one, ours
// where it has none, and the cache-based answer that spares the theme's own slow lookup
// says "no" only when the theme's caches are complete and lack the name.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QResource>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <utility>
#include <vector>

#include "app/AppIcons.h"
#include "app/ThemeIconIndex.h"
#include "views/SvgIcon.h"
#include "views/SvgRender.h"

namespace {

void Put32(QByteArray& out, quint32 v)
{
    out.append(static_cast<char>(v >> 24)).append(static_cast<char>(v >> 16));
    out.append(static_cast<char>(v >> 8)).append(static_cast<char>(v));
}

void Put16(QByteArray& out, quint32 v)
{
    out.append(static_cast<char>(v >> 8)).append(static_cast<char>(v));
}

void Set32(QByteArray& out, qsizetype at, quint32 v)
{
    QByteArray bytes;
    Put32(bytes, v);
    out.replace(at, 4, bytes);
}

quint32 Hash(const QByteArray& name)
{
    quint32 h = 0;
    for (const char c : name)
        h = (h << 5) - h + static_cast<quint32>(static_cast<qint32>(static_cast<signed char>(c)));
    return h;
}

// An icon-theme.cache as gtk-update-icon-cache writes it: every icon a PNG in folder
// `folder`. Few buckets, so that chains of several icons are walked too.
QByteArray IconCache(const QByteArray& folder, const std::vector<QByteArray>& names)
{
    constexpr quint32 kBuckets = 3;
    constexpr quint32 kHasPng = 4;
    QByteArray out;
    Put16(out, 1);
    Put16(out, 0);
    Put32(out, 12);  // hash table
    Put32(out, 0);   // directory list, set below
    Put32(out, kBuckets);
    const qsizetype bucketsAt = out.size();
    for (quint32 b = 0; b < kBuckets; ++b)
        Put32(out, 0xFFFFFFFF);
    std::map<quint32, std::vector<QByteArray>> chains;
    for (const QByteArray& name : names)
        chains[Hash(name) % kBuckets].push_back(name);
    for (const auto& [bucket, chain] : chains) {
        Set32(out, bucketsAt + 4 * bucket, static_cast<quint32>(out.size()));
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const auto record = static_cast<quint32>(out.size());
            const bool last = i + 1 == chain.size();
            Put32(out, last ? 0xFFFFFFFF : record + 12 + 12 + static_cast<quint32>(chain[i].size()) + 1);
            Put32(out, record + 12 + 12);  // name, after the record and its image list
            Put32(out, record + 12);       // image list
            Put32(out, 1);                 // one image
            Put16(out, 0);                 // in folder 0
            Put16(out, kHasPng);
            Put32(out, 0);  // no image data
            out.append(chain[i]).append('\0');
        }
    }
    Set32(out, 8, static_cast<quint32>(out.size()));
    Put32(out, 1);
    Put32(out, static_cast<quint32>(out.size()) + 4);
    out.append(folder).append('\0');
    return out;
}

bool Write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Theme `theme` under `base`: 16x16/actions with a red PNG for each name, an index that
// inherits `inherits`, and a cache written after all of it.
void MakeTheme(const QString& base, const QString& theme, const QString& inherits, const std::vector<QByteArray>& names)
{
    const QDir dir(QDir(base).filePath(theme));
    QByteArray index = "[Icon Theme]\nName=" + theme.toUtf8() + "\n";
    if (!inherits.isEmpty())
        index += "Inherits=" + inherits.toUtf8() + "\n";
    index += "Directories=16x16/actions\n\n[16x16/actions]\nSize=16\nContext=Actions\nType=Fixed\n";
    QVERIFY(Write(dir.filePath(QStringLiteral("index.theme")), index));
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    for (const QByteArray& name : names) {
        QDir().mkpath(dir.filePath(QStringLiteral("16x16/actions")));
        QVERIFY(red.save(dir.filePath(QStringLiteral("16x16/actions/%1.png").arg(QString::fromUtf8(name)))));
    }
    QDir().mkpath(dir.filePath(QStringLiteral("16x16/actions")));
    QTest::qWait(20);  // the cache must be newer than its folders
    QVERIFY(Write(dir.filePath(QStringLiteral("icon-theme.cache")), IconCache("16x16/actions", names)));
}

void Touch(const QString& dir)
{
    // A file made and removed changes the folder's time.
    const QString probe = QDir(dir).filePath(QStringLiteral("probe"));
    QVERIFY(Write(probe, "x"));
    QVERIFY(QFile::remove(probe));
}

}  // namespace

class ThemeIconsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_base.isValid());
        MakeTheme(m_base.path(), QStringLiteral("k7t-test"), QStringLiteral("k7t-parent"),
                  {"document-new", "edit-copy", "edit-cut", "edit-paste", "view-refresh"});
        MakeTheme(m_base.path(), QStringLiteral("k7t-parent"), {}, {"document-open"});
        MakeTheme(m_base.path(), QStringLiteral("hicolor"), {}, {"k7t-hicolor-only"});
    }

    void cacheAnswers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("mayHave");
        QTest::newRow("in the theme") << "document-new" << true;
        QTest::newRow("same bucket as others") << "edit-paste" << true;
        QTest::newRow("in the inherited theme") << "document-open" << true;
        QTest::newRow("in hicolor") << "k7t-hicolor-only" << true;
        // Qt falls back from "edit-copy-special" to "edit-copy".
        QTest::newRow("shorter name listed") << "edit-copy-special" << true;
        QTest::newRow("nowhere") << "document-save" << false;
        QTest::newRow("only a longer name listed") << "edit" << false;
    }

    void cacheAnswers()
    {
        QFETCH(QString, name);
        QFETCH(bool, mayHave);
        const k7t::ThemeIconIndex index(QStringLiteral("k7t-test"), {m_base.path()}, {});
        QCOMPARE(index.MayHave(name), mayHave);
    }

    // A cache that may be out of date says nothing: the theme itself is asked.
    void staleOrMissingCacheSaysMaybe()
    {
        const QString theme = QDir(m_base.path()).filePath(QStringLiteral("k7t-parent"));
        {
            const k7t::ThemeIconIndex index(QStringLiteral("k7t-test"), {m_base.path()}, {});
            QVERIFY(!index.MayHave(QStringLiteral("document-save")));
        }
        QTest::qWait(20);
        Touch(QDir(theme).filePath(QStringLiteral("16x16/actions")));
        {
            const k7t::ThemeIconIndex index(QStringLiteral("k7t-test"), {m_base.path()}, {});
            QVERIFY(index.MayHave(QStringLiteral("document-save")));
        }
        QVERIFY(QFile::remove(QDir(theme).filePath(QStringLiteral("icon-theme.cache"))));
        const k7t::ThemeIconIndex index(QStringLiteral("k7t-test"), {m_base.path()}, {});
        QVERIFY(index.MayHave(QStringLiteral("document-save")));
    }

    // What the toolbar shows: the theme's picture where it has one, ours where not.
    void appIconPrefersTheTheme()
    {
        const QStringList paths = QIcon::themeSearchPaths();
        const QString theme = QIcon::themeName();
        QIcon::setThemeSearchPaths({m_base.path()});
        QIcon::setThemeName(QStringLiteral("k7t-test"));
        const QImage themed = k7t::AppIcon(QStringLiteral("document-new")).pixmap(16, 16).toImage();
        const QImage own = k7t::AppIcon(QStringLiteral("document-save")).pixmap(16, 16).toImage();
        QIcon::setThemeName(theme);
        QIcon::setThemeSearchPaths(paths);
        QCOMPARE(themed.pixelColor(8, 8), QColor(Qt::red));
        QVERIFY(!own.isNull());
        QVERIFY(own.pixelColor(8, 8) != QColor(Qt::red));
    }

    // The pictures drawn at build time are the ones the program would draw from the SVG,
    // pixel for pixel, and there is one for every icon at the sizes a start asks for.
    void ownIconsDrawnAtBuildTimeMatchTheirSvg()
    {
        const QStringList files = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
        QVERIFY(files.contains(QStringLiteral("k7t-com1.svg")));
        for (const QString& file : files) {
            const QString path = QStringLiteral(":/icons/") + file;
            QSvgRenderer renderer(path);
            for (int side : {16, 24, 32, 48}) {
                const QString name = QFileInfo(file).completeBaseName();
                // Kept uncompressed, or the engine draws the SVG after all.
                const QResource raster(k7t::RasterIconPath(name, side));
                QVERIFY2(raster.isValid() && raster.compressionAlgorithm() == QResource::NoCompression,
                         qPrintable(name));
                const QImage drawn = k7t::RenderSvgImage(renderer, QSize(side, side));
                const QImage shown = k7t::SvgIcon(path).pixmap(side, side).toImage().convertToFormat(drawn.format());
                QVERIFY2(shown == drawn, qPrintable(QStringLiteral("%1 at %2").arg(file).arg(side)));
            }
        }
        // A size not drawn at build time comes from the SVG.
        QSvgRenderer renderer(QStringLiteral(":/icons/k7t-com1.svg"));
        QCOMPARE(k7t::SvgIcon(QStringLiteral(":/icons/k7t-com1.svg")).pixmap(20, 20).toImage(),
                 k7t::RenderSvgImage(renderer, QSize(20, 20)));
    }

private:
    QTemporaryDir m_base;
};

QTEST_MAIN(ThemeIconsTest)
#include "ThemeIconsTest.moc"

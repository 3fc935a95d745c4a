#include "app/ThemeIconIndex.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>

#include <memory>

namespace k7t {

namespace {

// Deeper chains than this are loops in somebody's index files.
constexpr int kMaxInheritDepth = 8;

// The icon-theme.cache format of GTK's gtk-update-icon-cache (big-endian): a header with
// the offsets of a hash table and a directory list; the table's buckets chain icon
// records, each naming its icon.
quint32 Read32(const QByteArray& data, quint32 offset)
{
    if (offset > static_cast<quint32>(data.size()) || data.size() - offset < 4)
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(data.constData()) + offset;
    return (quint32{p[0]} << 24) | (quint32{p[1]} << 16) | (quint32{p[2]} << 8) | quint32{p[3]};
}

quint32 Read16(const QByteArray& data, quint32 offset)
{
    if (offset > static_cast<quint32>(data.size()) || data.size() - offset < 2)
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(data.constData()) + offset;
    return (quint32{p[0]} << 8) | quint32{p[1]};
}

// The NUL-ended string at `offset`; null when it runs off the end.
QByteArray StringAt(const QByteArray& data, quint32 offset)
{
    if (offset >= static_cast<quint32>(data.size()))
        return {};
    const qsizetype end = data.indexOf('\0', offset);
    return end < 0 ? QByteArray() : data.mid(offset, end - offset);
}

quint32 IconNameHash(const QByteArray& name)
{
    // GTK hashes the name's bytes as signed chars.
    quint32 h = 0;
    for (const char c : name)
        h = (h << 5) - h + static_cast<quint32>(static_cast<qint32>(static_cast<signed char>(c)));
    return h;
}

// The themes named by "Inherits=" in the [Icon Theme] group of `indexFile`.
QStringList Inherits(const QString& indexFile)
{
    QFile file(indexFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inGroup = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('[')) {
            if (inGroup)
                break;
            inGroup = line == "[Icon Theme]";
        } else if (inGroup && line.startsWith("Inherits=")) {
            return QString::fromUtf8(line.mid(9)).split(QLatin1Char(','), Qt::SkipEmptyParts);
        }
    }
    return {};
}

}  // namespace

bool ThemeIconIndex::Cache::Lists(const QByteArray& name) const
{
    const quint32 hashOffset = Read32(data, 4);
    const quint32 buckets = Read32(data, hashOffset);
    if (buckets == 0)
        return false;
    quint32 icon = Read32(data, hashOffset + 4 + 4 * (IconNameHash(name) % buckets));
    // A chain longer than the file has records is a corrupt file.
    for (qsizetype steps = 0; icon != 0 && icon != 0xFFFFFFFF && steps < data.size(); ++steps) {
        if (StringAt(data, Read32(data, icon + 4)) == name)
            return true;
        icon = Read32(data, icon);
    }
    return false;
}

ThemeIconIndex::ThemeIconIndex(const QString& theme, const QStringList& searchPaths, const QString& fallbackTheme)
{
    if (!theme.isEmpty())
        AddTheme(theme, searchPaths, 0);
    if (!fallbackTheme.isEmpty())
        AddTheme(fallbackTheme, searchPaths, 0);
    AddTheme(QStringLiteral("hicolor"), searchPaths, 0);
    // Icons looked up by file name outside any theme (/usr/share/pixmaps): no cache.
    m_looseDirs = QIcon::fallbackSearchPaths();
}

void ThemeIconIndex::AddTheme(const QString& theme, const QStringList& searchPaths, int depth)
{
    if (m_themes.contains(theme))
        return;
    if (depth > kMaxInheritDepth) {
        m_complete = false;
        return;
    }
    m_themes.append(theme);
    QStringList parents;
    for (const QString& base : searchPaths) {
        const QString dir = QDir(base).filePath(theme);
        if (!QFileInfo(dir).isDir())
            continue;
        AddDirectory(dir);
        for (const QString& parent : Inherits(QDir(dir).filePath(QStringLiteral("index.theme"))))
            if (!parents.contains(parent.trimmed()))
                parents.append(parent.trimmed());
    }
    for (const QString& parent : parents)
        AddTheme(parent, searchPaths, depth + 1);
}

void ThemeIconIndex::AddDirectory(const QString& dir)
{
    // As Qt trusts a cache: only when neither the theme's folder nor any folder it lists
    // changed after it was written.
    const QFileInfo cacheInfo(QDir(dir).filePath(QStringLiteral("icon-theme.cache")));
    QFile file(cacheInfo.filePath());
    if (!cacheInfo.isFile() || cacheInfo.lastModified() < QFileInfo(dir).lastModified() ||
        !file.open(QIODevice::ReadOnly)) {
        m_complete = false;
        return;
    }
    Cache cache{file.readAll()};
    if (Read16(cache.data, 0) != 1) {
        m_complete = false;
        return;
    }
    const quint32 listOffset = Read32(cache.data, 8);
    const quint32 folders = Read32(cache.data, listOffset);
    for (quint32 i = 0; i < folders; ++i) {
        const QByteArray folder = StringAt(cache.data, Read32(cache.data, listOffset + 4 + 4 * i));
        if (folder.isNull() ||
            QFileInfo(QDir(dir).filePath(QString::fromUtf8(folder))).lastModified() > cacheInfo.lastModified()) {
            m_complete = false;
            return;
        }
    }
    m_caches.push_back(std::move(cache));
}

bool ThemeIconIndex::MayHave(const QString& name) const
{
    if (!m_complete)
        return true;
    QByteArray candidate = name.toUtf8();
    for (;;) {
        for (const Cache& cache : m_caches)
            if (cache.Lists(candidate))
                return true;
        for (const QString& dir : m_looseDirs)
            for (const char* suffix : {".png", ".svg", ".xpm"})
                if (QFileInfo::exists(QDir(dir).filePath(QString::fromUtf8(candidate) + QLatin1String(suffix))))
                    return true;
        const qsizetype dash = candidate.lastIndexOf('-');
        if (dash <= 0)
            return false;
        candidate.truncate(dash);
    }
}

const ThemeIconIndex& ThemeIconIndex::Current()
{
    static QString theme;
    static QStringList searchPaths;
    static QString fallback;
    static QStringList looseDirs;
    static std::unique_ptr<ThemeIconIndex> index;
    // Tests and the platform may switch the theme while the program runs.
    if (!index || theme != QIcon::themeName() || searchPaths != QIcon::themeSearchPaths() ||
        fallback != QIcon::fallbackThemeName() || looseDirs != QIcon::fallbackSearchPaths()) {
        theme = QIcon::themeName();
        searchPaths = QIcon::themeSearchPaths();
        fallback = QIcon::fallbackThemeName();
        looseDirs = QIcon::fallbackSearchPaths();
        index = std::make_unique<ThemeIconIndex>(theme, searchPaths, fallback);
    }
    return *index;
}

}  // namespace k7t

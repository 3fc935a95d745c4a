#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace k7t {

// Whether the desktop's icon theme may hold an icon, answered from the themes' own
// icon-theme.cache files without parsing their index files: Qt's first theme lookup reads
// hicolor's index of some 650 directories, which costs more than all of our icons. "No"
// is only said when every directory of the theme, the themes it inherits and hicolor has
// a cache newer than its folders and none of them lists the name (nor a shorter name Qt
// would fall back to, "document-new" -> "document"); in every other case the answer is
// "maybe", and the caller asks the theme itself.
class ThemeIconIndex {
public:
    ThemeIconIndex(const QString& theme, const QStringList& searchPaths, const QString& fallbackTheme);

    bool MayHave(const QString& name) const;

    // The index of the theme in use now (QIcon's theme, search paths and fallback theme).
    static const ThemeIconIndex& Current();

private:
    struct Cache {
        QByteArray data;
        bool Lists(const QByteArray& name) const;
    };

    void AddTheme(const QString& theme, const QStringList& searchPaths, int depth);
    void AddDirectory(const QString& dir);

    QStringList m_themes;
    QStringList m_looseDirs;
    std::vector<Cache> m_caches;
    bool m_complete = true;
};

}  // namespace k7t

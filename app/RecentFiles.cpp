/*
 * Keeps the File menu's recent files in m_paths, mirrored into the profile's numbered kRecentFile
 * entries and onto the actions that the callback supplies. Load reads the profile and then shows
 * the list. Add and Remove change the list, then save it and show it. Entries are distinct and
 * newest first, with at most kRecentFileCount of them.
 */
#include "app/RecentFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/Settings.h"

namespace k7t {

RecentFiles::RecentFiles(Profile& profile, std::function<QAction*(int)> action)
    : m_profile(profile), m_action(std::move(action))
{
}

void RecentFiles::Load()
{
    m_paths.clear();
    for (int k = 1; k <= settings::kRecentFileCount; ++k) {
        const QString path = QString::fromStdString(settings::kRecentFile.Read(m_profile, static_cast<unsigned>(k)));
        // Empty and duplicate entries are skipped, so gaps in the profile close up.
        if (!path.isEmpty() && !m_paths.contains(path))
            m_paths.append(path);
    }
    Show();
}

void RecentFiles::Save() const
{
    for (int k = 1; k <= settings::kRecentFileCount; ++k) {
        // Slots past the end of the list are written empty, so a removed path does not come back
        // on the next Load.
        const QString path = k <= m_paths.size() ? m_paths.at(k - 1) : QString();
        settings::kRecentFile.Write(m_profile, static_cast<unsigned>(k), path.toStdString());
    }
}

void RecentFiles::Add(const QString& path)
{
    // Storing the absolute path means a relative path to the same file does not add a second
    // entry. Remove compares the path exactly as it is passed.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_paths.removeAll(absolute);
    m_paths.prepend(absolute);
    // The oldest entries are dropped from the end.
    while (m_paths.size() > settings::kRecentFileCount)
        m_paths.removeLast();
    Save();
    Show();
}

void RecentFiles::Remove(const QString& path)
{
    m_paths.removeAll(path);
    Save();
    Show();
}

void RecentFiles::Show() const
{
    for (int k = 0; k < settings::kRecentFileCount; ++k) {
        QAction* action = m_action(k);
        // A slot without an action is skipped.
        if (!action)
            continue;
        if (k < m_paths.size()) {
            // Long paths are shortened in the middle, as the menu has room for about 30 characters.
            QString shown = QDir::toNativeSeparators(m_paths.at(k));
            // Example: "/home/u/plans/channels/summer.zcf" has 34 characters and the file name has
            // 10, so the text becomes left(16) + ".../" + "summer.zcf", which is 30 characters. A
            // file name of 26 or more characters is shown alone.
            if (shown.size() > 30) {
                const QString file = QFileInfo(shown).fileName();
                shown = file.size() >= 26 ? file : shown.left(30 - file.size() - 4) + QStringLiteral(".../") + file;
            }
            // A literal "&" is doubled so that it is not taken as a mnemonic.
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            action->setText(QStringLiteral("&%1 %2").arg(k + 1).arg(shown));
            action->setVisible(true);
            action->setEnabled(true);
        } else if (k == 0) {
            action->setText(QCoreApplication::translate("CMainFrame", "Recent File"));
            action->setVisible(true);
            action->setEnabled(false);
        } else {
            action->setVisible(false);
        }
    }
}

}  // namespace k7t

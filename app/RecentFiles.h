#pragma once

#include <QStringList>

#include <functional>

class QAction;

namespace k7t {

class Profile;

// The File menu's recent files: up to four paths kept in the profile, newest first, shown
// on the four recent-file actions.
class RecentFiles {
public:
    // `action(k)` is the action of recent file k (0 .. 3).
    RecentFiles(Profile& profile, std::function<QAction*(int)> action);

    QStringList Paths() const { return m_paths; }
    // Moves `path` (made absolute) to the top, keeps four, stores them and shows them.
    void Add(const QString& path);
    void Remove(const QString& path);
    void Load();
    void Save() const;
    // Writes the paths onto the actions: "&1 name", shortened to the menu's room.
    void Show() const;

private:
    Profile& m_profile;
    std::function<QAction*(int)> m_action;
    QStringList m_paths;
};

}  // namespace k7t

#pragma once

#include <QDialog>

#include <string>

class BackupListModel;
class QCheckBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStackedWidget;
class QTimer;
class QTreeView;

namespace k7t {
class Profile;
class UiServices;
}  // namespace k7t

// File > Backups...: the images kept around clone exchanges, newest first. A backup is
// only ever read from here: Open gives an untitled document of its data, Compare sets
// it against the open document. The read-before-write setting sits here too, because
// this is where its backups show. The list follows the folder while the window is open:
// backups that the command-line tool keeps show as they come.
class BackupsDialog : public QDialog {
    Q_OBJECT
public:
    BackupsDialog(std::string directory, k7t::Profile& profile, k7t::UiServices& ui, QWidget* parent = nullptr);

    // Lists the folder again, keeping the selected backup where it still exists.
    void Reload();
    // The selected backup's file; "" when none is selected.
    QString SelectedPath() const;
    // Selects the backup of `path` (false when the list has none).
    bool SelectPath(const QString& path);

    QTreeView* List() const { return m_view; }
    BackupListModel* Model() const { return m_model; }
    QLabel* StateText() const { return m_state; }
    QPushButton* OpenButton() const { return m_open; }
    QPushButton* CompareButton() const { return m_compare; }
    QPushButton* FolderButton() const { return m_folder; }
    QCheckBox* ReadFirstBox() const { return m_readFirst; }

signals:
    void openRequested(const QString& path);
    // `name` stands for the backup in the comparison's window.
    void compareRequested(const QString& path, const QString& name);
    // The read-before-write setting was stored with this value.
    void readFirstChanged(bool on);

private:
    void UpdateButtons();
    void OpenFolder();
    // Watches the folder, or while it is missing the nearest folder above it that
    // exists, so that its creation is seen too. True when it moved to another folder.
    bool WatchFolder();

    std::string m_directory;
    k7t::Profile& m_profile;
    k7t::UiServices& m_ui;
    BackupListModel* m_model;
    QSortFilterProxyModel* m_sorted;
    QTreeView* m_view;
    QLabel* m_state;
    QStackedWidget* m_pages;
    QLineEdit* m_folderPath;
    QPushButton* m_open;
    QPushButton* m_compare;
    QPushButton* m_folder;
    QCheckBox* m_readFirst;
    QFileSystemWatcher* m_watcher;
    QString m_watchedPath;  // the folder last handed to the watcher, watched or not
    QTimer* m_reloadSoon;
    bool m_columnsSized = false;
};

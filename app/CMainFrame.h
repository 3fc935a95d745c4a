#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

#include "document/ViewHost.h"

class BackupsDialog;
class CColorStatusBar;
class CompareDialog;
class CK7TApp;
class CK7TDoc;
class CK7TListFrame;
class CSplashDialog;
class HelpWindow;
class QSplitter;
class QToolBar;
class QUndoStack;

// The one top-level window: menus, toolbar and the colour status bar around a splitter
// with the navigation tree on the left and the channel lists on the right. Commands go
// to the visible list first, then to the document, to this frame and to the application.
class CMainFrame : public QMainWindow, public k7t::ViewHost, private k7t::CommandTarget {
    Q_OBJECT
public:
    CMainFrame(CK7TApp& app, CK7TDoc& document, k7t::Profile& profile, k7t::UiServices& ui);
    ~CMainFrame() override;

    // Placement from "Window Position"; true when it was saved maximised.
    bool StartedMaximised() const { return m_startedMaximised; }
    // Shows the window as saved (normal or maximised) and the start-up banner.
    void ShowAsSaved(bool splash = true);
    CSplashDialog* Splash() const;

    // k7t::ViewHost
    CK7TDoc& Document() const override { return m_document; }
    k7t::Profile& Settings() const override { return m_profile; }
    k7t::UiServices& Ui() const override { return m_ui; }
    void ShowList(int n) override;
    void RebuildTree(int n) override;
    void RegisterTreeView(CK7TTreeView* tree) override;
    void RegisterVisibleList(k7t::CommandTarget* list) override;
    void OpenCommonSetting() override;
    void SetSettingsPage(int index) override { m_settingsPage = index; }
    int SettingsPage() const override { return m_settingsPage; }
    QAction* Action(int id) const override;
    void UpdateCommandStates() override;
    bool HasMainWindow() const override { return m_created; }

    // The services of the status bar.
    void SetMessageText(const QString& text);
    void SetModePaneText(const QString& text);
    CColorStatusBar* ColorStatusBar() const { return m_statusBar; }
    // Views re-read the node tree.
    void UpdateAllViews();

    // Routes a command along the chain; false when no link handles it (or it is disabled).
    bool ExecuteCommand(int id);
    k7t::CommandState StateOf(int id) const;
    // The chain's first link for `id`, for tests: "list", "document", "frame", "app", "".
    QString RouteOf(int id) const;

    // Adds a file to the top of the recent-file list and the File menu.
    void AddRecentFile(const QString& path);
    QStringList RecentFiles() const { return m_recent; }
    // File > recent file k (0..3): the save question, then the open; an entry whose
    // file is gone is removed after the open has failed.
    void OpenRecent(int index);
    // Opens a file as File > Open does after its dialog (the save question first); used
    // by recent files and by a file dropped on the window.
    bool OpenFile(const QString& path);
    // File > Compare with File... once the file is chosen; null when it cannot be read.
    // `name` stands for the file in the window (default: its file name).
    CompareDialog* CompareWith(const QString& path, const QString& name = {});
    // File > Backups...: the window of the backups, made or raised and listed afresh.
    BackupsDialog* ShowBackups();
    // A backup's data as a new untitled document (the save question first); the backup
    // file is only read.
    bool OpenBackup(const QString& path);
    // File > Export List as CSV... and File > Import List from CSV... once the file is
    // chosen: the list shown (or the settings, when the tree's root is chosen) written
    // as the command line's dump writes it; a file's changes shown and, on Apply, made.
    // False when nothing was written or changed.
    bool ExportCsv(const QString& path);
    bool ImportCsv(const QString& path);
    // Shows a place of a comparison: a channel in its list, or a setting's page.
    void GoToPlace(const QString& place, const QString& item);
    // Runs an edit that did not come as a command (a dialog, a drop) so that it can be
    // undone under `text`.
    void RunUndoable(const QString& text, const std::function<void()>& edit);

    QSplitter* Splitter() const { return m_splitter; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QWidget* TreePane() const;
    QWidget* ListPane() const;
    HelpWindow* Help() const;
    // Every edit made through a command, for Edit > Undo and Redo.
    QUndoStack* UndoStack() const { return m_undo; }

    // Saves placement and toolbar state to the profile (also done on close).
    void SavePlacement();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // k7t::CommandTarget: the frame's own commands.
    bool HandlesCommand(int id) const override;
    k7t::CommandState GetCommandState(int id) const override;
    void OnCommand(int id) override;

    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreatePanes();
    void RestorePlacement();
    void LoadRecentFiles();
    void SaveRecentFiles();
    void UpdateRecentMenu();
    void UpdateTitle();
    void UpdateLockIndicators();
    void UpdatePortTexts();
    void MovePaneFocus(bool forward);
    void ExportPdf();
    // A save dialog for an export: `title`, `filter`; the path chosen, with the
    // fallback's extension when it has none; "" when cancelled.
    QString PromptExportPath(const QString& title, const QString& filter, const QString& tail, const QString& fallback);
    // The table shown: a list 0 .. 4, kSettingsTable, or -1 when none is.
    int VisibleTable() const;
    static constexpr int kSettingsTable = 5;
    void LoadDeferredIcons();
    std::vector<k7t::CommandTarget*> Chain() const;
    QString UndoTextOf(int id) const;
    void SettleModifiedAfterUndo();

    CK7TApp& m_app;
    CK7TDoc& m_document;
    k7t::Profile& m_profile;
    k7t::UiServices& m_ui;
    std::map<int, QAction*> m_actions;
    QToolBar* m_toolBar = nullptr;
    CColorStatusBar* m_statusBar = nullptr;
    QSplitter* m_splitter = nullptr;
    CK7TListFrame* m_listFrame = nullptr;
    QPointer<CSplashDialog> m_splash;
    QPointer<HelpWindow> m_help;
    QPointer<BackupsDialog> m_backups;
    CK7TTreeView* m_treeView = nullptr;
    k7t::CommandTarget* m_visibleList = nullptr;
    std::unique_ptr<k7t::CommandTarget> m_documentLink;
    QStringList m_recent;
    QUndoStack* m_undo = nullptr;
    std::vector<int> m_deferredIcons;
    bool m_settlePending = false;
    QRect m_normalGeometry;
    int m_settingsPage = 0;
    bool m_startedMaximised = false;
    bool m_created = false;
};

#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

#include "app/WindowPlacement.h"
#include "app/FrameHost.h"

class CColorStatusBar;
class CompareDialog;
class BackupsDialog;
class CK7TDoc;
class CK7TListFrame;
class CSplashDialog;
class FrameWindows;
class HelpWindow;
class ListFileCommands;
class QSplitter;
class QToolBar;
class QUndoStack;

namespace k7t {
class CommandHandlers;
class CommandRouter;
class DocumentHistory;
class QtUiServices;
class RecentFiles;
}  // namespace k7t

// The one top-level window: menus, toolbar and the colour status bar around a splitter
// with the navigation tree on the left and the channel lists on the right. Its commands
// come from the command router; what it shows follows the document's history.
class CMainFrame : public QMainWindow, public k7t::FrameHost {
    Q_OBJECT
public:
    // `app` is the last link of the command chain.
    CMainFrame(CK7TDoc& document, k7t::Profile& profile, k7t::QtUiServices& ui, k7t::CommandTarget& app);
    ~CMainFrame() override;

    // Placement from "Window Position"; true when it was saved maximised.
    bool StartedMaximised() const { return m_placement.maximised; }
    // Shows the window as saved (normal or maximised) and the start-up banner.
    void ShowAsSaved(bool splash = true);
    CSplashDialog* Splash() const;

    // k7t::ViewHost
    CK7TDoc& Document() const override { return m_document; }
    k7t::Profile& Settings() const override { return m_profile; }
    k7t::UiServices& Ui() const override;
    void ShowList(int n) override;
    void RebuildTree(int n) override;
    void SelectList(int n) override;
    void RegisterTreeView(CK7TTreeView* tree) override { m_treeView = tree; }
    void RegisterVisibleList(k7t::CommandTarget* list) override;
    void FollowDocument(QObject* follower, std::function<void(unsigned what)> onChange) override;
    void OpenCommonSetting() override;
    void SetSettingsPage(int index) override { m_settingsPage = index; }
    int SettingsPage() const override { return m_settingsPage; }
    QAction* Action(int id) const override;
    void UpdateCommandStates() override;
    bool HasMainWindow() const override { return m_created; }
    void PasteRows(int list, const std::vector<int>& rows) override;

    // k7t::FrameHost
    QWidget* Window() override { return this; }
    k7t::QtUiServices& QtUi() const override { return m_ui; }
    k7t::DocumentHistory& History() const override { return *m_history; }
    // Every edit made through a command, for Edit > Undo and Redo.
    QUndoStack* UndoStack() const;

    // The services of the status bar.
    void SetMessageText(const QString& text) override;
    void SetModePaneText(const QString& text);
    CColorStatusBar* ColorStatusBar() const { return m_statusBar; }
    // The core asks for its data to be shown anew: the document's followers hear of it.
    void UpdateAllViews();

    // Routes a command along the chain; false when no link handles it (or it is disabled).
    bool ExecuteCommand(int id) override;
    k7t::CommandState StateOf(int id) const;
    // The chain's first link for `id`, for tests: "list", "document", "frame", "app", "".
    QString RouteOf(int id) const;

    // Adds a file to the top of the recent-file list and the File menu.
    void AddRecentFile(const QString& path);
    QStringList RecentFiles() const;
    // File > recent file k (0..3): the save question, then the open; an entry whose
    // file is gone is removed after the open has failed.
    void OpenRecent(int index);
    // Opens a file as File > Open does after its dialog (the save question first); used
    // by recent files, a file named at start-up and a file dropped on the window.
    bool OpenFile(const QString& path);
    // A backup's data as a new untitled document (the save question first); the backup
    // file is only read.
    bool OpenBackup(const QString& path) override;
    CompareDialog* CompareWith(const QString& path, const QString& name = {});
    BackupsDialog* ShowBackups();
    // Runs an edit that did not come as a command (a dialog, a drop) so that it can be
    // undone under `text`.
    void RunUndoable(const QString& text, const std::function<void()>& edit);

    QSplitter* Splitter() const { return m_splitter; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QWidget* TreePane() const;
    QWidget* ListPane() const;
    CK7TListFrame* Lists() const override { return m_listFrame; }
    HelpWindow* Help() const;
    // The table shown: a list 0 .. 4, 5 for the settings (the tree's root), or -1.
    int VisibleTable() const override;

    // Saves placement and toolbar state to the profile (also done on close).
    void SavePlacement();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The frame's own commands, a link of the chain.
    std::unique_ptr<k7t::CommandHandlers> MakeCommands();
    void CreatePanes();
    void OnDocumentChanged(unsigned what);
    void UpdateFrameTexts();
    void MovePaneFocus(bool forward);
    void RunSettingsSheet();

    CK7TDoc& m_document;
    k7t::Profile& m_profile;
    k7t::QtUiServices& m_ui;
    std::unique_ptr<k7t::CommandTarget> m_documentLink;
    std::unique_ptr<k7t::CommandHandlers> m_commands;
    k7t::DocumentHistory* m_history = nullptr;
    k7t::CommandRouter* m_router = nullptr;
    std::unique_ptr<k7t::RecentFiles> m_recent;
    std::unique_ptr<ListFileCommands> m_files;
    FrameWindows* m_windows = nullptr;
    QToolBar* m_toolBar = nullptr;
    CColorStatusBar* m_statusBar = nullptr;
    QSplitter* m_splitter = nullptr;
    CK7TListFrame* m_listFrame = nullptr;
    // The tree made for the left pane, and the one registered when it was first shown:
    // the tree's own services act on the registered one.
    CK7TTreeView* m_treePane = nullptr;
    CK7TTreeView* m_treeView = nullptr;
    QPointer<CSplashDialog> m_splash;
    k7t::WindowPlacement m_placement;
    int m_settingsPage = 0;
    bool m_created = false;
};

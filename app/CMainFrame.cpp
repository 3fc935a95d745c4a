/*
 * The main window. It builds its menus, toolbar, colour status bar and a splitter with the tree
 * pane left and the list frame right. Commands pass to a CommandRouter, which is given the visible
 * list, the document link, the frame's own handlers and the application's. DocumentHistory carries
 * document changes to the frame as documentChanged, which resets status text, reloads backups and
 * renews command states. Edits run through the history as undoable records, and file opens run
 * through it to start a new one. On an accepted close it keeps its placement and recent files and
 * closes its other windows; a single dropped .zcf file is opened.
 */
#include "app/CMainFrame.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

#include "app/AppIcons.h"
#include "app/CColorStatusBar.h"
#include "app/CSplashDialog.h"
#include "app/CommandHandlers.h"
#include "app/CommandRouter.h"
#include "app/DocumentCommandLink.h"
#include "app/DocumentHistory.h"
#include "app/FrameWindows.h"
#include "app/HelpWindow.h"
#include "app/LanguageMenu.h"
#include "app/ListPaste.h"
#include "app/PortSettingsDialog.h"
#include "app/ListFileCommands.h"
#include "app/ProtocolTraceFile.h"
#include "app/QtUiServices.h"
#include "app/RecentFiles.h"
#include "app/StartupTrace.h"
#include "document/CK7TDoc.h"
#include "document/Commands.h"
#include "document/CommandIds.h"
#include "platform/Profile.h"
#include "platform/SerialPorts.h"
#include "platform/Settings.h"
#include "platform/qt/CoreText.h"
#include "res/Strings.h"
#include "settings/CTabSelchkPropSheet.h"
#include "views/CK7TListFrame.h"
#include "views/CK7TTreeView.h"
#include "views/CListViewExs.h"

namespace cmd = k7t::cmd;
namespace settings = k7t::settings;

namespace {

// Initial width of the tree pane in pixels; the list pane gets the rest of the frame.
constexpr int kTreePaneWidth = 180;
constexpr int kModePane = CColorStatusBar::ModePane;
// The minimum size is also the size RestorePlacement falls back to.
constexpr int kMinimumWidth = 400;
constexpr int kMinimumHeight = 200;

}  // namespace

CMainFrame::CMainFrame(CK7TDoc& document, k7t::Profile& profile, k7t::QtUiServices& ui, k7t::CommandTarget& app)
    : m_document(document), m_profile(profile), m_ui(ui),
      m_documentLink(std::make_unique<k7t::DocumentCommandLink>(
          document, [this](const std::string& path) { AddRecentFile(QString::fromStdString(path)); })),
      m_commands(MakeCommands()), m_files(std::make_unique<ListFileCommands>(*this))
{
    setObjectName(QStringLiteral("MainFrame"));
    setWindowIcon(k7t::ProgramIcon());
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setAcceptDrops(true);
    // m_placement is kept so SavePlacement and ShowAsSaved can use the restored state, including
    // whether it was maximised.
    m_placement = k7t::RestorePlacement(*this, m_profile, QSize(kMinimumWidth, kMinimumHeight));
    k7t::TraceStartup("frame: placement");

    m_history = new k7t::DocumentHistory(document, this);
    // The router needs the history, and every later step that looks up actions needs the router's
    // actions, so it is made before the menus, the toolbar and the recent-file list.
    m_router = new k7t::CommandRouter(this, *m_history, m_documentLink.get(), m_commands.get(), &app, this);
    k7t::TraceStartup("frame: actions");
    m_router->BuildMenus(menuBar());
    k7t::TraceStartup("frame: menus");
    k7t::AddLanguageMenu(*m_router, m_profile, m_ui);
    m_toolBar = new QToolBar(tr("Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_router->BuildToolBar(m_toolBar);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    k7t::TraceStartup("frame: toolbar");
    m_statusBar = new CColorStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(m_statusBar);
    k7t::TraceStartup("frame: status bar");
    m_windows = new FrameWindows(*this);
    // RecentFiles reaches its menu entries through Action(FileMru1 + k), so the router must
    // already hold those actions.
    m_recent = std::make_unique<k7t::RecentFiles>(m_profile, [this](int k) { return Action(cmd::FileMru1 + k); });
    CreatePanes();
    m_recent->Load();
    k7t::TraceStartup("frame: recent files");
    // The toolbar state is stored as Base64. restoreState matches toolbars by object name, so it
    // runs after "ToolBar" has been set and added; nothing stored leaves the default layout.
    const QByteArray state = QByteArray::fromBase64(QByteArray::fromStdString(settings::kToolBarState.Read(m_profile)));
    if (!state.isEmpty())
        restoreState(state);

    connect(m_router, &k7t::CommandRouter::statesUpdated, this, &CMainFrame::UpdateFrameTexts);
    connect(m_history, &k7t::DocumentHistory::documentChanged, this, &CMainFrame::OnDocumentChanged);
    // Until this flag is set, OnDocumentChanged and UpdateCommandStates skip the router, so
    // signals raised during construction find nothing half built.
    m_created = true;
    UpdateCommandStates();
    k7t::TraceStartup("frame: command states");
    m_statusBar->FollowLockKeys();
    k7t::TraceStartup("frame: lock keys");
}

CMainFrame::~CMainFrame()
{
    // Cleared first so document changes raised while tearing down no longer renew command states.
    m_created = false;
    // The lists go first: they no longer offer themselves to the router on their way out.
    delete m_splitter;
    m_splitter = nullptr;
    m_listFrame = nullptr;
    m_treePane = nullptr;
    m_treeView = nullptr;
    m_router->SetVisibleList(nullptr);
}

void CMainFrame::SavePlacement()
{
    k7t::SavePlacement(*this, m_profile, m_placement);
}

void CMainFrame::ShowAsSaved(bool splash)
{
    if (m_placement.maximised)
        showMaximized();
    else
        show();
    if (splash) {
        m_splash = new CSplashDialog(this);
        m_splash->SetTimeout(5000);
        m_splash->ShowSplash();
    }
    // repaint draws at once rather than waiting for the event loop, so the window is complete
    // under the splash.
    repaint();
}

void CMainFrame::CreatePanes()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter"));
    // Neither pane can be dragged down to nothing.
    m_splitter->setChildrenCollapsible(false);
    m_treePane = new CK7TTreeView(*this, m_splitter);
    k7t::TraceStartup("frame: tree");
    m_listFrame = new CK7TListFrame(*this, m_splitter);
    k7t::TraceStartup("frame: lists");
    m_splitter->addWidget(m_treePane);
    m_splitter->addWidget(m_listFrame);
    // On resize the list pane takes all the extra width and the tree keeps its own.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    // A 400-pixel frame gives {180, 220}; the max keeps the list at least 1 pixel when the frame
    // is narrower than 180.
    m_splitter->setSizes({kTreePaneWidth, std::max(width() - kTreePaneWidth, 1)});
    setCentralWidget(m_splitter);
}

CSplashDialog* CMainFrame::Splash() const
{
    return m_splash;
}

HelpWindow* CMainFrame::Help() const
{
    return m_windows->Help();
}

QWidget* CMainFrame::TreePane() const
{
    // Index 0 is the tree and 1 the list frame, in the order CreatePanes added them.
    return m_splitter->widget(0);
}

QWidget* CMainFrame::ListPane() const
{
    return m_splitter->widget(1);
}

k7t::UiServices& CMainFrame::Ui() const
{
    return m_ui;
}

QUndoStack* CMainFrame::UndoStack() const
{
    return m_history->Stack();
}

QAction* CMainFrame::Action(int id) const
{
    return m_router->Action(id);
}

void CMainFrame::ShowList(int n)
{
    // Lists are numbered 0 to 4; any other number is ignored.
    if (n >= 0 && n <= 4 && m_listFrame)
        m_listFrame->ShowList(n);
}

void CMainFrame::RebuildTree(int n)
{
    if (m_treeView)
        m_treeView->Rebuild(n);
}

void CMainFrame::SelectList(int n)
{
    if (m_treeView)
        m_treeView->Select(n);
}

void CMainFrame::RegisterVisibleList(k7t::CommandTarget* list)
{
    m_router->SetVisibleList(list);
}

void CMainFrame::PasteRows(int list, const std::vector<int>& rows)
{
    k7t::PasteFromClipboard(*this, list, rows);
}

void CMainFrame::FollowDocument(QObject* follower, std::function<void(unsigned)> onChange)
{
    connect(m_history, &k7t::DocumentHistory::documentChanged, follower, std::move(onChange));
}

void CMainFrame::UpdateAllViews()
{
    m_history->Sync();
}

void CMainFrame::OnDocumentChanged(unsigned what)
{
    // The tree and the lists follow the document themselves.
    // Another file's data: the last exchange's words no longer apply to it.
    if (what & k7t::changed::File)
        m_statusBar->ResetMessageText();
    // Exchange marks a finished transfer with the radio, after which the backups window reloads
    // its entries.
    if (what & k7t::changed::Exchange)
        m_windows->ReloadBackups();
    if (m_created)
        UpdateCommandStates();
}

bool CMainFrame::ExecuteCommand(int id)
{
    return m_router->Execute(id);
}

k7t::CommandState CMainFrame::StateOf(int id) const
{
    return m_router->StateOf(id);
}

QString CMainFrame::RouteOf(int id) const
{
    return m_router->RouteOf(id);
}

void CMainFrame::UpdateCommandStates()
{
    if (m_created)
        m_router->UpdateStates();
}

void CMainFrame::UpdateFrameTexts()
{
    // For n = 2 the action is Com1 + 1 and reads "COM2 (device path)", with "COM2" as its short
    // toolbar text.
    for (int n = 1; n <= 4; ++n) {
        QAction* action = Action(cmd::Com1 + n - 1);
        const QString device = QString::fromStdString(k7t::DevicePathForPort(m_profile, n));
        action->setText(QStringLiteral("COM%1 (%2)").arg(n).arg(device));
        action->setIconText(QStringLiteral("COM%1").arg(n));
    }
    m_recent->Show();
    // A file's name as it is; the stand-in of a new document in the user's language.
    const std::string title = m_document.GetTitle();
    const QString name = title == k7t::kUntitled ? k7t::TrCore(title) : QString::fromStdString(title);
    // The "[*]" mark shows as an asterisk while the window is flagged as modified.
    setWindowTitle(
        QStringLiteral("%1[*] - %2").arg(name, QString::fromUtf8(k7t::LoadString(k7t::IDS_APP_NAME).data())));
    setWindowModified(m_document.IsModified());
}

void CMainFrame::OpenCommonSetting()
{
    ExecuteCommand(cmd::CommonSetting);
}

void CMainFrame::RunSettingsSheet()
{
    CTabSelchkPropSheet sheet(*this, this);
    // An accepted sheet marks the document modified even when nothing in it changed.
    if (sheet.exec() == QDialog::Accepted)
        m_document.SetModifiedFlag(true);
}

void CMainFrame::RunUndoable(const QString& text, const std::function<void()>& edit)
{
    m_history->Run(k7t::CommandHistory::Record, text, edit);
}

std::unique_ptr<k7t::CommandHandlers> CMainFrame::MakeCommands()
{
    using State = k7t::CommandState;
    // enabledIf makes a state that is enabled when the test passes and leaves the second field
    // false; shownIf is always enabled and puts the test in the second field, for the toolbar and
    // status bar toggles.
    const auto enabledIf = [](std::function<bool()> test) { return [test] { return State{test(), false}; }; };
    const auto shownIf = [](std::function<bool()> test) { return [test] { return State{true, test()}; }; };
    // CSV export and import need a table to work on: a shown list or the settings table.
    const auto visibleList = enabledIf([this] { return VisibleTable() >= 0; });
    return std::make_unique<k7t::CommandHandlers>(std::vector<k7t::CommandHandler>{
        {cmd::EditUndo, [this] { m_history->Undo(); }, enabledIf([this] { return m_history->CanUndo(); })},
        {cmd::EditRedo, [this] { m_history->Redo(); }, enabledIf([this] { return m_history->CanRedo(); })},
        {cmd::FilePrint, [this] { m_files->Print(); }, {}},
        {cmd::FilePrintPreview, [this] { m_files->Preview(); }, {}},
        {cmd::FileExportPdf, [this] { m_files->ExportPdf(); }, {}},
        {cmd::FileExportCsv, [this] { m_files->PromptExportCsv(); }, visibleList},
        {cmd::FileImportCsv, [this] { m_files->PromptImportCsv(); }, visibleList},
        {cmd::FileCompare,
         [this] {
             // An empty path means the prompt was cancelled.
             if (const QString path = m_ui.PromptOpenPath(); !path.isEmpty())
                 CompareWith(path);
         },
         {}},
        {cmd::FileBackups, [this] { ShowBackups(); }, {}},
        {cmd::CloneWriteSeveral, [this] { m_windows->ShowWriteSeveral(); },
         enabledIf([this] { return !m_windows->WritingSeveral(); })},
        {cmd::PortSettings,
         [this] {
             PortSettingsDialog dialog(m_profile, PortSettingsDialog::SystemPorts(), this);
             dialog.exec();
         },
         {}},
        {cmd::CommonSetting, [this] { RunSettingsSheet(); }, {}},
        {cmd::HelpContents, [this] { m_windows->ShowHelp(); }, {}},
        {cmd::HelpSaveTrace,
         [this] { k7t::SaveProtocolTrace(m_ui, *m_document.GetCloneManager()->GetCloneRsIoManager()); },
         enabledIf([this] { return k7t::HasProtocolTrace(*m_document.GetCloneManager()->GetCloneRsIoManager()); })},
        {cmd::ViewToolbar, [this] { m_toolBar->setVisible(m_toolBar->isHidden()); },
         shownIf([this] { return m_toolBar && !m_toolBar->isHidden(); })},
        {cmd::ViewStatusBar, [this] { m_statusBar->setVisible(m_statusBar->isHidden()); },
         shownIf([this] { return m_statusBar && !m_statusBar->isHidden(); })},
        {cmd::NextPane, [this] { MovePaneFocus(true); }, {}},
        {cmd::PrevPane, [this] { MovePaneFocus(false); }, {}},
    });
}

void CMainFrame::MovePaneFocus(bool /*forward*/)
{
    // Two panes: either direction goes to the other one; in the list pane the keys go to
    // the list shown, on its current row.
    QWidget* focus = QApplication::focusWidget();
    // Focus counts as in the tree when it is on the tree pane or any widget inside it.
    const bool inTree = focus && (focus == m_treePane || m_treePane->isAncestorOf(focus));
    if (!inTree) {
        m_treePane->setFocus(Qt::OtherFocusReason);
        return;
    }
    CListViewExs* list = m_listFrame ? m_listFrame->List(m_listFrame->ActiveIndex()) : nullptr;
    if (!list)
        return;
    // A list with rows but no current row gets one first; a negative selected row becomes row 0.
    if (!list->currentIndex().isValid() && list->model() && list->model()->rowCount() > 0)
        list->SelectRow(std::max(list->SelectedRow(), 0));
    list->setFocus(Qt::OtherFocusReason);
}

void CMainFrame::SetMessageText(const QString& text)
{
    m_statusBar->SetMessageText(text);
    m_statusBar->repaint();
}

void CMainFrame::SetModePaneText(const QString& text)
{
    // The width is measured in the mode pane's own font, so the pane fits its text exactly.
    const QFontMetrics metrics(m_statusBar->PaneColors(kModePane).font);
    m_statusBar->SetPaneWidth(kModePane, metrics.horizontalAdvance(text));
    m_statusBar->SetPaneText(kModePane, text);
    m_statusBar->repaint();
}

QStringList CMainFrame::RecentFiles() const
{
    return m_recent->Paths();
}

void CMainFrame::AddRecentFile(const QString& path)
{
    m_recent->Add(path);
}

void CMainFrame::OpenRecent(int index)
{
    const QStringList paths = m_recent->Paths();
    // Out-of-range indexes do nothing.
    if (index < 0 || index >= paths.size())
        return;
    const QString path = paths.at(index);
    if (OpenFile(path))
        return;
    // A file that is gone leaves the list once the open has said so.
    if (!QFileInfo::exists(path))
        m_recent->Remove(path);
}

bool CMainFrame::OpenFile(const QString& path)
{
    bool opened = false;
    m_history->Run(k7t::CommandHistory::StartsAnew, {}, [&] {
        // SaveModified returning false stops the open and leaves the document and its undo history
        // as they were.
        if (!m_document.SaveModified())
            return;
        opened = m_document.OnOpenDocument(path.toStdString());
        // Whatever the document shows now, the old history does not apply to it.
        UndoStack()->clear();
    });
    // Only a successful open enters the recent list.
    if (opened)
        AddRecentFile(path);
    return opened;
}

bool CMainFrame::OpenBackup(const QString& path)
{
    bool opened = false;
    bool asked = false;
    // Unlike OpenFile, a backup copy never enters the recent list. The undo history is cleared
    // once the user let the current document go, whether or not the copy then opened.
    m_history->Run(k7t::CommandHistory::StartsAnew, {}, [&] {
        if (!m_document.SaveModified())
            return;
        asked = true;
        opened = m_document.OnOpenCopy(path.toStdString());
    });
    if (asked)
        UndoStack()->clear();
    return opened;
}

CompareDialog* CMainFrame::CompareWith(const QString& path, const QString& name)
{
    return m_windows->CompareWith(path, name);
}

BackupsDialog* CMainFrame::ShowBackups()
{
    return m_windows->ShowBackups();
}

int CMainFrame::VisibleTable() const
{
    // The tree's root item stands for the settings table. Otherwise the active list's index is
    // returned, or -1 when there is no list frame.
    if (m_treePane && m_treePane->currentItem() && m_treePane->currentItem() == m_treePane->Root())
        return ListFileCommands::kSettingsTable;
    return m_listFrame ? m_listFrame->ActiveIndex() : -1;
}

namespace {

// The one local clone data file among dropped URLs; "" when there is none.
QString DroppedFile(const QMimeData* mime)
{
    // Exactly one URL is accepted; two dropped files are refused.
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    // The suffix is compared without regard to case: "a.ZCF" is accepted, "a.zcf.bak" (suffix
    // "bak") is not.
    return QFileInfo(path).suffix().compare(QLatin1String("zcf"), Qt::CaseInsensitive) == 0 ? path : QString();
}

}  // namespace

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // A drop is refused while the frame is disabled.
    if (!DroppedFile(event->mimeData()).isEmpty() && isEnabled())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The drop returns to the file manager first; the questions come afterwards.
    QTimer::singleShot(0, this, [this, path] { OpenFile(path); });
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The placement is kept even when the question below cancels the close.
    SavePlacement();
    // The close is ignored when the document refuses, so the window stays open. Recent files are
    // saved and the other windows closed only on an accepted close.
    if (!m_document.CanClose()) {
        event->ignore();
        return;
    }
    m_recent->Save();
    m_windows->CloseAll();
    event->accept();
}

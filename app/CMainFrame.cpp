#include "app/CMainFrame.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QWindow>

#include "app/AppIcons.h"
#include "app/BackupsDialog.h"
#include "app/CColorStatusBar.h"
#include "app/CK7TApp.h"
#include "document/CK7TDoc.h"
#include "app/CSplashDialog.h"
#include "document/Commands.h"
#include "document/DocumentChange.h"
#include "document/DocumentCommands.h"
#include "app/HelpWindow.h"
#include "app/CompareDialog.h"
#include "app/ImportReportDialog.h"
#include "app/PlanPrinter.h"
#include "app/PortSettingsDialog.h"
#include "app/QtUiServices.h"
#include "app/X11Indicators.h"
#include "clone/BackupStore.h"
#include "clone/CCloneRsIoManager.h"
#include "model/CModelManager.h"
#include "model/K7TListImport.h"
#include "model/K7TListRows.h"
#include "model/K7TListTables.h"
#include "model/K7TNodePath.h"
#include "model/NodeEdit.h"
#include "platform/AtomicFile.h"
#include "platform/Profile.h"
#include "platform/SerialPorts.h"
#include "platform/Settings.h"
#include "platform/UiServices.h"
#include "res/Strings.h"

#include "settings/CTabSelchkPropSheet.h"
#include "views/CK7TListFrame.h"
#include "views/CK7TTreeView.h"
#include "views/CListViewExs.h"

namespace cmd = k7t::cmd;
namespace settings = k7t::settings;

namespace {

constexpr int kTreePaneWidth = 180;
// The toolbar's buttons in their order; 0 is a separator.
constexpr int kToolBarIds[] = {cmd::FileNew,
                               cmd::FileOpen,
                               cmd::FileSave,
                               0,
                               cmd::CommonSetting,
                               0,
                               cmd::Com1,
                               cmd::Com1 + 1,
                               cmd::Com1 + 2,
                               cmd::Com4,
                               0,
                               cmd::CloneRead,
                               cmd::CloneWrite,
                               cmd::CloneInformation};

bool IsOnToolBar(int id)
{
    return std::find(std::begin(kToolBarIds), std::end(kToolBarIds), id) != std::end(kToolBarIds);
}
constexpr int kModePane = CColorStatusBar::ModePane;
constexpr int kMinimumWidth = 400;
constexpr int kMinimumHeight = 200;

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The document's link of the chain. File commands that change the document's file also
// keep the recent-file list.
class DocumentLink final : public k7t::CommandTarget {
public:
    DocumentLink(CK7TDoc& document, CMainFrame& frame, CK7TApp& app) : m_document(document), m_frame(frame), m_app(app)
    {
    }

    bool HandlesCommand(int id) const override { return m_document.HandlesCommand(id); }
    k7t::CommandState GetCommandState(int id) const override { return {true, m_document.IsCommandChecked(id)}; }
    void OnCommand(int id) override
    {
        bool remember = false;
        switch (id) {
        case cmd::FileOpen: {
            const std::string path = m_app.PromptOpenPath();
            remember = !path.empty() && m_document.FileOpen(path);
            break;
        }
        case cmd::FileSave:
            remember = m_document.FileSave();
            break;
        case cmd::FileSaveAs:
            remember = m_document.FileSaveAs();
            break;
        default:
            m_document.OnCommand(id);
            break;
        }
        if (remember && !m_document.GetPathName().empty())
            m_frame.AddRecentFile(QString::fromStdString(m_document.GetPathName()));
    }

private:
    CK7TDoc& m_document;
    CMainFrame& m_frame;
    CK7TApp& m_app;
};

// One step of Edit > Undo: the document's change made by one command or dialog.
class DocumentChangeCommand final : public QUndoCommand {
public:
    DocumentChangeCommand(const QString& text, k7t::DocumentChange change, CK7TDoc& document,
                          std::function<void()> after)
        : QUndoCommand(text), m_change(std::move(change)), m_document(document), m_after(std::move(after))
    {
    }

    void undo() override
    {
        m_change.ApplyBefore(m_document);
        m_after();
    }

    void redo() override
    {
        // The edit has already happened when the step is pushed, with its own modified state.
        if (!m_pushed) {
            m_pushed = true;
            return;
        }
        m_change.ApplyAfter(m_document);
        m_after();
    }

private:
    k7t::DocumentChange m_change;
    CK7TDoc& m_document;
    std::function<void()> m_after;
    bool m_pushed = false;
};

bool ClearsUndo(int id)
{
    return id == cmd::FileNew || id == cmd::FileOpen || (id >= cmd::FileMru1 && id <= cmd::FileMru4);
}

}  // namespace

CMainFrame::CMainFrame(CK7TApp& app, CK7TDoc& document, k7t::Profile& profile, k7t::UiServices& ui)
    : m_app(app), m_document(document), m_profile(profile), m_ui(ui),
      m_documentLink(std::make_unique<DocumentLink>(document, *this, app))
{
    setObjectName(QStringLiteral("MainFrame"));
    setWindowIcon(k7t::ProgramIcon());
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    setAcceptDrops(true);
    m_undo = new QUndoStack(this);
    // The stack moves its index after a step is undone or redone; only then does it know
    // whether the document is back at its saved state.
    connect(m_undo, &QUndoStack::indexChanged, this, [this] {
        if (std::exchange(m_settlePending, false))
            SettleModifiedAfterUndo();
    });
    RestorePlacement();
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreatePanes();
    LoadRecentFiles();
    const QByteArray state = QByteArray::fromBase64(QByteArray::fromStdString(settings::kToolBarState.Read(m_profile)));
    if (!state.isEmpty())
        restoreState(state);
    m_created = true;
    UpdateCommandStates();

    auto* locks = new QTimer(this);
    connect(locks, &QTimer::timeout, this, &CMainFrame::UpdateLockIndicators);
    locks->start(300);
    UpdateLockIndicators();
}

CMainFrame::~CMainFrame()
{
    m_created = false;
    m_visibleList = nullptr;
    m_treeView = nullptr;
}

void CMainFrame::RestorePlacement()
{
    const int x = settings::kWindowLeft.Read(m_profile);
    const int y = settings::kWindowTop.Read(m_profile);
    const int w = settings::kWindowWidth.Read(m_profile);
    const int h = settings::kWindowHeight.Read(m_profile);
    m_startedMaximised = settings::kWindowCmdShow.Read(m_profile) == 3;
    // A rectangle off every screen is used as it is.
    m_normalGeometry = QRect(x, y, std::max(w, kMinimumWidth), std::max(h, kMinimumHeight));
    setGeometry(m_normalGeometry);
}

void CMainFrame::SavePlacement()
{
    QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    if (!normal.isValid())
        normal = m_normalGeometry;
    settings::kWindowLeft.Write(m_profile, normal.x());
    settings::kWindowTop.Write(m_profile, normal.y());
    settings::kWindowWidth.Write(m_profile, normal.width());
    settings::kWindowHeight.Write(m_profile, normal.height());
    settings::kWindowCmdShow.Write(m_profile, isMaximized() ? 3 : 5);
    settings::kToolBarState.Write(m_profile, saveState().toBase64().toStdString());
}

void CMainFrame::ShowAsSaved(bool splash)
{
    if (m_startedMaximised)
        showMaximized();
    else
        show();
    if (splash) {
        m_splash = new CSplashDialog(this);
        m_splash->SetTimeout(5000);
        m_splash->ShowSplash();
    }
    repaint();
}

void CMainFrame::CreateActions()
{
    for (const k7t::CommandInfo& info : k7t::AllCommands()) {
        auto* action = new QAction(this);
        QString text = ToQString(info.menuText);
        if (!info.keyText.empty()) {
            if (info.bindKey)
                action->setShortcut(QKeySequence(ToQString(info.keyText)));
            else if (!text.isEmpty() && info.owner != k7t::CommandOwner::List)
                text += QLatin1Char('\t') + ToQString(info.keyText);
        }
        if (info.id == cmd::EditMemory)
            text += QStringLiteral("\tEnter");
        action->setText(text);
        action->setData(info.id);
        action->setCheckable(info.checkable);
        action->setStatusTip(ToQString(k7t::CommandPrompt(info.id)));
        const QString tip = ToQString(k7t::CommandTip(info.id));
        if (!tip.isEmpty())
            action->setToolTip(tip);
        // Looking an icon up in the desktop theme costs; only the toolbar's are needed
        // for the first paint, the menus' wait until a menu first opens.
        if (!info.icon.empty()) {
            if (IsOnToolBar(info.id))
                action->setIcon(k7t::AppIcon(ToQString(info.icon)));
            else
                m_deferredIcons.push_back(info.id);
        }
        // Keys of commands without a menu item still work anywhere in the window.
        if (info.bindKey)
            addAction(action);
        const int id = info.id;
        connect(action, &QAction::triggered, this, [this, id] { ExecuteCommand(id); });
        m_actions[id] = action;
    }
}

QAction* CMainFrame::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::CreateMenus()
{
    auto addMenu = [this](const QString& title, std::initializer_list<int> ids) {
        QMenu* menu = menuBar()->addMenu(title);
        for (int id : ids) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(Action(id));
        }
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::LoadDeferredIcons);
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
        return menu;
    };
    addMenu(tr("&File"), {cmd::FileNew,
                          cmd::FileOpen,
                          cmd::FileSave,
                          cmd::FileSaveAs,
                          0,
                          cmd::FilePrint,
                          cmd::FilePrintPreview,
                          cmd::FileExportPdf,
                          0,
                          cmd::FileCompare,
                          cmd::FileBackups,
                          0,
                          cmd::FileExportCsv,
                          cmd::FileImportCsv,
                          0,
                          cmd::FileMru1,
                          cmd::FileMru1 + 1,
                          cmd::FileMru1 + 2,
                          cmd::FileMru4,
                          0,
                          cmd::AppExit});
    addMenu(tr("&Edit"), {cmd::EditMemory, 0, cmd::EditUndo, cmd::EditRedo});
    Action(cmd::EditRedo)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addMenu(tr("&View"), {cmd::CommonSetting, 0, cmd::ViewToolbar, cmd::ViewStatusBar});
    addMenu(tr("COM &Port"), {cmd::Com1, cmd::Com1 + 1, cmd::Com1 + 2, cmd::Com4, 0, cmd::PortSettings});
    addMenu(tr("&Clone"), {cmd::CloneRead, cmd::CloneWrite, 0, cmd::CloneInformation});
    addMenu(tr("&Model"), {cmd::ModelUsa, cmd::ModelUk, cmd::ModelFrance, cmd::ModelHolland});
    addMenu(tr("&Help"), {cmd::HelpContents, 0, cmd::AppAbout});
}

void CMainFrame::LoadDeferredIcons()
{
    for (int id : m_deferredIcons) {
        if (const k7t::CommandInfo* info = k7t::FindCommand(id))
            Action(id)->setIcon(k7t::AppIcon(ToQString(info->icon)));
    }
    m_deferredIcons.clear();
}

void CMainFrame::CreateToolBar()
{
    m_toolBar = new QToolBar(tr("Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    for (int id : kToolBarIds) {
        if (id == 0)
            m_toolBar->addSeparator();
        else
            m_toolBar->addAction(Action(id));
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CMainFrame::CreateStatusBar()
{
    m_statusBar = new CColorStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(m_statusBar);
}

void CMainFrame::CreatePanes()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Splitter"));
    m_splitter->setChildrenCollapsible(false);
    auto* tree = new CK7TTreeView(*this, m_splitter);
    m_listFrame = new CK7TListFrame(*this, m_splitter);
    m_splitter->addWidget(tree);
    m_splitter->addWidget(m_listFrame);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({kTreePaneWidth, std::max(width() - kTreePaneWidth, 1)});
    setCentralWidget(m_splitter);
}

CSplashDialog* CMainFrame::Splash() const
{
    return m_splash;
}

HelpWindow* CMainFrame::Help() const
{
    return m_help;
}

QWidget* CMainFrame::TreePane() const
{
    return m_splitter->widget(0);
}

QWidget* CMainFrame::ListPane() const
{
    return m_splitter->widget(1);
}

void CMainFrame::ShowList(int n)
{
    if (n < 0 || n > 4)
        return;
    if (m_listFrame)
        m_listFrame->ShowList(n);
}

void CMainFrame::RebuildTree(int n)
{
    if (m_treeView)
        m_treeView->Rebuild(n);
}

void CMainFrame::RegisterTreeView(CK7TTreeView* tree)
{
    m_treeView = tree;
}

void CMainFrame::RegisterVisibleList(k7t::CommandTarget* list)
{
    m_visibleList = list;
    UpdateCommandStates();
}

void CMainFrame::UpdateAllViews()
{
    if (m_listFrame)
        m_listFrame->UpdateAllViews(nullptr, -1);
    UpdateCommandStates();
}

void CMainFrame::OpenCommonSetting()
{
    CTabSelchkPropSheet sheet(*this, this);
    if (sheet.exec() != QDialog::Accepted)
        return;
    // Usable channel groups may have changed: the tree follows, keeping its selection.
    m_document.SetModifiedFlag(true);
    UpdateAllViews();
    RebuildTree(-1);
    UpdateCommandStates();
}

std::vector<k7t::CommandTarget*> CMainFrame::Chain() const
{
    std::vector<k7t::CommandTarget*> chain;
    if (m_visibleList)
        chain.push_back(m_visibleList);
    chain.push_back(m_documentLink.get());
    chain.push_back(const_cast<CMainFrame*>(this));
    chain.push_back(&m_app);
    return chain;
}

k7t::CommandState CMainFrame::StateOf(int id) const
{
    for (k7t::CommandTarget* link : Chain()) {
        if (link->HandlesCommand(id))
            return link->GetCommandState(id);
    }
    // Nobody handles it: greyed, as a command without a handler always was.
    return {false, false};
}

QString CMainFrame::RouteOf(int id) const
{
    const auto chain = Chain();
    for (k7t::CommandTarget* link : chain) {
        if (!link->HandlesCommand(id))
            continue;
        if (link == m_visibleList)
            return QStringLiteral("list");
        if (link == m_documentLink.get())
            return QStringLiteral("document");
        if (link == static_cast<const k7t::CommandTarget*>(this))
            return QStringLiteral("frame");
        return QStringLiteral("app");
    }
    return {};
}

bool CMainFrame::ExecuteCommand(int id)
{
    for (k7t::CommandTarget* link : Chain()) {
        if (!link->HandlesCommand(id))
            continue;
        if (!link->GetCommandState(id).enabled) {
            UpdateCommandStates();
            return false;
        }
        if (id == cmd::EditUndo || id == cmd::EditRedo || id == cmd::AppExit) {
            link->OnCommand(id);
        } else {
            const std::string pathBefore = m_document.GetPathName();
            const auto before = k7t::DocumentChange::Take(m_document);
            link->OnCommand(id);
            if (!m_created)
                return true;
            k7t::DocumentChange change = k7t::DocumentChange::Between(before, k7t::DocumentChange::Take(m_document));
            if (ClearsUndo(id)) {
                // A new or another file starts a history of its own.
                if (!change.IsEmpty() || m_document.GetPathName() != pathBefore)
                    m_undo->clear();
            } else if ((id == cmd::FileSave || id == cmd::FileSaveAs) && !m_document.IsModified()) {
                m_undo->setClean();
            } else if (!change.IsEmpty() && id != cmd::FileSave && id != cmd::FileSaveAs) {
                m_undo->push(new DocumentChangeCommand(UndoTextOf(id), std::move(change), m_document,
                                                       [this] { m_settlePending = true; }));
            }
            // A clone exchange may have kept backups.
            if (m_backups && (id == cmd::CloneRead || id == cmd::CloneWrite))
                m_backups->Reload();
        }
        // The frame may be closing (Exit); its state no longer matters then.
        if (m_created)
            UpdateCommandStates();
        return true;
    }
    return false;
}

QString CMainFrame::UndoTextOf(int id) const
{
    const k7t::CommandInfo* info = k7t::FindCommand(id);
    QString text = info ? ToQString(info->menuText) : QString();
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    if (id >= cmd::Com1 && id <= cmd::Com4)
        text = QStringLiteral("COM%1").arg(id - cmd::Com1 + 1);
    if (id >= cmd::ModelUsa && id <= cmd::ModelJapan)
        text = tr("Model %1").arg(text);
    if (m_visibleList && m_visibleList->HandlesCommand(id)) {
        const std::string where = m_visibleList->DescribeSelection();
        if (!where.empty())
            text += QStringLiteral(", ") + QString::fromStdString(where);
    }
    return text;
}

void CMainFrame::RunUndoable(const QString& text, const std::function<void()>& edit)
{
    const auto before = k7t::DocumentChange::Take(m_document);
    edit();
    k7t::DocumentChange change = k7t::DocumentChange::Between(before, k7t::DocumentChange::Take(m_document));
    if (!change.IsEmpty())
        m_undo->push(
            new DocumentChangeCommand(text, std::move(change), m_document, [this] { m_settlePending = true; }));
    UpdateCommandStates();
}

void CMainFrame::SettleModifiedAfterUndo()
{
    // Back at the saved state the document is unmodified; anywhere else it is modified,
    // whatever flags the restored nodes carry.
    if (m_undo->isClean())
        m_document.SetModifiedFlag(false);
    else if (!m_document.IsModified())
        m_document.SetModifiedFlag(true);
    UpdateAllViews();
    RebuildTree(-1);
}

bool CMainFrame::HandlesCommand(int id) const
{
    // The command table says which commands are the frame's.
    const k7t::CommandInfo* info = k7t::FindCommand(id);
    return info && info->owner == k7t::CommandOwner::Frame;
}

k7t::CommandState CMainFrame::GetCommandState(int id) const
{
    if (id == cmd::EditUndo)
        return {m_undo->canUndo(), false};
    if (id == cmd::EditRedo)
        return {m_undo->canRedo(), false};
    if (id == cmd::ViewToolbar)
        return {true, m_toolBar && !m_toolBar->isHidden()};
    if (id == cmd::ViewStatusBar)
        return {true, m_statusBar && !m_statusBar->isHidden()};
    if (id == cmd::FileExportCsv || id == cmd::FileImportCsv)
        return {VisibleTable() >= 0, false};
    return {};
}

void CMainFrame::OnCommand(int id)
{
    switch (id) {
    case cmd::EditUndo:
        m_undo->undo();
        break;
    case cmd::FilePrint:
        k7t::PrintChannelPlan(m_document, this);
        break;
    case cmd::FileCompare: {
        const std::string path = m_app.PromptOpenPath();
        if (!path.empty())
            CompareWith(QString::fromStdString(path));
        break;
    }
    case cmd::FileBackups:
        ShowBackups();
        break;
    case cmd::PortSettings: {
        PortSettingsDialog dialog(m_profile, PortSettingsDialog::SystemPorts(), this);
        dialog.exec();
        break;
    }
    case cmd::FilePrintPreview:
        k7t::PreviewChannelPlan(m_document, this);
        break;
    case cmd::FileExportPdf:
        ExportPdf();
        break;
    case cmd::FileExportCsv: {
        const int table = VisibleTable();
        const QString name = table == kSettingsTable
                                 ? QStringLiteral("settings")
                                 : ToQString(k7t::ListName(static_cast<k7t::ListId>(table))).toLower();
        const QString path =
            PromptExportPath(tr("Export List as CSV"), tr("CSV Files (*.csv *.CSV)"),
                             QLatin1Char('-') + name + QStringLiteral(".csv"), name + QStringLiteral(".csv"));
        if (!path.isEmpty())
            ExportCsv(path);
        break;
    }
    case cmd::FileImportCsv: {
        const QString path =
            m_app.Ui().PromptFilePath(false, tr("Import List from CSV"), tr("CSV Files (*.csv *.CSV);;All Files (*)"));
        if (!path.isEmpty())
            ImportCsv(path);
        break;
    }
    case cmd::EditRedo:
        m_undo->redo();
        break;
    case cmd::CommonSetting:
        OpenCommonSetting();
        break;
    case cmd::HelpContents:
        if (!m_help)
            m_help = new HelpWindow(this);
        m_help->show();
        m_help->raise();
        m_help->activateWindow();
        break;
    case cmd::ViewToolbar:
        m_toolBar->setVisible(m_toolBar->isHidden());
        break;
    case cmd::ViewStatusBar:
        m_statusBar->setVisible(m_statusBar->isHidden());
        break;
    case cmd::NextPane:
    case cmd::PrevPane:
        MovePaneFocus(id == cmd::NextPane);
        break;
    default:
        break;
    }
}

void CMainFrame::MovePaneFocus(bool /*forward*/)
{
    // Two panes: either direction goes to the other one.
    QWidget* focus = QApplication::focusWidget();
    QWidget* tree = TreePane();
    const bool inTree = focus && (focus == tree || tree->isAncestorOf(focus));
    QWidget* target = inTree ? ListPane() : tree;
    if (QWidget* proxy = target->focusProxy())
        target = proxy;
    if (target == ListPane() && m_listFrame)
        target = m_listFrame->focusWidget() ? m_listFrame->focusWidget() : m_listFrame;
    target->setFocus(Qt::OtherFocusReason);
}

void CMainFrame::UpdateCommandStates()
{
    if (!m_created)
        return;
    UpdatePortTexts();
    UpdateRecentMenu();
    for (const auto& [id, action] : m_actions) {
        if (id >= cmd::FileMru1 && id <= cmd::FileMru4)
            continue;
        const k7t::CommandState state = StateOf(id);
        action->setEnabled(state.enabled);
        if (action->isCheckable())
            action->setChecked(state.checked);
    }
    Action(cmd::EditUndo)->setText(m_undo->canUndo() ? tr("&Undo %1").arg(m_undo->undoText()) : tr("&Undo"));
    Action(cmd::EditRedo)->setText(m_undo->canRedo() ? tr("&Redo %1").arg(m_undo->redoText()) : tr("&Redo"));
    UpdateTitle();
}

void CMainFrame::UpdateTitle()
{
    const QString name = QString::fromStdString(m_document.GetTitle());
    setWindowTitle(QStringLiteral("%1[*] - %2").arg(name, ToQString(k7t::LoadString(k7t::IDS_APP_NAME))));
    setWindowModified(m_document.IsModified());
}

void CMainFrame::UpdatePortTexts()
{
    for (int n = 1; n <= 4; ++n) {
        QAction* action = Action(cmd::Com1 + n - 1);
        const QString device = QString::fromStdString(k7t::DevicePathForPort(m_profile, n));
        action->setText(QStringLiteral("COM%1 (%2)").arg(n).arg(device));
        action->setIconText(QStringLiteral("COM%1").arg(n));
    }
}

void CMainFrame::SetMessageText(const QString& text)
{
    m_statusBar->SetMessageText(text);
    m_statusBar->repaint();
}

void CMainFrame::SetModePaneText(const QString& text)
{
    const QFontMetrics metrics(m_statusBar->PaneColors(kModePane).font);
    m_statusBar->SetPaneWidth(kModePane, metrics.horizontalAdvance(text));
    m_statusBar->SetPaneText(kModePane, text);
    m_statusBar->repaint();
}

void CMainFrame::UpdateLockIndicators()
{
    const auto locks = k7t::ReadLockStates();
    m_statusBar->SetPaneEnabled(CColorStatusBar::CapsPane, locks && locks->caps);
    m_statusBar->SetPaneEnabled(CColorStatusBar::NumPane, locks && locks->num);
    m_statusBar->SetPaneEnabled(CColorStatusBar::ScrollPane, locks && locks->scroll);
}

void CMainFrame::LoadRecentFiles()
{
    m_recent.clear();
    for (int k = 1; k <= settings::kRecentFileCount; ++k) {
        const QString path = QString::fromStdString(settings::kRecentFile.Read(m_profile, static_cast<unsigned>(k)));
        if (!path.isEmpty() && !m_recent.contains(path))
            m_recent.append(path);
    }
    UpdateRecentMenu();
}

void CMainFrame::SaveRecentFiles()
{
    for (int k = 1; k <= settings::kRecentFileCount; ++k) {
        const QString path = k <= m_recent.size() ? m_recent.at(k - 1) : QString();
        settings::kRecentFile.Write(m_profile, static_cast<unsigned>(k), path.toStdString());
    }
}

void CMainFrame::AddRecentFile(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_recent.removeAll(absolute);
    m_recent.prepend(absolute);
    while (m_recent.size() > settings::kRecentFileCount)
        m_recent.removeLast();
    SaveRecentFiles();
    UpdateRecentMenu();
}

void CMainFrame::UpdateRecentMenu()
{
    for (int k = 0; k < settings::kRecentFileCount; ++k) {
        QAction* action = Action(cmd::FileMru1 + k);
        if (k < m_recent.size()) {
            // Long paths are shortened in the middle, as the menu has room for about 30 characters.
            QString shown = QDir::toNativeSeparators(m_recent.at(k));
            if (shown.size() > 30) {
                const QString file = QFileInfo(shown).fileName();
                shown = file.size() >= 26 ? file : shown.left(30 - file.size() - 4) + QStringLiteral(".../") + file;
            }
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            action->setText(QStringLiteral("&%1 %2").arg(k + 1).arg(shown));
            action->setVisible(true);
            action->setEnabled(true);
        } else if (k == 0) {
            action->setText(tr("Recent File"));
            action->setVisible(true);
            action->setEnabled(false);
        } else {
            action->setVisible(false);
        }
    }
}

void CMainFrame::OpenRecent(int index)
{
    if (index < 0 || index >= m_recent.size())
        return;
    const QString path = m_recent.at(index);
    if (OpenFile(path))
        return;
    // A file that is gone leaves the list once the open has said so.
    if (!QFileInfo::exists(path)) {
        m_recent.removeAll(path);
        SaveRecentFiles();
        UpdateRecentMenu();
    }
}

QString CMainFrame::PromptExportPath(const QString& title, const QString& filter, const QString& tail,
                                     const QString& fallback)
{
    // Beside the open file and named after it; a new document suggests `fallback`.
    const QString document = QString::fromStdString(m_document.GetPathName());
    const QString suggested = document.isEmpty()
                                  ? fallback
                                  : QFileInfo(document).dir().filePath(QFileInfo(document).completeBaseName() + tail);
    QString path = m_app.Ui().PromptFilePath(true, title, filter, suggested);
    const QString suffix = QFileInfo(fallback).suffix();
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    return path;
}

void CMainFrame::ExportPdf()
{
    const QString path = PromptExportPath(tr("Export as PDF"), tr("PDF Files (*.pdf *.PDF)"), QStringLiteral(".pdf"),
                                          QStringLiteral("channel-plan.pdf"));
    if (!path.isEmpty() && !k7t::ExportChannelPlanPdf(m_document, path))
        m_ui.MessageBox((path + tr("\nCannot be written.")).toStdString(), k7t::mb::Ok | k7t::mb::IconExclamation);
}

int CMainFrame::VisibleTable() const
{
    if (m_treeView && m_treeView->currentItem() && m_treeView->currentItem() == m_treeView->Root())
        return kSettingsTable;
    return m_listFrame ? m_listFrame->ActiveIndex() : -1;
}

bool CMainFrame::ExportCsv(const QString& path)
{
    const int table = VisibleTable();
    if (table < 0)
        return false;
    const CNode* root = m_document.GetRoot();
    k7t::AtomicFile file(path.toStdString());
    file.Write(table == kSettingsTable ? k7t::SettingsTablesCsv(root)
                                       : k7t::ListCsv(root, static_cast<k7t::ListId>(table)));
    if (!file.Commit()) {
        m_ui.MessageBox(file.Error(), k7t::mb::Ok | k7t::mb::IconExclamation);
        return false;
    }
    return true;
}

bool CMainFrame::ImportCsv(const QString& path)
{
    const int table = VisibleTable();
    if (table < 0)
        return false;
    const std::string tableName(table == kSettingsTable ? k7t::kSettingsTableName
                                                        : k7t::ListName(static_cast<k7t::ListId>(table)));
    std::vector<k7t::NamedTable> tables;
    bool wholeDocument = false;
    k7t::CsvError error;
    k7t::ListImport import(m_document.GetRoot());
    // The maker adjustments change only where their page is shown.
    const CModelManager* model = m_document.GetCloneManager()->GetModelManager();
    import.LockMakerReserved(!model || !model->IsMakerReserve());
    if (!k7t::ReadCsvTables(path.toStdString(), tableName, tables, wholeDocument, error) ||
        !k7t::AddTables(import, std::move(tables), error)) {
        m_ui.MessageBox(k7t::CsvErrorText(path.toStdString(), error) + "\n\nNothing was imported.",
                        k7t::mb::Ok | k7t::mb::IconExclamation);
        return false;
    }
    const QString target = wholeDocument             ? tr("the lists and settings")
                           : table == kSettingsTable ? tr("the settings")
                                                     : tr("the %1 list").arg(QString::fromStdString(tableName));
    const bool canApply = !import.HasRefusals() && import.ChangedCells() > 0;
    ImportReportDialog report(ImportReportModel::Entries(import), QFileInfo(path).fileName(), target, canApply, this);
    if (report.exec() != QDialog::Accepted || !canApply)
        return false;
    // Only the bits the changed cells change, as the command line's import stores them.
    k7t::NodeEdit edit(*m_document.GetCloneManager());
    if (!import.Apply())
        return false;
    edit.Commit();
    m_document.SetModifiedFlag(true);
    // Imported settings may make channel groups usable or not: the tree follows.
    UpdateAllViews();
    RebuildTree(-1);
    return true;
}

CompareDialog* CMainFrame::CompareWith(const QString& path, const QString& name)
{
    // The other file in a document of its own, silent and with settings of its own.
    k7t::MemoryProfile profile;
    CK7TDoc other(&k7t::NullUi::Instance(), &profile);
    if (!other.OnOpenDocument(path.toStdString())) {
        const std::string& error = other.GetLastFileError();
        m_ui.MessageBox(error.empty() ? k7t::kUnexpectedFileFormat : error, k7t::mb::Ok | k7t::mb::IconExclamation);
        return nullptr;
    }
    std::vector<k7t::Difference> differences = k7t::CompareLists(m_document.GetRoot(), other.GetRoot());
    for (auto& d : k7t::CompareSettings(m_document.GetRoot(), other.GetRoot()))
        differences.push_back(std::move(d));
    // The image stands for the nodes only until the first edit.
    if (!m_document.IsModified()) {
        for (auto& d : k7t::CompareBytes(*m_document.GetCloneManager(), *other.GetCloneManager()))
            differences.push_back(std::move(d));
    }
    auto* dialog = new CompareDialog(std::move(differences), name.isEmpty() ? QFileInfo(path).fileName() : name, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &CompareDialog::placeActivated, this, &CMainFrame::GoToPlace);
    dialog->show();
    return dialog;
}

void CMainFrame::GoToPlace(const QString& place, const QString& item)
{
    const std::string text = place.toStdString();
    int list = -1;
    int row = -1;
    if (auto w = k7t::WeatherChannelFromAddress(text)) {
        list = 4;
        row = *w;
    } else if (auto f = k7t::FreeChannelFromAddress(text)) {
        list = 3;
        row = *f;
    } else if (const auto space = place.indexOf(QLatin1Char(' ')); space > 0) {
        const QString group = place.left(space);
        if (auto r = k7t::MemoryRowFromAddress(place.mid(space + 1).toStdString())) {
            row = *r;
            for (int g = 0; g < 3; ++g) {
                if (group == QLatin1String(k7t::kChannelGroupNames[static_cast<std::size_t>(g)].data()))
                    list = g;
            }
            // A comment the three groups share: the INT list shows it.
            if (list < 0)
                list = 0;
        }
    }
    if (list >= 0) {
        if (m_treeView)
            RebuildTree(list);
        else
            ShowList(list);
        if (m_listFrame && m_listFrame->ActiveIndex() == list && m_listFrame->List(list))
            m_listFrame->List(list)->SelectRow(row);
        return;
    }
    (void)item;
    // A setting: the sheet opens on the page that holds it.
    if (place.startsWith(QLatin1String("COMMON"))) {
        int page = 0;
        if (place.contains(QLatin1String("ATIS")))
            page = 1;
        else if (place.contains(QLatin1String("EXPERT")) || place.contains(QLatin1String("SETMODE")))
            page = 2;
        SetSettingsPage(page);
        ExecuteCommand(cmd::CommonSetting);
    }
}

BackupsDialog* CMainFrame::ShowBackups()
{
    if (!m_backups) {
        // Where the clone commands keep them, so that the window lists what they wrote.
        const CCloneRsIoManager* commands = m_document.GetCloneManager()->GetCloneRsIoManager();
        const std::string directory = commands ? commands->GetBackupDirectory() : k7t::BackupStore::DefaultDirectory();
        m_backups = new BackupsDialog(directory, m_profile, m_ui, this);
        m_backups->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_backups, &BackupsDialog::openRequested, this, [this](const QString& path) {
            if (OpenBackup(path)) {
                raise();
                activateWindow();
            }
        });
        connect(m_backups, &BackupsDialog::compareRequested, this,
                [this](const QString& path, const QString& name) { CompareWith(path, name); });
        connect(m_backups, &BackupsDialog::readFirstChanged, this, [this](bool on) {
            // The running document's writes follow at once, not only after a restart.
            if (CCloneRsIoManager* commands = m_document.GetCloneManager()->GetCloneRsIoManager())
                commands->SetBackupBeforeWrite(on);
        });
    } else {
        m_backups->Reload();
    }
    m_backups->show();
    m_backups->raise();
    m_backups->activateWindow();
    return m_backups;
}

bool CMainFrame::OpenBackup(const QString& path)
{
    if (!m_document.SaveModified())
        return false;
    const bool opened = m_document.OnOpenCopy(path.toStdString());
    m_undo->clear();
    UpdateCommandStates();
    return opened;
}

bool CMainFrame::OpenFile(const QString& path)
{
    if (!m_document.SaveModified())
        return false;
    const bool opened = m_document.OnOpenDocument(path.toStdString());
    // Whatever the document shows now, the old history does not apply to it.
    m_undo->clear();
    if (opened)
        AddRecentFile(path);
    UpdateCommandStates();
    return opened;
}

namespace {

// The one local clone data file among dropped URLs; "" when there is none.
QString DroppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return QFileInfo(path).suffix().compare(QLatin1String("zcf"), Qt::CaseInsensitive) == 0 ? path : QString();
}

}  // namespace

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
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
    if (!m_document.CanClose()) {
        event->ignore();
        return;
    }
    SaveRecentFiles();
    if (m_help)
        m_help->close();
    event->accept();
}

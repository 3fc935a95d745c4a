/*
 * Runs the desktop program's start-up and shutdown. Start parses the command line and answers
 * --help or --version at once. Otherwise it takes a single-instance lock file, or hands its file
 * to the instance that holds the lock and ends. It then builds the document, the main frame and
 * the UI services that link them, opens a file or enters maker-reserve mode if asked, shows the
 * window and serves later hand-overs. The destructor takes these down in an order where the frame
 * goes before its document and the settings store is flushed after both.
 */
#include "app/CK7TApp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cstdio>

#include "app/AppIcons.h"
#include "app/CAboutDialog.h"
#include "app/CColorStatusBar.h"
#include "app/CK7TCommandLineInfo.h"
#include "app/CommandHandlers.h"
#include "clone/CCloneRsIoManager.h"
#include "document/CK7TDoc.h"
#include "app/CMainFrame.h"
#include "document/CommandIds.h"
#include "app/QtUiServices.h"
#include "app/SingleInstance.h"
#include "app/StartupTrace.h"
#include "model/CK7TCloneManager.h"
#include "model/CModelManager.h"
#include "platform/MakerReserveCode.h"
#include "platform/RuntimeFolder.h"
#include "platform/Settings.h"
#include "platform/qt/QtProfile.h"
#include "res/Strings.h"
#include "views/ItemViewAccessibility.h"

namespace cmd = k7t::cmd;

namespace {

const QString kLockName = QStringLiteral("PRK7T APP Exclusive Mutex.lock");

}  // namespace

// Members are built in declaration order, so m_commands exists before the profile, UI and frame;
// its lambdas look at m_frame only when run, so they tolerate a missing frame.
CK7TApp::CK7TApp(QObject* parent)
    : QObject(parent), m_commands(MakeCommands()), m_profile(std::make_unique<k7t::QtProfile>()),
      m_ui(std::make_unique<k7t::QtUiServices>())
{
    k7t::InstallItemViewAccessibility();
}

CK7TApp::~CK7TApp()
{
    // Serving stops first: the callback given to Serve calls m_frame->OpenFile, and nothing must
    // reach a frame that is being destroyed.
    m_instance.reset();
    // The frame goes before the document it shows; the document writes the variant and
    // the port number on its way out, and the store is flushed last.
    m_frame.reset();
    // Start pointed the UI services at the frame; cleared here so they hold no pointer to the
    // destroyed frame.
    m_ui->SetFrame(nullptr);
    m_document.reset();
    // Flushed after the document is gone, so what it writes on its way out reaches the store.
    m_profile->Sync();
    // m_lock is null when no lock file could be made, another instance held it, or start-up
    // failed.
    if (m_lock)
        m_lock->unlock();
}

QString CK7TApp::LockFilePath()
{
    // Beside the hand-over socket, where no other user can plant a lock that stops us.
    const QString dir = QFile::decodeName(QByteArray::fromStdString(k7t::PrivateRuntimeFolder()));
    // An empty path tells Start to run without a lock rather than refuse.
    return dir.isEmpty() ? QString() : QDir(dir).filePath(kLockName);
}

int CK7TApp::ExitStatus(StartResult result)
{
    switch (result) {
    case StartResult::Running:
    case StartResult::Answered:
        return 0;
    case StartResult::SecondInstance:
    case StartResult::Failed:
        return 1;
    }
    // Reached only for a value outside the four enumerators, which then counts as failure.
    return 1;
}

CK7TApp::StartResult CK7TApp::Start(const QStringList& arguments, bool splash)
{
    CK7TCommandLineInfo commandLine;
    // The profile is needed because whether a "-" or "/" flag is the access code depends on the
    // settings.
    commandLine.Parse(arguments, *m_profile);
    if (commandLine.help || commandLine.version) {
        const QString text = commandLine.help
                                 ? CK7TCommandLineInfo::Usage()
                                 : QStringLiteral("pr-k7t %1\n").arg(QCoreApplication::applicationVersion());
        std::fputs(text.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
        return StartResult::Answered;
    }

    // One instance: a second start hands its file to the first one, which raises its
    // window, and goes.
    // A lock that cannot be made (no private runtime folder) must not stop the program.
    const QString lockPath = LockFilePath();
    if (!lockPath.isEmpty())
        m_lock = std::make_unique<QLockFile>(lockPath);
    if (m_lock)
        m_lock->setStaleLockTime(0);
    // tryLock(0) does not wait. LockFailedError means another process holds the lock. Any other
    // error drops the lock object below and the program runs unlocked, so it serves no hand-overs.
    if (m_lock && !m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError) {
            QString display;
            // HandOver failing means no running instance took the file, so only the bare notice is
            // printed.
            if (!k7t::SingleInstance::HandOver(commandLine.fileName, &display)) {
                std::fputs("pr-k7t: the program is already running.\n", stderr);
            } else {
                // It may show its window on another display than this start's.
                const QString where = display.isEmpty() ? QString() : QStringLiteral(" on display ") + display;
                const QString what = commandLine.fileName.isEmpty()
                                         ? QStringLiteral("its window is raised")
                                         : QStringLiteral("it opens ") + commandLine.fileName;
                std::fputs(QStringLiteral("pr-k7t: the program is already running%1; %2.\n")
                               .arg(where, what)
                               .toLocal8Bit()
                               .constData(),
                           stderr);
            }
            // Dropping the object without holding the lock leaves the first instance's lock
            // untouched.
            m_lock.reset();
            return StartResult::SecondInstance;
        }
        m_lock.reset();
    }
    k7t::TraceStartup("command line, lock");

    // The wait cursor covers the building of the document and frame. It is lifted around each step
    // that may show a dialog (opening a file, the maker-reserve question) and for good at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_document = std::make_unique<CK7TDoc>(m_ui.get(), m_profile.get());
    k7t::TraceStartup("document");
    // The last clone command's frames, for Help > Save Protocol Trace.
    m_document->GetCloneManager()->GetCloneRsIoManager()->EnableTrace(
        "pr-k7t " + QCoreApplication::applicationVersion().toStdString());
    // The save prompt reads the document's current path each time it runs, so it offers the file's
    // latest name.
    m_document->SetFilePrompts({[this] { return m_ui->PromptOpenPath().toStdString(); },
                                [this](const std::string& title) {
                                    return m_ui
                                        ->PromptSavePath(QString::fromStdString(title),
                                                         QString::fromStdString(m_document->GetPathName()))
                                        .toStdString();
                                }});
    m_frame = std::make_unique<CMainFrame>(*m_document, *m_profile, *m_ui, *m_commands);
    m_ui->SetFrame(m_frame.get());
    k7t::StyleCheckedToolButtons(m_frame.get());
    k7t::TraceStartup("toolbar style");

    if (!commandLine.fileName.isEmpty()) {
        QApplication::restoreOverrideCursor();
        // A file that cannot be opened ends start-up once its message is shown.
        if (!m_frame->OpenFile(commandLine.fileName)) {
            m_lock.reset();
            return StartResult::Failed;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }

    if (commandLine.makerReserveRequested) {
        QApplication::restoreOverrideCursor();
        ActivateMakerReserve();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }

    m_frame->ShowAsSaved(splash);
    k7t::TraceStartup("shown");
    QApplication::restoreOverrideCursor();
    // Only the lock holder serves hand-overs; a start that failed to lock for another reason runs
    // alone.
    if (m_lock) {
        m_instance = std::make_unique<k7t::SingleInstance>();
        m_instance->Serve(m_frame.get(), [this](const QString& file) { m_frame->OpenFile(file); });
    }
    return StartResult::Running;
}

void CK7TApp::ActivateMakerReserve()
{
    if (!m_document)
        return;
    CK7TCloneManager* clone = m_document->GetCloneManager();
    const int answer = clone->ConfirmMakerReserve(k7t::mb::OkCancel | k7t::mb::IconExclamation);
    // Cancel, or no frame to show the mode in, leaves the status bar unchanged.
    if (answer == k7t::answer::Cancel || !m_frame)
        return;
    CColorStatusBar* bar = m_frame->ColorStatusBar();
    CColorStatusBar::ColorPane& pane = bar->PaneColors(CColorStatusBar::ModePane);
    // In 0x00BBGGRR form the text is white in both states; the background is red 0x80 while
    // enabled and black while disabled. ownColors keeps later palette changes from resetting them.
    pane.normalText = CColorStatusBar::FromColorRef(0xFFFFFF);
    pane.disabledText = CColorStatusBar::FromColorRef(0xFFFFFF);
    pane.normalBack = CColorStatusBar::FromColorRef(0x000080);
    pane.disabledBack = CColorStatusBar::FromColorRef(0x000000);
    pane.ownColors = true;
    m_frame->SetModePaneText(tr("****** Maker reserve ******"));
}

void CK7TApp::ShowAbout()
{
    // The About box gets the access code from the settings and a callback that runs the same
    // activation as the command-line flag.
    CAboutDialog about(
        k7t::MakerReserveCode(*m_profile), [this] { ActivateMakerReserve(); }, m_frame.get());
    about.exec();
}

k7t::CommandTarget& CK7TApp::Commands() const
{
    return *m_commands;
}

// Each row is an id, what it does and a state function; {} leaves the state to CommandHandlers.
std::unique_ptr<k7t::CommandHandlers> CK7TApp::MakeCommands()
{
    std::vector<k7t::CommandHandler> rows = {
        {cmd::AppAbout, [this] { ShowAbout(); }, {}},
        {cmd::AppExit,
         [this] {
             if (m_frame)
                 m_frame->close();
         },
         {}},
    };
    // File > recent file k opens the k-th entry, enabled while the list has one.
    for (int k = 0; k <= cmd::FileMru4 - cmd::FileMru1; ++k) {
        rows.push_back({cmd::FileMru1 + k,
                        [this, k] {
                            if (m_frame)
                                m_frame->OpenRecent(k);
                        },
                        [this, k] {
                            // Enabled while the list has entry k: k = 2 needs at least three
                            // recent files; the second field stays false.
                            return k7t::CommandState{m_frame && k < m_frame->RecentFiles().size(), false};
                        }});
    }
    return std::make_unique<k7t::CommandHandlers>(std::move(rows));
}

// The desktop program's frame as a user meets it: start-up, placement, the single
// instance, the command line, the About box, menus and routing, the model question, a
// clone read through the menu command, the backups window and the port failure box.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QToolBar>
#include <QUndoStack>

#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/BackupListModel.h"
#include "app/BackupsDialog.h"
#include "app/CAboutDialog.h"
#include "app/CCloneProgressDialog.h"
#include "app/CColorStatusBar.h"
#include "app/CK7TApp.h"
#include "app/CK7TCommandLineInfo.h"
#include "document/CK7TDoc.h"
#include "app/CMainFrame.h"
#include "app/CSplashDialog.h"
#include "document/Commands.h"
#include "app/HelpWindow.h"
#include "app/CompareDialog.h"
#include "app/ImportReportDialog.h"
#include "app/ImportReportModel.h"
#include "app/PlanPrinter.h"
#include "app/PortSettingsDialog.h"
#include "document/DocumentCommands.h"
#include "app/QtUiServices.h"
#include "clone/CCloneRsIoManager.h"
#include "model/CK7TCloneManager.h"
#include "model/CEepromImage.h"
#include "model/CModelManager.h"
#include "model/CNode.h"
#include "model/K7TListImport.h"
#include "model/K7TListRows.h"
#include "model/K7TListTables.h"
#include "model/NodeEdit.h"
#include "platform/Csv.h"
#include "platform/Settings.h"
#include "res/Strings.h"
#include "platform/qt/QtProfile.h"
#include "views/CK7TListFrame.h"
#include "views/CListViewExs.h"
#include "views/CK7TTreeView.h"

#ifdef K7T_HAVE_EMULATOR
#include "emulator/PtyTransceiver.h"
#endif

namespace cmd = k7t::cmd;

namespace {

// The boxes the program showed, answered from a queue (OK / Yes when it runs dry).
struct ScriptedBoxes {
    // Every text the program passed to the answer hook, in the order shown; tests check its size,
    // its last entry, or search it for error text.
    std::vector<std::string> shown;
    // Consumed from the front, one per box; a test that pushes one answer gets the default for
    // each box after that.
    std::deque<int> answers;

    // Call before Start so that boxes raised during start-up, such as the access-code question,
    // are captured too. The hook captures `this`, so the ScriptedBoxes must live as long as the
    // app can still show a box.
    void Attach(CK7TApp& app)
    {
        app.Ui().SetAnswerHook([this](const std::string& text, unsigned style) {
            shown.push_back(text);
            if (!answers.empty()) {
                const int a = answers.front();
                answers.pop_front();
                return a;
            }
            // Only the button group of the style decides the default. A Yes/No or Yes/No/Cancel
            // question gets Yes and anything else gets OK. This is why undoAndRedo's model change,
            // asked with an empty queue, goes ahead.
            switch (style & k7t::mb::ButtonMask) {
            case k7t::mb::YesNo:
            case k7t::mb::YesNoCancel:
                return k7t::answer::Yes;
            default:
                return k7t::answer::Ok;
            }
        });
    }
};

// Opens the same user-scope INI store, under the same organisation and application names as IniInt
// and SetIni, then empties it and syncs it to disk. The next CK7TApp therefore starts from an
// empty profile.
void ClearSettings()
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ozra"), QStringLiteral("PR-K7T"));
    settings.clear();
    settings.sync();
}

// Returns -1 for a missing key, so a check can tell "never written" from a stored zero. A fresh
// QSettings is opened on each call, so values written by an app that has already been destroyed
// are read from disk.
int IniInt(const QString& key)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ozra"), QStringLiteral("PR-K7T"));
    return settings.value(key, -1).toInt();
}

// The sync writes the value out before the next CK7TApp is constructed and reads the profile.
void SetIni(const QString& key, const QVariant& value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ozra"), QStringLiteral("PR-K7T"));
    settings.setValue(key, value);
    settings.sync();
}

// Looks one level deep only: the direct actions of each top-level menu, not submenus. It matches
// on the command id kept in the action's data, skips separators, and returns the first match.
// Returns nullptr when no menu holds the id; frame.Action can still find commands that no menu
// lists.
QAction* MenuAction(CMainFrame& frame, int id)
{
    for (QAction* top : frame.menuBar()->actions()) {
        if (!top->menu())
            continue;
        for (QAction* item : top->menu()->actions()) {
            if (item->data().toInt() == id && !item->isSeparator())
                return item;
        }
    }
    return nullptr;
}

// A list whose one command tags USA channel row 12 for scanning.
class TaggingList final : public k7t::CommandTarget {
public:
    // The root is borrowed, not owned; it must outlive the list, and here it belongs to the app's
    // document.
    explicit TaggingList(CNode* root) : m_root(root) {}
    // Claims only the scan-tag command, so a frame that asks its visible list first sends just
    // that command here.
    bool HandlesCommand(int id) const override { return id == cmd::ChScanTag; }
    // Flips the SKIP node between 0 and 1, with any nonzero value becoming 0. It edits the node
    // directly. The undo entry that undoAndRedo expects, "&Undo Scan TAG, USA 12", pairs the
    // command's name with DescribeSelection.
    void OnCommand(int) override
    {
        CNode* skip = m_root->GetPath({"CH", "USA", "CH12", "SKIP"});
        skip->SetValue(skip->GetValue() ? 0 : 1);
    }
    std::string DescribeSelection() const override { return "USA 12"; }

private:
    CNode* m_root;
};

// Runs EncodeNodes before copying, so the bytes reflect the current node values. The vector is a
// snapshot, so later edits do not change an earlier result and two calls can be compared with ==.
std::vector<std::uint8_t> EncodedImage(CK7TDoc& document)
{
    document.GetCloneManager()->EncodeNodes();
    const CEepromImage& image = *document.GetCloneManager()->GetImage();
    return {image.Data(), image.Data() + image.GetSize()};
}

// An environment variable set for one test, and put back as it was afterwards.
class ScopedEnv {
public:
    // The old value and whether the variable existed are saved before it is overwritten, so the
    // destructor can restore the exact earlier state. Only the name pointer is kept, so it must
    // outlive the object; string literals are used here.
    ScopedEnv(const char* name, const QString& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        qputenv(name, value.toLocal8Bit());
    }
    // Unset and set-to-empty are different states: a variable that did not exist is removed again
    // rather than left set to an empty value.
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// A data folder of the test's own (XDG_DATA_HOME), where the program keeps its backups.
struct PrivateDataHome {
    // Members are built in declaration order, so the temporary folder exists before env points
    // XDG_DATA_HOME at it. On destruction the order reverses: the variable is restored before the
    // folder is deleted.
    QTemporaryDir data;
    const ScopedEnv env{"XDG_DATA_HOME", data.path()};
    // This is only a path; nothing creates the folder. Tests call mkpath themselves, and
    // backupsWindowEmptyMissingAndUnreadable depends on it starting out absent.
    const QString backups = data.filePath(QStringLiteral("Ozra/PR-K7T/backups"));
};

// Receives the URLs the program asks the desktop to open, in place of a file manager.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // One entry for each URL the desktop services passed on, in order.
    QList<QUrl> urls;
public slots:
    // QDesktopServices::setUrlHandler calls the handler by slot name, so this must stay a slot
    // named "Open" that takes a const QUrl&.
    void Open(const QUrl& url) { urls << url; }
};

// A backup file as the clone commands name it, holding factory data of USA with
// `comment` as its clone comment and weather channel 1's appearance flipped when `flip`.
void WriteBackup(const QString& dir, const QString& name, const std::string& comment, bool flip)
{
    // Builds a separate document on an in-memory profile, so it touches neither the app under test
    // nor the settings file. Its factory data is then the base for the edits below.
    k7t::MemoryProfile profile;
    CK7TDoc doc(&k7t::NullUi::Instance(), &profile);
    CNode* root = doc.GetRoot();
    root->GetPath({"COMMON", "NORMAL", "CloneComment"})->SetText(comment);
    if (flip) {
        // The flipped node shows up in comparisons as "WX2", as compareWithFile and the backups
        // comparison both check; any nonzero value becomes 0 and 0 becomes 1.
        CNode* atr = root->GetPath({"WXCH", "CH1", "ATR"});
        atr->SetValue(atr->GetValue() ? 0 : 1);
    }
    // A failed QVERIFY inside this void helper returns only from the helper; the failure is still
    // recorded and the calling test carries on.
    QVERIFY(doc.OnSaveDocument(QDir(dir).filePath(name).toStdString()));
}

// The text of a cell as the backups window shows it.
QString Cell(BackupsDialog& window, int row, int column)
{
    // Reads through the view's model rather than window->Model(), so row numbers follow whatever
    // sort order the view has at that moment.
    return window.List()->model()->index(row, column).data().toString();
}

// Answers the next QMessageBox the program shows with OK, keeping what it said.
struct ModalBoxReader {
    // The box's main text and its detailed text, copied before the box is closed.
    QString text;
    QString details;
    bool seen = false;

    // The box is modal and blocks the call that raises it inside its own event loop, so Arm must
    // be called before that call. The 20 ms poll then fires inside the box's loop. The timer is
    // parented to `context`; if no box ever appears it keeps polling until the context is
    // destroyed.
    void Arm(QObject* context)
    {
        auto* poll = new QTimer(context);
        QObject::connect(poll, &QTimer::timeout, context, [this, poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Any other modal widget, or none, is left alone, and the next tick tries again.
            if (!box)
                return;
            seen = true;
            text = box->text();
            details = box->detailedText();
            // Stopping and deleting the timer after the first box means one Arm answers exactly
            // one box.
            poll->stop();
            poll->deleteLater();
            // Clicking OK ends the box's event loop, and control returns to the line that
            // triggered it.
            box->button(QMessageBox::Ok)->click();
        });
        poll->start(20);
    }
};

// A list that claims Edit Memory and one document command, to show who is asked first.
class ClaimingList final : public k7t::CommandTarget {
public:
    // Claims Edit Memory, which belongs to lists, and Clone Information, which the document
    // otherwise handles. ran keeps the ids in the order they arrive, so the test can show the list
    // was asked first.
    bool HandlesCommand(int id) const override { return id == cmd::EditMemory || id == cmd::CloneInformation; }
    void OnCommand(int id) override { ran.push_back(id); }
    std::vector<int> ran;
};

// The image as it stands, without encoding the nodes first.
std::vector<std::uint8_t> RawImage(CK7TDoc& document)
{
    // Unlike EncodedImage, this reads the bytes as last stored, without encoding the nodes first.
    // Tests use it to show that an import wrote the image itself and that Cancel left it
    // untouched.
    const CEepromImage& image = *document.GetCloneManager()->GetImage();
    return {image.Data(), image.Data() + image.GetSize()};
}

// A CSV file's records, and the file written back from them.
std::vector<k7t::TableRecord> ReadRecords(const QString& path)
{
    // On a read error the message is logged and whatever was parsed is still returned, possibly
    // nothing. Callers index records[41] directly, so a short result would make them fail.
    std::vector<k7t::TableRecord> records;
    k7t::CsvError error;
    if (!k7t::ReadCsvFile(path.toStdString(), records, error))
        qWarning("%s", error.message.c_str());
    return records;
}

void WriteRecords(const QString& path, const std::vector<k7t::TableRecord>& records)
{
    QFile file(path);
    // If the file cannot be opened, nothing is written and no error is reported; Truncate makes a
    // shorter rewrite replace the whole old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const k7t::TableRecord& record : records)
        file.write(QByteArray::fromStdString(k7t::CsvRecord(record.fields)));
}

// Hands the import report that the next command opens to `inspect`, then closes it
// with Apply (when `apply` and enabled) or Cancel. A missing report fails the test
// instead of blocking it.
struct ReportVisit {
    // Stays false when the modal widget was not an import report, so the test fails on its check
    // instead of waiting forever.
    bool seen = false;
    std::vector<ImportReportModel::Entry> entries;
    QString summary;
    // Read before any click, so it reflects whether the report allowed Apply for this file.
    bool applyEnabled = false;

    // Call before the command that opens the report. singleShot(0) runs once the report's modal
    // loop is processing events. A different modal widget is closed and the visit counts as
    // unseen.
    void Expect(bool apply)
    {
        QTimer::singleShot(0, [this, apply] {
            auto* report = qobject_cast<ImportReportDialog*>(QApplication::activeModalWidget());
            if (!report) {
                if (QWidget* other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            seen = true;
            // Checks the report model's consistency while it is read; problems are reported as
            // QtTest failures.
            QAbstractItemModelTester tester(report->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            for (int r = 0; r < report->Model()->rowCount(); ++r)
                entries.push_back(report->Model()->At(r));
            summary = report->Summary()->text();
            applyEnabled = report->ApplyButton()->isEnabled();
            // Apply is clicked only when it was requested and is enabled. Otherwise Cancel is
            // clicked, so a refused file never applies, even from a visit armed with true.
            QTest::mouseClick(apply && applyEnabled ? report->ApplyButton() : report->CancelButton(), Qt::LeftButton);
        });
    }
};

}  // namespace

// Each test slot builds and destroys its own CK7TApp. QtTest runs init before every slot, so no
// test depends on the settings or the lock left by another.
class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // An empty profile is what emptyProfileStart measures the defaults against.
        ClearSettings();
        // Removes any lock left over, so the first app in every test starts as the single running
        // instance.
        QFile::remove(CK7TApp::LockFilePath());
    }

    void emptyProfileStart()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        // With no stored placement the frame takes this default rectangle and is not maximised.
        QCOMPARE(frame.geometry(), QRect(5, 5, 500, 300));
        QVERIFY(!frame.isMaximized());
        QVERIFY(frame.Action(cmd::Com1)->isChecked());
        QVERIFY(!frame.Action(cmd::Com1 + 1)->isChecked());
        QVERIFY(frame.Action(cmd::ModelUsa)->isChecked());
        // Qt replaces "[*]" with the modified marker only while isWindowModified is true, so the
        // same title string covers both states.
        QCOMPARE(frame.windowTitle(), QStringLiteral("Untitled[*] - PR-K7T"));
        QVERIFY(!frame.isWindowModified());
        QCOMPARE(frame.Action(cmd::Com1)->text(), QStringLiteral("COM1 (/dev/ttyUSB0)"));
        QCOMPARE(frame.minimumSize(), QSize(400, 200));
        // No recent files yet: one greyed entry.
        QAction* recent = frame.Action(cmd::FileMru1);
        // An empty recent list still shows one greyed entry; the second and later slots are
        // hidden.
        QVERIFY(recent->isVisible() && !recent->isEnabled());
        QVERIFY(!frame.Action(cmd::FileMru1 + 1)->isVisible());
        // The status bar's five panes; the mode pane starts blank.
        CColorStatusBar* bar = frame.ColorStatusBar();
        QCOMPARE(bar->PaneCount(), 5);
        QCOMPARE(bar->PaneText(CColorStatusBar::CapsPane), QStringLiteral("CAP"));
        // The mode pane holds a string of six spaces until maker reserve is on;
        // accessCodeOnCommandLine compares against the same string when the code is refused.
        QCOMPARE(bar->PaneText(CColorStatusBar::ModePane), QStringLiteral("      "));
    }

    // Three apps in turn, each in its own scope, so each one closes and writes its placement
    // before the next reads it.
    void placementSavedAndRestored()
    {
        {
            CK7TApp app;
            QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
            app.Frame()->setGeometry(30, 40, 640, 480);
            QVERIFY(app.Frame()->close());
        }
        QCOMPARE(IniInt(QStringLiteral("Window Position/Left")), 30);
        QCOMPARE(IniInt(QStringLiteral("Window Position/Top")), 40);
        QCOMPARE(IniInt(QStringLiteral("Window Position/Width")), 640);
        QCOMPARE(IniInt(QStringLiteral("Window Position/Height")), 480);
        // The show state is stored as a number: 5 after a normal close here, and 3 after the
        // maximised run below.
        QCOMPARE(IniInt(QStringLiteral("Window Position/CmdShow")), 5);
        {
            CK7TApp app;
            QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
            QCOMPARE(app.Frame()->geometry(), QRect(30, 40, 640, 480));
            app.Frame()->showMaximized();
            // QTRY because the window manager applies a maximise asynchronously.
            QTRY_VERIFY(app.Frame()->isMaximized());
            QVERIFY(app.Frame()->close());
        }
        QCOMPARE(IniInt(QStringLiteral("Window Position/CmdShow")), 3);
        // The normal rectangle survives the maximised run.
        QCOMPARE(IniInt(QStringLiteral("Window Position/Width")), 640);
        {
            CK7TApp app;
            QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
            // The stored show state makes the third start maximised. showNormal must then bring
            // back the 640x480 rectangle saved by the first run.
            QVERIFY(app.Frame()->StartedMaximised());
            QTRY_VERIFY(app.Frame()->isMaximized());
            app.Frame()->showNormal();
            QTRY_COMPARE(app.Frame()->geometry().size(), QSize(640, 480));
        }
    }

    // The first app holds the single-instance lock for the whole test. The second Start reports
    // SecondInstance, builds no frame, and leaves the first frame's visibility and geometry
    // unchanged.
    void secondInstanceAndStaleLock()
    {
        CK7TApp first;
        QCOMPARE(first.Start({}, false), CK7TApp::StartResult::Running);
        const QRect before = first.Frame()->geometry();
        {
            CK7TApp second;
            QCOMPARE(second.Start({}, false), CK7TApp::StartResult::SecondInstance);
            QVERIFY(second.Frame() == nullptr);
        }
        QVERIFY(first.Frame()->isVisible());
        QCOMPARE(first.Frame()->geometry(), before);
    }

    // The child takes the lock and leaves through _exit, which skips destructors, so QLockFile
    // never removes its file. After waitpid the recorded owner no longer runs, and Start must
    // treat the lock as stale.
    void staleLockOfAKilledProcess()
    {
        // A lock left by a process that no longer runs.
        const pid_t child = fork();
        // fork returns 0 only in the child; the parent receives the child's pid.
        if (child == 0) {
            QLockFile lock(CK7TApp::LockFilePath());
            lock.tryLock(0);
            _exit(0);  // the lock file stays, its owner is gone
        }
        int status = 0;
        // Reaping the child means its pid is gone, not merely a zombie still in the table.
        waitpid(child, &status, 0);
        QVERIFY(QFile::exists(CK7TApp::LockFilePath()));
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
    }

    // The rows show that the flag is accepted with a dash or a slash and in any case. A slash
    // followed by the wrong code is taken as a path. A dash followed by the wrong code is dropped.
    // The first plain argument is the file. Everything after "--" is a file name, even text that
    // looks like the flag.
    void commandLineParsing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("makerReserve");
        QTest::addColumn<QString>("file");
        QTest::newRow("dash upper") << QStringList{"-KESTREL"} << true << QString();
        QTest::newRow("slash lower") << QStringList{"/kestrel"} << true << QString();
        QTest::newRow("dash mixed") << QStringList{"-KeStReL", "a.zcf"} << true << "a.zcf";
        QTest::newRow("absolute path") << QStringList{"/home/me/radio.zcf"} << false << "/home/me/radio.zcf";
        QTest::newRow("slash wrong code is a path") << QStringList{"/KESTRE"} << false << "/KESTRE";
        QTest::newRow("dash wrong code ignored") << QStringList{"-KESTRELS", "b.zcf"} << false << "b.zcf";
        QTest::newRow("first file wins") << QStringList{"a.zcf", "b.zcf"} << false << "a.zcf";
        QTest::newRow("after --") << QStringList{"--", "-KESTREL"} << false << "-KESTREL";
    }

    void commandLineParsing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, makerReserve);
        QFETCH(QString, file);
        k7t::MemoryProfile profile;
        CK7TCommandLineInfo info;
        // An in-memory profile is enough here, so parsing never touches the settings on disk.
        info.Parse(arguments, profile);
        QCOMPARE(info.makerReserveRequested, makerReserve);
        QCOMPARE(info.fileName, file);
    }

    void accessCodeOnCommandLine_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("answer");
        QTest::newRow("dash, OK") << "-KESTREL" << k7t::answer::Ok;
        QTest::newRow("slash, lower case, OK") << "/kestrel" << k7t::answer::Ok;
        QTest::newRow("dash, mixed, Cancel") << "-kEsTrEl" << k7t::answer::Cancel;
    }

    // The flag is given at start-up; the one box shown then is answered from the queue. OK turns
    // maker reserve on in the model manager and the status pane, and Cancel leaves both off.
    void accessCodeOnCommandLine()
    {
        QFETCH(QString, flag);
        QFETCH(int, answer);
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        boxes.answers.push_back(answer);
        // The box appears during Start, which is why Attach was called before it.
        QCOMPARE(app.Start({flag}, false), CK7TApp::StartResult::Running);
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(boxes.shown[0])
                    .contains(QStringLiteral("CAUTION ! 'Maker reserve' is activated now.")));
        CColorStatusBar* bar = app.Frame()->ColorStatusBar();
        const bool on = answer == k7t::answer::Ok;
        QCOMPARE(app.Document()->GetCloneManager()->GetModelManager()->IsMakerReserve(), on);
        QCOMPARE(bar->PaneText(CColorStatusBar::ModePane),
                 on ? QStringLiteral("****** Maker reserve ******") : QStringLiteral("      "));
        if (on) {
            // The colours are only defined while the mode is shown, so they are checked just in
            // that case.
            const auto& pane = bar->PaneColors(CColorStatusBar::ModePane);
            QCOMPARE(pane.normalText, QColor(255, 255, 255));
            QCOMPARE(pane.normalBack, QColor(128, 0, 0));
            QCOMPARE(pane.disabledBack, QColor(0, 0, 0));
            // The pane must be at least as wide as the text measured in the pane's own font, so
            // the whole text fits.
            QVERIFY(bar->PaneWidth(CColorStatusBar::ModePane) >=
                    QFontMetrics(pane.font).horizontalAdvance(QStringLiteral("****** Maker reserve ******")));
        }
    }

    // A writer app saves a factory document. The settings are then cleared, so the recent list
    // seen by the second app comes only from opening the file given on its command line.
    void absolutePathOnCommandLineIsOpened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.zcf"));
        {
            CK7TApp writer;
            QCOMPARE(writer.Start({}, false), CK7TApp::StartResult::Running);
            QVERIFY(writer.Document()->OnSaveDocument(path.toStdString()));
            writer.Frame()->close();
        }
        ClearSettings();
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({path}, false), CK7TApp::StartResult::Running);
        // Opening a valid file from the command line asks nothing.
        QVERIFY(boxes.shown.empty());
        QCOMPARE(QString::fromStdString(app.Document()->GetPathName()), path);
        QCOMPARE(app.Frame()->windowTitle(), QStringLiteral("radio.zcf[*] - PR-K7T"));
        // The opened file becomes the single recent entry, and that entry is enabled.
        QCOMPARE(app.Frame()->RecentFiles(), QStringList{path});
        QVERIFY(app.Frame()->Action(cmd::FileMru1)->isEnabled());
    }

    // Two failures end start-up with Failed and exactly one box each: content that is not clone
    // data, and a path that does not exist. In the first case the frame is either not built or not
    // shown.
    void badFileOnCommandLineEndsStartUp()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.zcf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("23210001\r\n");
        file.close();
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({path}, false), CK7TApp::StartResult::Failed);
        QCOMPARE(boxes.shown, std::vector<std::string>{"Unexpected file format."});
        QVERIFY(!app.Frame() || !app.Frame()->isVisible());

        CK7TApp missing;
        ScriptedBoxes missingBoxes;
        missingBoxes.Attach(missing);
        QCOMPARE(missing.Start({dir.filePath(QStringLiteral("gone.zcf"))}, false), CK7TApp::StartResult::Failed);
        QCOMPARE(missingBoxes.shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(missingBoxes.shown[0]).contains(QStringLiteral("Cannot find this file.")));
    }

    // ExecuteCommand runs the About box modally, so each singleShot(0) lambda runs inside that
    // box's event loop and has to close it. Otherwise ExecuteCommand would not return.
    void aboutBoxTyping()
    {
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);

        // A wrong letter in the middle does not reset the count; Escape still closes.
        QTimer::singleShot(0, this, [] {
            QWidget* about = QApplication::activeModalWidget();
            QVERIFY(qobject_cast<CAboutDialog*>(about));
            // Keys go to the focused widget when there is one, and to the box itself otherwise.
            QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : about,
                             QStringLiteral("kesXtrel"));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about, Qt::Key_Escape);
        });
        QVERIFY(app.Frame()->ExecuteCommand(cmd::AppAbout));
        // The one box is the maker-reserve question, answered OK by default, which is why the mode
        // pane then shows the banner.
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QCOMPARE(app.Frame()->ColorStatusBar()->PaneText(CColorStatusBar::ModePane),
                 QStringLiteral("****** Maker reserve ******"));

        // Already on: typing the code again asks nothing; Enter closes the box.
        QTimer::singleShot(0, this, [] {
            QWidget* about = QApplication::activeModalWidget();
            QVERIFY(about);
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : about;
            QTest::keyClicks(target, QStringLiteral("KESTREL"));
            QTest::keyClick(target, Qt::Key_Return);
        });
        QVERIFY(app.Frame()->ExecuteCommand(cmd::AppAbout));
        // The count stays at one: a second typing of the code while the mode is on raises no new
        // box.
        QCOMPARE(boxes.shown.size(), std::size_t(1));
    }

    // Every command in AllCommands must have a frame action. Commands with menu text must also sit
    // in a menu, unless the list owns them or they are recent-file slots 2 to 4. Edit Memory must
    // always be in a menu. The failure message gives the command id.
    void everyCommandInItsMenuAndRouted()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        for (const k7t::CommandInfo& info : k7t::AllCommands()) {
            // Worked case: FileMru1 still counts, because its id is not greater than FileMru1.
            // FileMru1 + 1 up to FileMru4 are left out of the menu check.
            const bool inMenu = !info.menuText.empty() && info.owner != k7t::CommandOwner::List &&
                                !(info.id > cmd::FileMru1 && info.id <= cmd::FileMru4);
            if (inMenu || info.id == cmd::EditMemory)
                QVERIFY2(MenuAction(frame, info.id), qPrintable(QString::number(info.id)));
            QVERIFY2(frame.Action(info.id), qPrintable(QString::number(info.id)));
        }
        // Menu texts and order as the menus have always had them.
        QStringList menus;
        for (QAction* top : frame.menuBar()->actions())
            menus << top->text();
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "&View", "COM &Port", "&Clone", "&Model", "&Help"}));
        // The text after "\t" is the shortcut shown in the menu.
        QCOMPARE(MenuAction(frame, cmd::EditMemory)->text(), QStringLiteral("&Edit Memory...\tEnter"));
        QCOMPARE(frame.Action(cmd::FileNew)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(frame.Action(cmd::CloneRead)->statusTip(), QStringLiteral("Read From Transceiver"));
        QCOMPARE(frame.Action(cmd::CloneRead)->toolTip(), QStringLiteral("Clone read"));

        // link is the handler name RouteOf reports: "document", "frame", "app" or, once a list is
        // registered, "list". An empty name means nothing handles the command. Edit Copy is in
        // that case with no list registered, and is disabled below.
        struct Route {
            int id;
            const char* link;
        };
        const Route routes[] = {
            {cmd::FileNew, "document"},
            {cmd::FileOpen, "document"},
            {cmd::FileSave, "document"},
            {cmd::FileSaveAs, "document"},
            {cmd::CloneRead, "document"},
            {cmd::CloneWrite, "document"},
            {cmd::CloneInformation, "document"},
            {cmd::Com1, "document"},
            {cmd::Com4, "document"},
            {cmd::ModelUsa, "document"},
            {cmd::ModelHolland, "document"},
            {cmd::CommonSetting, "frame"},
            {cmd::HelpContents, "frame"},
            {cmd::ViewToolbar, "frame"},
            {cmd::ViewStatusBar, "frame"},
            {cmd::NextPane, "frame"},
            {cmd::AppAbout, "app"},
            {cmd::AppExit, "app"},
            {cmd::FileMru1, "app"},
            {cmd::EditUndo, "frame"},
            {cmd::FilePrint, "frame"},
            {cmd::EditRedo, "frame"},
            {cmd::EditCopy, ""},
        };
        for (const Route& r : routes)
            QCOMPARE(frame.RouteOf(r.id), QString::fromLatin1(r.link));
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());
        QVERIFY(!frame.Action(cmd::EditCopy)->isEnabled());

        // A visible list is asked first, even for a command the document handles.
        ClaimingList list;
        // With a visible list registered, the frame asks the list first. Clone Information,
        // claimed by ClaimingList, goes to the list; Clone Read, which the list does not claim,
        // still goes to the document.
        frame.RegisterVisibleList(&list);
        QCOMPARE(frame.RouteOf(cmd::CloneInformation), QStringLiteral("list"));
        QCOMPARE(frame.RouteOf(cmd::EditMemory), QStringLiteral("list"));
        QCOMPARE(frame.RouteOf(cmd::CloneRead), QStringLiteral("document"));
        frame.Action(cmd::CloneInformation)->trigger();
        frame.Action(cmd::EditMemory)->trigger();
        // The ids arrive in trigger order, so each trigger reached the list synchronously.
        QCOMPARE(list.ran, (std::vector<int>{cmd::CloneInformation, cmd::EditMemory}));
        // Registering nullptr clears the list before the local ClaimingList goes out of scope.
        frame.RegisterVisibleList(nullptr);

        // The frame's own toggles.
        QVERIFY(frame.Action(cmd::ViewToolbar)->isChecked());
        frame.Action(cmd::ViewToolbar)->trigger();
        QVERIFY(frame.ToolBar()->isHidden());
        QVERIFY(!frame.Action(cmd::ViewToolbar)->isChecked());
        frame.Action(cmd::ViewStatusBar)->trigger();
        QVERIFY(frame.ColorStatusBar()->isHidden());
        QVERIFY(!frame.Action(cmd::ViewStatusBar)->isChecked());

        // COM ports are checked as the document says.
        frame.Action(cmd::Com1 + 2)->trigger();
        QVERIFY(frame.Action(cmd::Com1 + 2)->isChecked());
        QVERIFY(!frame.Action(cmd::Com1)->isChecked());

        // The toolbar in its order.
        QList<int> toolbar;
        for (QAction* a : frame.ToolBar()->actions())
            toolbar << (a->isSeparator() ? 0 : a->data().toInt());
        QCOMPARE(toolbar, (QList<int>{cmd::FileNew, cmd::FileOpen, cmd::FileSave, 0, cmd::CommonSetting, 0, cmd::Com1,
                                      cmd::Com1 + 1, cmd::Com1 + 2, cmd::Com4, 0, cmd::CloneRead, cmd::CloneWrite,
                                      cmd::CloneInformation}));
    }

    void nextPaneMovesTheFocus()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        // Setting the active window lets setFocus take effect even when no window manager
        // activates the frame. Focus may land on a child of a pane, hence the isAncestorOf checks.
        QApplication::setActiveWindow(&frame);
        frame.TreePane()->setFocus();
        QTRY_VERIFY(frame.TreePane()->hasFocus() || frame.TreePane()->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(frame.ExecuteCommand(cmd::NextPane));
        QVERIFY(frame.ListPane() == QApplication::focusWidget() ||
                frame.ListPane()->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(frame.ExecuteCommand(cmd::PrevPane));
        QVERIFY(frame.TreePane() == QApplication::focusWidget() ||
                frame.TreePane()->isAncestorOf(QApplication::focusWidget()));
    }

    // The change-model question: No keeps USA checked and the document unmodified. Yes switches to
    // Holland and marks the document modified.
    void changeModelQuestion()
    {
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        boxes.answers = {k7t::answer::No};
        frame.Action(cmd::ModelHolland)->trigger();
        QCOMPARE(boxes.shown.back(), std::string("Change model \n\nAll data will be lost.\n\n      OK? \n"));
        QVERIFY(frame.Action(cmd::ModelUsa)->isChecked());
        QVERIFY(!frame.Action(cmd::ModelHolland)->isChecked());
        QVERIFY(!frame.isWindowModified());

        boxes.answers = {k7t::answer::Yes};
        frame.Action(cmd::ModelHolland)->trigger();
        QVERIFY(frame.Action(cmd::ModelHolland)->isChecked());
        QVERIFY(!frame.Action(cmd::ModelUsa)->isChecked());
        QVERIFY(frame.isWindowModified());

        // New asks about the modified data; Cancel keeps everything.
        boxes.answers = {k7t::answer::Cancel};
        frame.Action(cmd::FileNew)->trigger();
        QCOMPARE(boxes.shown.back(), std::string("Save changes to Untitled?"));
        QVERIFY(frame.isWindowModified());
        boxes.answers = {k7t::answer::No};
        frame.Action(cmd::FileNew)->trigger();
        QVERIFY(!frame.isWindowModified());
        QVERIFY(frame.Action(cmd::ModelHolland)->isChecked());
    }

    void undoAndRedo()
    {
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        CK7TDoc& doc = *app.Document();
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());
        // The factory bytes, captured before any edit, are the target the second undo must bring
        // back.
        const auto factory = EncodedImage(doc);

        TaggingList list(doc.GetRoot());
        frame.RegisterVisibleList(&list);
        // The scan tag is routed to TaggingList. The frame records it as an undo step labelled
        // with the command name and the list's selection text.
        frame.Action(cmd::ChScanTag)->trigger();
        const auto tagged = EncodedImage(doc);
        QVERIFY(tagged != factory);
        QVERIFY(frame.isWindowModified());
        QCOMPARE(frame.Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Scan TAG, USA 12"));

        // The queue is empty, so the Yes/No change-model question gets the default Yes.
        frame.Action(cmd::ModelHolland)->trigger();  // answered Yes
        const auto holland = EncodedImage(doc);
        QCOMPARE(frame.Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Model HOLLAND"));

        // Back step by step: the bytes as they were, and unmodified at the start.
        QVERIFY(frame.ExecuteCommand(cmd::EditUndo));
        QVERIFY(EncodedImage(doc) == tagged);
        QVERIFY(frame.Action(cmd::ModelUsa)->isChecked());
        QVERIFY(frame.isWindowModified());
        QVERIFY(frame.ExecuteCommand(cmd::EditUndo));
        QVERIFY(EncodedImage(doc) == factory);
        QVERIFY(!doc.IsModified());
        QVERIFY(!frame.isWindowModified());
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());

        // And forward again.
        QVERIFY(frame.ExecuteCommand(cmd::EditRedo));
        QVERIFY(EncodedImage(doc) == tagged);
        QVERIFY(doc.IsModified());
        QVERIFY(frame.ExecuteCommand(cmd::EditRedo));
        QVERIFY(EncodedImage(doc) == holland);
        QVERIFY(frame.Action(cmd::ModelHolland)->isChecked());

        // A save is the new clean point; undoing past it makes the document modified.
        QTemporaryDir dir;
        QVERIFY(doc.OnSaveDocument(dir.filePath(QStringLiteral("a.zcf")).toStdString()));
        frame.UndoStack()->setClean();
        QVERIFY(frame.ExecuteCommand(cmd::EditUndo));
        QVERIFY(doc.IsModified());
        QVERIFY(frame.ExecuteCommand(cmd::EditRedo));
        QVERIFY(!doc.IsModified());

        // New starts a history of its own.
        boxes.answers = {k7t::answer::No};
        // No to the save question discards the data; the new document starts with an empty
        // history, so Undo is disabled.
        frame.Action(cmd::FileNew)->trigger();
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());
        frame.RegisterVisibleList(nullptr);
    }

    // The file is saved with an upper-case extension and then replaced by a new document. Changing
    // the model makes that document modified, so the drop must ask about saving first.
    void droppedFileIsOpened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dropped.ZCF"));
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        QVERIFY(app.Document()->OnSaveDocument(path.toStdString()));
        QVERIFY(app.Frame()->ExecuteCommand(cmd::FileNew));
        app.Frame()->Action(cmd::ModelUk)->trigger();  // modified: the drop asks first

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(app.Frame(), &enter);
        // The drag is accepted for a file with the upper-case extension.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        boxes.answers = {k7t::answer::No};
        QApplication::sendEvent(app.Frame(), &drop);
        // QTRY allows the open to happen after the drop event returns.
        QTRY_COMPARE(QString::fromStdString(app.Document()->GetPathName()), path);
        QCOMPARE(boxes.shown.back(), std::string("Save changes to Untitled?"));
        QVERIFY(!app.Frame()->isWindowModified());

        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("notes.txt")))});
        QDragEnterEvent refused(QPoint(50, 50), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
        // Cleared first, so only the frame could set it back to accepted; a file with another
        // extension must leave it refused.
        refused.setAccepted(false);
        QApplication::sendEvent(app.Frame(), &refused);
        QVERIFY(!refused.isAccepted());
    }

    void channelPlanAsPdf()
    {
        // The PDF is checked through its text, so without the converter on PATH the test is
        // skipped rather than failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CK7TDoc& doc = *app.Document();
        CNode* root = doc.GetRoot();
        // A comment of our own on a channel in use, to find in the text.
        int row = -1;
        // The row < 0 condition stops the loop at the first regular row in use.
        for (int r = 0; r < k7t::kRegularChannelRows && row < 0; ++r) {
            if (k7t::IsChannelInUse(root, 0, r))
                row = r;
        }
        QVERIFY(row >= 0);
        root->GetPath({"CHCOMMENT", k7t::ChannelName(row)})->SetText("HARBOURMST");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
        QVERIFY(k7t::ExportChannelPlanPdf(doc, pdf));
        QProcess text;
        // -layout keeps the page's columns on their lines, and "-" sends the text to standard
        // output, where it is read below.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString plain = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(plain.contains(QStringLiteral("HARBOURMST")));
        QVERIFY(plain.contains(QStringLiteral("Destination: USA")));
        // Every INT channel in use is there with its comment, and no channel that is not.
        int inUse = 0;
        // Counts every memory row in use. Column 6 of a row holds its comment, and each non-empty
        // comment must appear in the PDF text. The count must match the number printed in the INT
        // heading.
        for (int r = 0; r < k7t::kMemoryChannelRows; ++r) {
            if (!k7t::IsChannelInUse(root, 0, r))
                continue;
            ++inUse;
            const k7t::ListRow cells = k7t::MemoryChannelRow(root, 0, r);
            const QString comment = QString::fromStdString(cells[6]).trimmed();
            if (!comment.isEmpty())
                QVERIFY2(plain.contains(comment), qPrintable(comment));
        }
        QVERIFY(plain.contains(QStringLiteral("INT CH (%1 in use)").arg(inUse)));
    }

    // Two ports are offered, the second with no descriptive fields and -1 ids. Column 4 shows the
    // ids as hex joined by a colon. By default COM1 maps to the first device and COM3 to the
    // second.
    void portSettingsAssignDevices()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        std::vector<PortSettingsDialog::Port> ports = {
            {"/dev/ttyUSB0", "CP2102 USB to UART", "Silicon Labs", "0001",
             "/dev/serial/by-id/usb-Silicon_Labs_CP2102-if00", 0x10c4, 0xea60},
            {"/dev/ttyS0", "", "", "", "", -1, -1},
        };
        PortSettingsDialog dialog(app.Profile(), ports, app.Frame());
        QCOMPARE(dialog.PortTable()->rowCount(), 2);
        QCOMPARE(dialog.PortTable()->item(0, 4)->text(), QStringLiteral("10c4:ea60"));
        QCOMPARE(dialog.DeviceFor(1), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(dialog.DeviceFor(3), QStringLiteral("/dev/ttyS0"));
        // COM2 gets a by-id path. COM4 is cleared, and after accept it falls back to a device name
        // of its own, as the label check shows.
        dialog.SetDeviceFor(2, QStringLiteral("/dev/serial/by-id/usb-Silicon_Labs_CP2102-if00"));
        dialog.SetDeviceFor(4, QString());
        dialog.accept();
        // UpdateCommandStates refreshes the port labels from the settings that accept stored.
        app.Frame()->UpdateCommandStates();
        QCOMPARE(app.Frame()->Action(cmd::Com1 + 1)->text(),
                 QStringLiteral("COM2 (/dev/serial/by-id/usb-Silicon_Labs_CP2102-if00)"));
        QCOMPARE(app.Frame()->Action(cmd::Com4)->text(), QStringLiteral("COM4 (/dev/ttyS1)"));
    }

    void compareWithFile()
    {
        QTemporaryDir dir;
        const QString same = dir.filePath(QStringLiteral("same.zcf"));
        const QString other = dir.filePath(QStringLiteral("other.zcf"));
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CK7TDoc& doc = *app.Document();
        // same.zcf holds the factory data, and other.zcf differs only in the flipped weather
        // channel. Reopening same.zcf then makes the document equal to the first file.
        QVERIFY(doc.OnSaveDocument(same.toStdString()));
        doc.GetRoot()
            ->GetPath({"WXCH", "CH1", "ATR"})
            ->SetValue(doc.GetRoot()->GetPath({"WXCH", "CH1", "ATR"})->GetValue() ? 0 : 1);
        QVERIFY(doc.OnSaveDocument(other.toStdString()));
        QVERIFY(doc.OnOpenDocument(same.toStdString()));

        CompareDialog* equal = app.Frame()->CompareWith(same);
        QVERIFY(equal);
        // An identical file gives an empty list of differences, though the window still opens.
        QCOMPARE(equal->Lines()->topLevelItemCount(), 0);
        equal->close();

        CompareDialog* changed = app.Frame()->CompareWith(other);
        QVERIFY(changed);
        QCOMPARE(changed->Lines()->topLevelItemCount(), 1);
        QCOMPARE(changed->Lines()->topLevelItem(0)->text(0), QStringLiteral("WX2"));
        // Header column 3 names the compared file; the single difference has different values in
        // columns 2 and 3.
        QCOMPARE(changed->Lines()->headerItem()->text(3), QStringLiteral("other.zcf"));
        QVERIFY(changed->Lines()->topLevelItem(0)->text(2) != changed->Lines()->topLevelItem(0)->text(3));
        changed->close();

        // A file that is not clone data says so and shows nothing.
        const QString bad = dir.filePath(QStringLiteral("bad.zcf"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("nonsense\r\n");
        file.close();
        // Content that is not clone data returns no window and shows one box; the open document's
        // path is untouched.
        QVERIFY(!app.Frame()->CompareWith(bad));
        QCOMPARE(boxes.shown.back(), std::string("Unexpected file format."));
        QCOMPARE(QString::fromStdString(doc.GetPathName()), same);
    }

    void listAsCsvExportedAndImported()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("int.csv"));
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QString answer;
        // Every file dialog returns `answer`, whatever it was asked. An empty answer acts as a
        // cancelled dialog, as csvThatCannotBeImported shows.
        app.Ui().SetFileHook([&](bool, const QString&) { return answer; });
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        CK7TDoc& doc = *app.Document();
        auto* lists = qobject_cast<CK7TListFrame*>(frame.ListPane());
        QVERIFY(lists);
        QCOMPARE(MenuAction(frame, cmd::FileExportCsv)->text(), QStringLiteral("&Export List as CSV..."));
        QCOMPARE(MenuAction(frame, cmd::FileImportCsv)->text(), QStringLiteral("&Import List from CSV..."));
        QCOMPARE(frame.Action(cmd::FileExportCsv)->statusTip(), QStringLiteral("Save the list shown as a CSV file"));

        // The list chosen in the tree, as the command line's dump writes it.
        frame.RebuildTree(k7t::kFreeList);
        QCOMPARE(lists->ActiveIndex(), k7t::kFreeList);
        QVERIFY(frame.Action(cmd::FileExportCsv)->isEnabled());
        // Worked case: the answer "…/free" is written as free.csv.
        answer = dir.filePath(QStringLiteral("free"));  // ".csv" is added
        QVERIFY(frame.ExecuteCommand(cmd::FileExportCsv));
        QFile free(dir.filePath(QStringLiteral("free.csv")));
        QVERIFY(free.open(QIODevice::ReadOnly));
        QCOMPARE(free.readAll().toStdString(), k7t::ListCsv(doc.GetRoot(), k7t::ListId::Free));
        frame.RebuildTree(k7t::kIntList);
        QCOMPARE(lists->ActiveIndex(), k7t::kIntList);
        answer = csv;
        QVERIFY(frame.ExecuteCommand(cmd::FileExportCsv));
        QFile exported(csv);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QCOMPARE(exported.readAll().toStdString(), k7t::ListCsv(doc.GetRoot(), k7t::ListId::Int));

        // Taken back unchanged: nothing to apply.
        const auto factory = RawImage(doc);
        answer = csv;
        ReportVisit same;
        same.Expect(true);
        QVERIFY(frame.ExecuteCommand(cmd::FileImportCsv));
        QVERIFY(same.seen);
        QVERIFY(same.entries.empty());
        QVERIFY(!same.applyEnabled);
        QCOMPARE(same.summary, QStringLiteral("The file changes nothing."));
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());
        QVERIFY(!doc.IsModified());

        // Channel 20 (row 40, line 42) gets a comment and loses its scan tag.
        std::vector<k7t::TableRecord> records = ReadRecords(csv);
        // fields[2] is the TAG cell and fields[6] the comment cell, so the report lists the TAG
        // change before the COMMENT change.
        records[41].fields[2] = "";
        records[41].fields[6] = "PIER 7";
        WriteRecords(csv, records);
        ReportVisit edited;
        edited.Expect(true);
        QVERIFY(frame.ExecuteCommand(cmd::FileImportCsv));
        QVERIFY(edited.seen);
        QVERIFY(edited.applyEnabled);
        QCOMPARE(edited.summary,
                 QStringLiteral("2 cells change. Apply makes the import one step that Edit > Undo takes back."));
        QCOMPARE(edited.entries.size(), std::size_t(2));
        const ImportReportModel::Entry& tag = edited.entries[0];
        QCOMPARE(tag.line, 42);
        QCOMPARE(tag.table, QStringLiteral("INT"));
        QCOMPARE(tag.row, QStringLiteral("20"));
        QCOMPARE(tag.title, QStringLiteral("TAG"));
        QCOMPARE(tag.before.trimmed(), QStringLiteral("TAG"));
        QCOMPARE(tag.after.trimmed(), QString());
        QCOMPARE(edited.entries[1].title, QStringLiteral("COMMENT"));
        QCOMPARE(edited.entries[1].before.trimmed(), QStringLiteral("PORT OPR"));
        QCOMPARE(edited.entries[1].after.trimmed(), QStringLiteral("PIER 7"));

        // The bytes the core's import stores on the same data, one undo step, the list shown.
        CK7TDoc reference(nullptr, nullptr);
        reference.OnNewDocument();
        QVERIFY(RawImage(reference) == factory);
        {
            std::vector<k7t::NamedTable> tables;
            bool whole = false;
            k7t::CsvError error;
            QVERIFY(k7t::ReadCsvTables(csv.toStdString(), "INT", tables, whole, error));
            k7t::ListImport import(reference.GetRoot());
            QVERIFY(k7t::AddTables(import, std::move(tables), error));
            // The NodeEdit is opened before Apply and committed after it, so the imported nodes
            // reach the reference's image. The app's bytes must match those bytes, not just the
            // node values.
            k7t::NodeEdit edit(*reference.GetCloneManager());
            QVERIFY(import.Apply());
            edit.Commit();
        }
        QVERIFY(RawImage(doc) == RawImage(reference));
        QVERIFY(RawImage(doc) != factory);
        QVERIFY(frame.isWindowModified());
        // Row 40 of the INT list shows the new comment at once, and undo puts the old comment back
        // in the visible list.
        QCOMPARE(lists->List(k7t::kIntList)->CellText(40, 6).trimmed(), QStringLiteral("PIER 7"));
        // The whole import is a single undo step: one Undo returns the factory bytes, an
        // unmodified document and a disabled Undo.
        QCOMPARE(frame.Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Import List from CSV"));
        QVERIFY(frame.ExecuteCommand(cmd::EditUndo));
        QVERIFY(RawImage(doc) == factory);
        QVERIFY(!doc.IsModified());
        QVERIFY(!frame.isWindowModified());
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());
        QCOMPARE(lists->List(k7t::kIntList)->CellText(40, 6).trimmed(), QStringLiteral("PORT OPR"));

        // A refused cell is named with its reason; Cancel leaves every byte and node.
        records[41].fields[2] = "MAYBE";
        WriteRecords(csv, records);
        const auto encoded = EncodedImage(doc);
        ReportVisit refused;
        refused.Expect(false);
        QVERIFY(frame.ExecuteCommand(cmd::FileImportCsv));
        QVERIFY(refused.seen);
        QVERIFY(!refused.applyEnabled);
        const auto refusal = std::find_if(refused.entries.begin(), refused.entries.end(),
                                          [](const auto& e) { return e.kind == ImportReportModel::Kind::Refused; });
        QVERIFY(refusal != refused.entries.end());
        QCOMPARE(refusal->line, 42);
        QCOMPARE(refusal->row, QStringLiteral("20"));
        QCOMPARE(refusal->title, QStringLiteral("TAG"));
        QCOMPARE(refusal->note, QStringLiteral("\"MAYBE\" refused: not TAG or empty"));
        QCOMPARE(refused.summary,
                 QStringLiteral("1 cell refused. Nothing can be imported until the file is corrected."));
        // Both snapshots equal the bytes from before the import, so Cancel changed neither the
        // stored image nor the nodes.
        QVERIFY(RawImage(doc) == encoded);
        QVERIFY(EncodedImage(doc) == encoded);
        QVERIFY(!doc.IsModified());
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());
    }

    void csvThatCannotBeImported()
    {
        QTemporaryDir dir;
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QString answer;
        app.Ui().SetFileHook([&](bool, const QString&) { return answer; });
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        const auto before = RawImage(*app.Document());

        // A file that is not there, and one that is not CSV: a box names the file and the
        // reason, and no report opens.
        const QString bad = dir.filePath(QStringLiteral("bad.csv"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The second line opens a quote that never closes, which the reader reports with its line
        // number.
        file.write("CH,TAG\r\n\"16,TAG\r\n");
        file.close();
        struct Case {
            QString path;
            std::string box;
        };
        // Each box is the path, a colon, the reason, and then "Nothing was imported."
        const Case cases[] = {
            {dir.filePath(QStringLiteral("gone.csv")), dir.filePath(QStringLiteral("gone.csv")).toStdString() +
                                                           ": No such file or directory\n\nNothing was imported."},
            {bad, bad.toStdString() + ": line 2: a quoted cell that is never closed\n\nNothing was imported."},
        };
        for (const Case& c : cases) {
            answer = c.path;
            boxes.shown.clear();
            QVERIFY(frame.ExecuteCommand(cmd::FileImportCsv));
            QCOMPARE(boxes.shown.size(), std::size_t(1));
            QCOMPARE(boxes.shown.back(), c.box);
        }
        // Cancelled dialogs do nothing.
        answer.clear();
        boxes.shown.clear();
        QVERIFY(frame.ExecuteCommand(cmd::FileImportCsv));
        QVERIFY(frame.ExecuteCommand(cmd::FileExportCsv));
        QVERIFY(boxes.shown.empty());
        QVERIFY(RawImage(*app.Document()) == before);

        // A directory cannot be written over: the box names it and why.
        answer = dir.filePath(QStringLiteral("sub.csv"));
        // A directory with the chosen name exists, so the export fails and its one box names the
        // path.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.csv")));
        QVERIFY(frame.ExecuteCommand(cmd::FileExportCsv));
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QVERIFY2(QString::fromStdString(boxes.shown.back()).contains(answer), boxes.shown.back().c_str());
    }

    void settingsAndWholeDocumentTables()
    {
        QTemporaryDir dir;
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QString answer;
        app.Ui().SetFileHook([&](bool, const QString&) { return answer; });
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        CK7TDoc& doc = *app.Document();

        // The tree's root chosen (the settings sheet kept shut): the settings are exported,
        // in the whole-document form that has a table for them.
        auto* tree = qobject_cast<CK7TTreeView*>(frame.TreePane());
        QVERIFY(tree);
        // With signals blocked, selecting the root does not run the tree's selection handlers,
        // which would open the settings sheet. Export still sees the root as the current item.
        tree->blockSignals(true);
        tree->setCurrentItem(tree->Root());
        tree->blockSignals(false);
        answer = dir.filePath(QStringLiteral("settings.csv"));
        QVERIFY(frame.ExecuteCommand(cmd::FileExportCsv));
        std::vector<k7t::TableRecord> records = ReadRecords(answer);
        QVERIFY(records.size() > 2);
        // The whole-document form begins with a Table, Path, Text header; its first data record
        // belongs to Settings.
        QCOMPARE(records[0].fields, (std::vector<std::string>{"Table", "Path", "Text"}));
        QCOMPARE(records[1].fields[0], std::string("Settings"));
        // An INT list is shown again, so the import below proves a whole-document file goes to the
        // settings whatever list is visible.
        frame.RebuildTree(k7t::kIntList);

        // A whole-document file as the command line's dump --all writes it, one setting
        // changed: it goes into the settings whichever list is shown.
        const QString all = dir.filePath(QStringLiteral("all.csv"));
        QFile file(all);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(k7t::AllTablesCsv(doc.GetRoot())));
        file.close();
        records = ReadRecords(all);
        const auto beep = std::find_if(records.begin(), records.end(),
                                       [](const k7t::TableRecord& r) { return r.fields[1] == "COMMON.NORMAL.Beep"; });
        QVERIFY(beep != records.end());
        const std::string old = beep->fields[2];
        // Worked case: "ON" becomes "OFF", and any other value becomes "ON".
        beep->fields[2] = old == "ON" ? "OFF" : "ON";
        WriteRecords(all, records);
        answer = all;
        ReportVisit report;
        report.Expect(true);
        QVERIFY(frame.ExecuteCommand(cmd::FileImportCsv));
        QVERIFY(report.seen);
        QCOMPARE(report.entries.size(), std::size_t(1));
        QCOMPARE(report.entries[0].table, QStringLiteral("Settings"));
        // The report's line is the file line of the edited record, and its row is the setting's
        // dotted path.
        QCOMPARE(report.entries[0].line, beep->line);
        QCOMPARE(report.entries[0].row, QStringLiteral("COMMON.NORMAL.Beep"));
        QCOMPARE(report.entries[0].before.toStdString(), old);
        // After Apply, the node holds the new text written into the file.
        QCOMPARE(doc.GetRoot()->GetPath({"COMMON", "NORMAL", "Beep"})->GetText(), beep->fields[2]);
    }

    // The missing file is first in the recent list. Triggering it shows one box and drops the
    // entry. The remaining file moves to slot 1, and slot 2 is hidden.
    void recentFileThatIsGoneIsRemoved()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath(QStringLiteral("kept.zcf"));
        const QString gone = dir.filePath(QStringLiteral("gone.zcf"));
        SetIni(QStringLiteral("Recent File List/File1"), gone);
        SetIni(QStringLiteral("Recent File List/File2"), kept);
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        // A direct save of kept.zcf creates the file but leaves the recent list in its stored
        // order, as the next check shows.
        QVERIFY(app.Document()->OnSaveDocument(kept.toStdString()));
        CMainFrame& frame = *app.Frame();
        QCOMPARE(frame.RecentFiles(), (QStringList{gone, kept}));
        frame.Action(cmd::FileMru1)->trigger();
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QCOMPARE(frame.RecentFiles(), QStringList{kept});
        QVERIFY(!frame.Action(cmd::FileMru1 + 1)->isVisible());
        frame.Action(cmd::FileMru1)->trigger();
        QCOMPARE(QString::fromStdString(app.Document()->GetPathName()), kept);
    }

    void bannerGoesAtTheFirstKeyWhichStillArrives()
    {
        CK7TApp app;
        // The second Start argument shows the banner; its timer is 5000 ms.
        QCOMPARE(app.Start({}, true), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        QPointer<CSplashDialog> splash = frame.Splash();
        QVERIFY(splash && splash->isVisible());
        QCOMPARE(splash->windowTitle(), QStringLiteral("Cloning Software For OZ-K7T"));
        QCOMPARE(splash->Interval(), 5000);
        // Centred over the main window.
        QVERIFY((splash->frameGeometry().center() - frame.frameGeometry().center()).manhattanLength() <= 2);

        // F6 pressed in the main window: the banner goes, and the key still moves the focus.
        QApplication::setActiveWindow(&frame);
        frame.TreePane()->setFocus();
        // The key that closes the banner is still delivered: F6 moves the focus from the tree pane
        // to the list pane, like NextPane.
        QTest::keyClick(frame.TreePane(), Qt::Key_F6);
        QTRY_VERIFY(!splash || !splash->isVisible());
        QVERIFY(frame.ListPane() == QApplication::focusWidget() ||
                frame.ListPane()->isAncestorOf(QApplication::focusWidget()));
    }

    void helpContentsOpensTheGuide()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        QVERIFY(app.Frame()->ExecuteCommand(cmd::HelpContents));
        HelpWindow* help = app.Frame()->Help();
        QVERIFY(help && help->isVisible());
        const QString text = help->Browser()->toPlainText();
        // On failure, the message shows the first 200 characters of the guide so the wrong text
        // can be seen.
        QVERIFY2(text.contains(QStringLiteral("Reading the radio")), qPrintable(text.left(200)));
        QVERIFY(text.contains(QStringLiteral("dialout")));
    }

    void progressWindowDisablesTheFrameAndCancels()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        k7t::QtUiServices& ui = app.Ui();
        // While progress is open, the dialog is visible with the given title and the frame is
        // disabled. ProgressEnd re-enables the frame and drops the dialog.
        ui.ProgressBegin("Cloning");
        CCloneProgressDialog* progress = ui.Progress();
        QVERIFY(progress && progress->isVisible());
        QCOMPARE(progress->windowTitle(), QStringLiteral("Cloning"));
        QVERIFY(!app.Frame()->isEnabled());
        ui.ProgressSetPos(30);
        QCOMPARE(progress->Pos(), 30);
        // ProgressTakeCancel reports a pending cancel and clears it. Escape sets it once: true,
        // then false. Escape and close leave the dialog visible.
        QVERIFY(!ui.ProgressTakeCancel());
        QTest::keyClick(progress, Qt::Key_Escape);
        QVERIFY(progress->isVisible());
        QVERIFY(ui.ProgressTakeCancel());
        QVERIFY(!ui.ProgressTakeCancel());
        progress->close();
        QVERIFY(progress->isVisible());
        // A close request also counts as a cancel, though the window stays until ProgressEnd.
        QVERIFY(ui.ProgressTakeCancel());
        ui.ProgressEnd();
        QVERIFY(app.Frame()->isEnabled());
        QVERIFY(!ui.Progress());
    }

    void backupsWindowListsOpensAndCompares()
    {
        // Backups go to the private data folder. The backup names give the time, the model and the
        // event. The text file is not a backup, so three rows are expected.
        const PrivateDataHome home;
        const QString& dir = home.backups;
        QVERIFY(QDir().mkpath(dir));
        const QString read = QStringLiteral("2026-12-13T09-41-07_USA_read.zcf");
        WriteBackup(dir, read, "HARBOUR 1", true);
        // Same second as the read backup. The ".2" part orders it after that backup, so it lists
        // first when the newest are on top.
        WriteBackup(dir, QStringLiteral("2026-12-13T09-41-07.2_USA_read-before-write.zcf"), "HARBOUR 2", false);
        WriteBackup(dir, QStringLiteral("2026-12-12T18-00-00_UK_before-write.zcf"), "", false);
        QFile notes(QDir(dir).filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();

        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        CK7TDoc& doc = *app.Document();
        // In the File menu, right after Compare with File, with its prompt.
        const QList<QAction*> file = frame.menuBar()->actions().constFirst()->menu()->actions();
        const auto compareAt = std::find(file.begin(), file.end(), frame.Action(cmd::FileCompare));
        QVERIFY(compareAt != file.end() && compareAt + 1 != file.end());
        QCOMPARE(*(compareAt + 1), frame.Action(cmd::FileBackups));
        QCOMPARE(frame.Action(cmd::FileBackups)->text(), QStringLiteral("&Backups..."));
        QVERIFY(!frame.Action(cmd::FileBackups)->statusTip().isEmpty());
        QVERIFY(frame.Action(cmd::FileBackups)->isEnabled());

        frame.Action(cmd::FileBackups)->trigger();
        BackupsDialog* window = frame.ShowBackups();
        QVERIFY(window && window->isVisible());
        // One tester watches the window's own model and one the model the view displays, which may
        // be a sorting layer over it.
        QAbstractItemModelTester modelTester(window->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester viewTester(window->List()->model(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(window->List()->isVisible());
        QCOMPARE(window->List()->model()->rowCount(), 3);
        // Newest first; a second backup of the same second after the first.
        const QStringList expected[] = {
            {"2026-12-13 09:41:07", "Read before write", "USA", "HARBOUR 2"},
            {"2026-12-13 09:41:07", "Read", "USA", "HARBOUR 1"},
            {"2026-12-12 18:00:00", "Write", "UK", ""},
        };
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column)
                QCOMPARE(Cell(*window, row, column), expected[row].at(column));
        }
        QCOMPARE(window->List()->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Clone comment"));
        // Sortable by any column, the time keeping the order the backups were kept in.
        window->List()->sortByColumn(BackupListModel::TimeColumn, Qt::AscendingOrder);
        QCOMPARE(Cell(*window, 0, 2), QStringLiteral("UK"));
        QCOMPARE(Cell(*window, 2, 3), QStringLiteral("HARBOUR 2"));
        // Worked case: ascending by comment gives the empty comment, then HARBOUR 1, then HARBOUR
        // 2, so row 1 is HARBOUR 1.
        window->List()->sortByColumn(BackupListModel::CommentColumn, Qt::AscendingOrder);
        QCOMPARE(Cell(*window, 1, 3), QStringLiteral("HARBOUR 1"));
        // Newest first again before the backup is opened.
        window->List()->sortByColumn(BackupListModel::TimeColumn, Qt::DescendingOrder);

        // Open with Enter: the save question for the edited document, then the backup's
        // data as an untitled document, the file read and nothing more.
        CNode* wx = doc.GetRoot()->GetPath({"WXCH", "CH2", "ATR"});
        wx->SetValue(wx->GetValue() ? 0 : 1);
        // The node was changed directly, so the frame is refreshed to show the document as
        // modified; the save question then appears on open.
        frame.UpdateCommandStates();
        const QString readPath = QDir(dir).filePath(read);
        QFile before(readPath);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();
        // Bytes and time stamp recorded, to show that opening and saving do not touch the backup
        // file.
        const QDateTime mtime = QFileInfo(readPath).lastModified();
        QVERIFY(window->SelectPath(readPath));
        QCOMPARE(window->SelectedPath(), readPath);
        boxes.answers = {k7t::answer::No};
        // Enter opens the selected backup. No answers the save question. The result is untitled,
        // unmodified, with no undo step, and not added to the recent files.
        QTest::keyClick(window->List(), Qt::Key_Return);
        QCOMPARE(boxes.shown.back(), std::string("Save changes to Untitled?"));
        QCOMPARE(doc.GetPathName(), std::string());
        QCOMPARE(frame.windowTitle(), QStringLiteral("Untitled[*] - PR-K7T"));
        QVERIFY(!doc.IsModified());
        QCOMPARE(
            QString::fromStdString(doc.GetRoot()->GetPath({"COMMON", "NORMAL", "CloneComment"})->GetText()).trimmed(),
            QStringLiteral("HARBOUR 1"));
        QVERIFY(!frame.RecentFiles().contains(readPath));
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());

        // Save asks for a new name and writes there; the backup stays as it was kept.
        std::string askedFor;
        const QString copy = home.data.filePath(QStringLiteral("copy.zcf"));
        // The second prompt supplies the Save As name and records the title it was asked with. The
        // first prompt is left empty.
        doc.SetFilePrompts({{}, [&](const std::string& title) {
                                askedFor = title;
                                return copy.toStdString();
                            }});
        QVERIFY(frame.ExecuteCommand(cmd::FileSave));
        QCOMPARE(askedFor, std::string("Untitled"));
        QCOMPARE(QString::fromStdString(doc.GetPathName()), copy);
        QFile after(readPath);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
        QCOMPARE(QFileInfo(readPath).lastModified(), mtime);

        // Compare against the newest backup: the clone comment and weather channel 1.
        QVERIFY(
            window->SelectPath(QDir(dir).filePath(QStringLiteral("2026-12-13T09-41-07.2_USA_read-before-write.zcf"))));
        // The current data came from the read backup, which has the flipped weather channel and
        // the comment HARBOUR 1. So the newest backup differs at WX2 and in the clone comment.
        QTest::mouseClick(window->CompareButton(), Qt::LeftButton);
        CompareDialog* compare = frame.findChild<CompareDialog*>();
        QVERIFY(compare && compare->isVisible());
        QCOMPARE(compare->Lines()->headerItem()->text(3), QStringLiteral("Backup of 2026-12-13 09:41:07"));
        QStringList places;
        for (int i = 0; i < compare->Lines()->topLevelItemCount(); ++i)
            places << compare->Lines()->topLevelItem(i)->text(0);
        QVERIFY2(places.contains(QStringLiteral("WX2")), qPrintable(places.join(',')));
        QVERIFY2(places.contains(QStringLiteral("COMMON.NORMAL.CloneComment")), qPrintable(places.join(',')));
        compare->close();

        // The read-before-write setting is stored at once, and the next write follows it.
        CCloneRsIoManager* commands = doc.GetCloneManager()->GetCloneRsIoManager();
        QVERIFY(!window->ReadFirstBox()->isChecked());
        // Each click writes the setting at once, 1 and then 0. It also updates the flag the clone
        // commands read for the next write.
        QTest::mouseClick(window->ReadFirstBox(), Qt::LeftButton);
        QCOMPARE(IniInt(QStringLiteral("Settings/BackupBeforeWrite")), 1);
        QVERIFY(commands->GetBackupBeforeWrite());
        QTest::mouseClick(window->ReadFirstBox(), Qt::LeftButton);
        QCOMPARE(IniInt(QStringLiteral("Settings/BackupBeforeWrite")), 0);
        QVERIFY(!commands->GetBackupBeforeWrite());

        // Open Folder hands the folder to the desktop.
        UrlCatcher catcher;
        // The handler is found by slot name and removed straight after the click, so no other
        // test's file URLs reach the catcher. The folder URL must be the only one received.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
        QTest::mouseClick(window->FolderButton(), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(dir)});
        window->close();
    }

    // Backups that another program keeps (the command-line tool) show while the window is
    // open, from the folder's creation on, and go when they are deleted.
    void backupsWindowFollowsItsFolder()
    {
        // The window is opened before the folder exists, so it shows its state text. The rows
        // appear and disappear by themselves; QTRY waits for the folder watcher.
        const PrivateDataHome home;
        const QString& dir = home.backups;
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        QVERIFY(app.Frame()->ExecuteCommand(cmd::FileBackups));
        BackupsDialog* window = app.Frame()->ShowBackups();
        QVERIFY(window->StateText()->isVisible());

        QVERIFY(QDir().mkpath(dir));
        WriteBackup(dir, QStringLiteral("2026-12-13T09-41-07_USA_read.zcf"), "FIRST", false);
        QTRY_COMPARE(window->Model()->rowCount(), 1);
        QVERIFY(window->List()->isVisible());
        // With a row listed, the list replaces the state text and Open becomes enabled.
        QVERIFY(window->OpenButton()->isEnabled());

        WriteBackup(dir, QStringLiteral("2026-12-13T10-00-00_USA_before-write.zcf"), "SECOND", false);
        QTRY_COMPARE(window->Model()->rowCount(), 2);
        QVERIFY(QFile::remove(QDir(dir).filePath(QStringLiteral("2026-12-13T09-41-07_USA_read.zcf"))));
        // Deleting a file drops its row; the survivor's comment shows which file went.
        QTRY_COMPARE(window->Model()->rowCount(), 1);
        QCOMPARE(Cell(*window, 0, BackupListModel::CommentColumn), QStringLiteral("SECOND"));
        window->close();
    }

    void backupsWindowEmptyMissingAndUnreadable()
    {
        const PrivateDataHome home;
        const QString& dir = home.backups;
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);

        // No folder yet: nothing to list, nothing to open, and the window makes none.
        QVERIFY(app.Frame()->ExecuteCommand(cmd::FileBackups));
        BackupsDialog* window = app.Frame()->ShowBackups();
        QVERIFY(window->StateText()->isVisible());
        QVERIFY(!window->List()->isVisible());
        QVERIFY(window->StateText()->text().startsWith(QStringLiteral("No backups yet.")));
        QVERIFY(!window->OpenButton()->isEnabled());
        QVERIFY(!window->CompareButton()->isEnabled());
        QVERIFY(!window->FolderButton()->isEnabled());
        QVERIFY(!QFileInfo::exists(dir));

        // An empty folder says the same, and can be shown.
        QVERIFY(QDir().mkpath(dir));
        // Reload reads the folder again. An empty folder gives the same text, and only Open Folder
        // becomes enabled.
        window->Reload();
        QVERIFY(window->StateText()->text().startsWith(QStringLiteral("No backups yet.")));
        QVERIFY(window->FolderButton()->isEnabled());

        // A folder that cannot be read says why.
        QVERIFY(QDir(dir).removeRecursively());
        // A plain file now stands where the folder was. Reload must report it as unreadable and
        // give the system's reason.
        QFile blocker(dir);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        window->Reload();
        QVERIFY(window->StateText()->isVisible());
        QVERIFY2(window->StateText()->text().contains(QStringLiteral("cannot be read")),
                 qPrintable(window->StateText()->text()));
        QVERIFY(window->StateText()->text().contains(QStringLiteral("Not a directory")));
        window->close();
    }

    void portFailureBoxCarriesTheDiagnosis()
    {
        // COM2 points at a device that does not exist, and the port is chosen before the clone
        // command.
        SetIni(QStringLiteral("CommPort/Device2"), QStringLiteral("/dev/k7t-no-such-device"));
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        frame.Action(cmd::Com1 + 1)->trigger();
        ModalBoxReader box;
        // Armed before the trigger, because the failure box is modal and the trigger returns only
        // after the reader clicks OK.
        box.Arm(this);
        frame.Action(cmd::CloneInformation)->trigger();
        QVERIFY(box.seen);
        QCOMPARE(frame.ColorStatusBar()->MessageText(), QStringLiteral(" Err: Cannot access RS-232C port."));
        // The status bar shows the short error. The box text comes from the string resources, and
        // its details begin with the device, the port name and the system's reason.
        QCOMPARE(box.text, QString::fromStdString(k7t::LoadString(k7t::IDS_CHECK_PORT_CABLE_POWER)));
        QVERIFY2(
            box.details.startsWith(QStringLiteral("device /dev/k7t-no-such-device (COM2): No such file or directory")),
            qPrintable(box.details));
    }

#ifdef K7T_HAVE_EMULATOR
    void cloneReadThroughTheMenu()
    {
        // An emulated radio on a pseudo-terminal; COM2 is set to its device before the app reads
        // its settings.
        k7t::emu::PtyTransceiver radio;
        std::string error;
        QVERIFY2(radio.Start(&error), error.c_str());
        SetIni(QStringLiteral("CommPort/Device2"), QString::fromStdString(radio.DevicePath()));
        // Created before the app, so the backup that the read keeps goes to the private folder.
        const PrivateDataHome home;

        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        // The backups window is opened before the read with zero rows, so the one row at the end
        // comes from the read.
        BackupsDialog* backups = frame.ShowBackups();
        QCOMPARE(backups->Model()->rowCount(), 0);
        frame.Action(cmd::Com1 + 1)->trigger();
        QVERIFY(frame.Action(cmd::Com1 + 1)->text().contains(QString::fromStdString(radio.DevicePath())));

        // Watch the progress window while the exchange runs on this thread.
        int highest = -1;
        bool frameDisabled = false;
        QTimer watch;
        // The read runs on this thread and returns only when done. The 1 ms timer samples the
        // progress window whenever the exchange processes events, recording the highest position
        // and whether the frame was ever disabled.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (CCloneProgressDialog* p = app.Ui().Progress(); p && p->isVisible()) {
                highest = std::max(highest, p->Pos());
                frameDisabled = frameDisabled || !frame.isEnabled();
            }
        });
        watch.start(1);
        frame.Action(cmd::CloneRead)->trigger();
        watch.stop();

        QCOMPARE(frame.ColorStatusBar()->MessageText(), QStringLiteral(" Cloning completed."));
        QVERIFY(frameDisabled);
        // The bar moved while the frames came in (its last step may close with the window).
        QVERIFY2(highest >= 50, qPrintable(QString::number(highest)));
        QVERIFY(!app.Ui().Progress());
        QVERIFY(frame.isEnabled());
        // A read replaces the data, so the document counts as modified.
        QVERIFY(app.Document()->IsModified());
        QVERIFY(frame.isWindowModified());
        // The only question is the read's confirmation (the data was not edited).
        for (const std::string& box : boxes.shown)
            QVERIFY2(box.find("Err") == std::string::npos, box.c_str());
        // The open backups window lists the backup the read kept.
        QCOMPARE(backups->Model()->rowCount(), 1);
        QCOMPARE(backups->List()->model()->index(0, BackupListModel::EventColumn).data().toString(),
                 QStringLiteral("Read"));
    }
#endif
};

// QTEST_MAIN creates the QApplication that the widgets need. The moc file supplies the meta-object
// code for the Q_OBJECT classes defined in this file.
QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"

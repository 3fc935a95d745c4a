// The program's start as a user meets it: an empty profile, placement, the single
// instance, the command line, the access code, a file named at start-up, the About box
// and the banner.
#include "DesktopTestSupport.h"

// QTest calls init before every slot, so each test starts from whatever ResetDesktopState leaves
// instead of from the settings, lock or windows of the slot before it.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetDesktopState(); }

    void emptyProfileStart()
    {
        CK7TApp app;
        // The second argument is false here, while the banner test passes true and then finds a
        // visible splash; with an empty profile the frame takes the default rectangle below and is
        // not maximised.
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        QCOMPARE(frame.geometry(), QRect(5, 5, 500, 300));
        QVERIFY(!frame.isMaximized());
        // Exactly one port is checked at first: COM1 is on and the next port command is off.
        QVERIFY(frame.Action(cmd::Com1)->isChecked());
        QVERIFY(!frame.Action(cmd::Com1 + 1)->isChecked());
        QVERIFY(frame.Action(cmd::ModelUsa)->isChecked());
        QCOMPARE(frame.windowTitle(), QStringLiteral("Untitled[*] - PR-K7T"));
        QVERIFY(!frame.isWindowModified());
        QCOMPARE(frame.Action(cmd::Com1)->text(), QStringLiteral("COM1 (/dev/ttyUSB0)"));
        QCOMPARE(frame.minimumSize(), QSize(400, 200));
        // No recent files yet: one greyed entry.
        QAction* recent = frame.Action(cmd::FileMru1);
        QVERIFY(recent->isVisible() && !recent->isEnabled());
        QVERIFY(!frame.Action(cmd::FileMru1 + 1)->isVisible());
        // The status bar's five panes; the mode pane starts blank.
        CColorStatusBar* bar = frame.ColorStatusBar();
        QCOMPARE(bar->PaneCount(), 5);
        QCOMPARE(bar->PaneText(CColorStatusBar::CapsPane), QStringLiteral("CAP"));
        // The mode pane holds six spaces rather than an empty string, so the pane keeps its width
        // while no mode is on.
        QCOMPARE(bar->PaneText(CColorStatusBar::ModePane), QStringLiteral("      "));
    }

    void placementSavedAndRestored()
    {
        {
            CK7TApp app;
            QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
            app.Frame()->setGeometry(30, 40, 640, 480);
            // The app is destroyed at the end of this block, so the placement is in the settings
            // by the time IniInt reads them.
            QVERIFY(app.Frame()->close());
        }
        QCOMPARE(IniInt(QStringLiteral("Window Position/Left")), 30);
        QCOMPARE(IniInt(QStringLiteral("Window Position/Top")), 40);
        QCOMPARE(IniInt(QStringLiteral("Window Position/Width")), 640);
        QCOMPARE(IniInt(QStringLiteral("Window Position/Height")), 480);
        // CmdShow records the show state: 5 after a normal close, and 3 after the maximised close
        // in the next block.
        QCOMPARE(IniInt(QStringLiteral("Window Position/CmdShow")), 5);
        {
            CK7TApp app;
            QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
            QCOMPARE(app.Frame()->geometry(), QRect(30, 40, 640, 480));
            app.Frame()->showMaximized();
            QTRY_VERIFY(app.Frame()->isMaximized());
            QVERIFY(app.Frame()->close());
        }
        // Width still reads 640 after the maximised run, so a maximised close leaves the saved
        // normal rectangle as it was.
        QCOMPARE(IniInt(QStringLiteral("Window Position/CmdShow")), 3);
        // The normal rectangle survives the maximised run.
        QCOMPARE(IniInt(QStringLiteral("Window Position/Width")), 640);
        {
            CK7TApp app;
            QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
            // StartedMaximised reports the request at once, but isMaximized is polled with QTRY
            // because the window system applies the state later.
            QVERIFY(app.Frame()->StartedMaximised());
            QTRY_VERIFY(app.Frame()->isMaximized());
            app.Frame()->showNormal();
            // Leaving maximised goes back to the saved 640 by 480 size, not to the maximised size.
            QTRY_COMPARE(app.Frame()->geometry().size(), QSize(640, 480));
        }
    }

    void secondInstanceAndStaleLock()
    {
        CK7TApp first;
        QCOMPARE(first.Start({}, false), CK7TApp::StartResult::Running);
        const QRect before = first.Frame()->geometry();
        {
            CK7TApp second;
            // A second app in the same process finds the lock held, so Start returns
            // SecondInstance without building a frame, and the first window keeps its visibility
            // and geometry.
            QCOMPARE(second.Start({}, false), CK7TApp::StartResult::SecondInstance);
            QVERIFY(second.Frame() == nullptr);
        }
        QVERIFY(first.Frame()->isVisible());
        QCOMPARE(first.Frame()->geometry(), before);
    }

    void staleLockOfAKilledProcess()
    {
        // A lock left by a process that no longer runs.
        const pid_t child = fork();
        // The child takes the lock and leaves with _exit, which runs no destructors, so QLockFile
        // never removes its file and the file names a process that is gone.
        if (child == 0) {
            QLockFile lock(CK7TApp::LockFilePath());
            lock.tryLock(0);
            _exit(0);  // the lock file stays, its owner is gone
        }
        int status = 0;
        // Waiting for the child first means the lock's owner has surely exited before Start looks
        // at the file; Start must treat it as stale and return Running.
        waitpid(child, &status, 0);
        QVERIFY(QFile::exists(CK7TApp::LockFilePath()));
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
    }

    void commandLineParsing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("makerReserve");
        QTest::addColumn<QString>("file");
        // The code is matched case-insensitively after either '-' or '/'. A '/' argument that is
        // not exactly the code counts as a path, while a '-' argument that is not the code is
        // dropped. The first file wins, and after "--" every argument is a file.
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
        // Parsing needs only a MemoryProfile, so these rows check the rules without starting an
        // app.
        info.Parse(arguments, profile);
        QCOMPARE(info.makerReserveRequested, makerReserve);
        QCOMPARE(info.fileName, file);
    }

    void accessCodeOnCommandLine_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("answer");
        // The answer column is the scripted reply to the caution box, not the parse result, so the
        // mixed-case flag is recognised and then cancelled.
        QTest::newRow("dash, OK") << "-KESTREL" << k7t::answer::Ok;
        QTest::newRow("slash, lower case, OK") << "/kestrel" << k7t::answer::Ok;
        QTest::newRow("dash, mixed, Cancel") << "-kEsTrEl" << k7t::answer::Cancel;
    }

    void accessCodeOnCommandLine()
    {
        QFETCH(QString, flag);
        QFETCH(int, answer);
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        // One queued answer is enough, because Start is expected to show exactly one box: the
        // maker-reserve caution.
        boxes.answers.push_back(answer);
        QCOMPARE(app.Start({flag}, false), CK7TApp::StartResult::Running);
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(boxes.shown[0])
                    .contains(QStringLiteral("CAUTION ! 'Maker reserve' is activated now.")));
        CColorStatusBar* bar = app.Frame()->ColorStatusBar();
        // Only an Ok turns maker reserve on, in both the model manager and the mode pane. On
        // Cancel the pane goes back to its six-space blank.
        const bool on = answer == k7t::answer::Ok;
        QCOMPARE(app.Document()->GetCloneManager()->GetModelManager()->IsMakerReserve(), on);
        QCOMPARE(bar->PaneText(CColorStatusBar::ModePane),
                 on ? QStringLiteral("****** Maker reserve ******") : QStringLiteral("      "));
        if (on) {
            const auto& pane = bar->PaneColors(CColorStatusBar::ModePane);
            QCOMPARE(pane.normalText, QColor(255, 255, 255));
            QCOMPARE(pane.normalBack, QColor(128, 0, 0));
            QCOMPARE(pane.disabledBack, QColor(0, 0, 0));
            // The pane must be at least as wide as its own text in its own font, so the text is
            // never clipped.
            QVERIFY(bar->PaneWidth(CColorStatusBar::ModePane) >=
                    QFontMetrics(pane.font).horizontalAdvance(QStringLiteral("****** Maker reserve ******")));
        }
    }

    // A screen reader hears the status bar as the eye sees it: the maker-reserve mode and
    // a lock key that is on, never an indicator drawn in its background colour.
    void statusBarReadsAsItShows()
    {
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        boxes.answers.push_back(k7t::answer::Ok);
        QCOMPARE(app.Start({QStringLiteral("-KESTREL")}, false), CK7TApp::StartResult::Running);
        CColorStatusBar* bar = app.Frame()->ColorStatusBar();
        // Caps is on and Num and Scroll are off, so the accessible name includes only CAP. The
        // disabled panes are left out even though their indicators are still drawn.
        bar->SetPaneEnabled(CColorStatusBar::CapsPane, true);
        bar->SetPaneEnabled(CColorStatusBar::NumPane, false);
        bar->SetPaneEnabled(CColorStatusBar::ScrollPane, false);
        QCOMPARE(bar->accessibleName(), QStringLiteral("Ready, CAP, ****** Maker reserve ******"));
        // A status message takes the place of "Ready" in the accessible name. Turning Caps off
        // then removes CAP, and the mode text stays.
        bar->showMessage(QStringLiteral("Reading..."));
        bar->SetPaneEnabled(CColorStatusBar::CapsPane, false);
        QCOMPARE(bar->accessibleName(), QStringLiteral("Reading..., ****** Maker reserve ******"));
    }

    void absolutePathOnCommandLineIsOpened()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("radio.zcf"));
        {
            // The writer saves a default document and closes. ClearSettings then wipes the
            // writer's recent list, so the list checked below comes only from the start-up open.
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
        // A readable file named at start-up opens silently, sets the title and becomes the only
        // recent entry, which also enables the first recent-file command.
        QVERIFY(boxes.shown.empty());
        QCOMPARE(QString::fromStdString(app.Document()->GetPathName()), path);
        QCOMPARE(app.Frame()->windowTitle(), QStringLiteral("radio.zcf[*] - PR-K7T"));
        QCOMPARE(app.Frame()->RecentFiles(), QStringList{path});
        QVERIFY(app.Frame()->Action(cmd::FileMru1)->isEnabled());
    }

    // The tree shows the groups of the data on screen however the data came: a file named
    // at start-up, File > New, a file refused as not clone data.
    void treeFollowsTheDataOnScreen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("all-groups.zcf"));
        {
            CK7TApp writer;
            QCOMPARE(writer.Start({}, false), CK7TApp::StartResult::Running);
            CNode* root = writer.Document()->GetRoot();
            // Setting the three usable-channel flags makes all five groups appear, whereas a fresh
            // document shows only INT and FREE.
            for (const char* usable : {"UsableCH-USA", "UsableCH-CAN", "UsableCH-WX"})
                root->GetPath({"COMMON", "EXPERT", usable})->SetValue(1);
            QVERIFY(writer.Document()->OnSaveDocument(path.toStdString()));
            writer.Frame()->close();
        }
        const QString bad = dir.filePath(QStringLiteral("bad.zcf"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not clone data\n");
        file.close();

        const QStringList all{"INT CH", "USA CH", "CAN CH", "FREE CH", "WX CH"};
        const QStringList factory{"INT CH", "FREE CH"};
        ClearSettings();
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({path}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        QCOMPARE(TreeGroups(frame), all);

        QVERIFY(frame.ExecuteCommand(cmd::FileNew));
        QCOMPARE(TreeGroups(frame), factory);

        QVERIFY(frame.OpenFile(path));
        QCOMPARE(TreeGroups(frame), all);
        // When a file is refused as not clone data, the format box is shown and the tree shows the
        // factory groups again.
        QVERIFY(!frame.OpenFile(bad));
        QCOMPARE(boxes.shown.back(), std::string(k7t::kUnexpectedFileFormat));
        QCOMPARE(TreeGroups(frame), factory);
    }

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
        // Failed means start-up ends after the one format box, so the frame is either never built
        // or never shown.
        QCOMPARE(app.Start({path}, false), CK7TApp::StartResult::Failed);
        QCOMPARE(boxes.shown, std::vector<std::string>{"Unexpected file format."});
        QVERIFY(!app.Frame() || !app.Frame()->isVisible());

        CK7TApp missing;
        ScriptedBoxes missingBoxes;
        missingBoxes.Attach(missing);
        // A missing file also fails start-up, with a single box about the missing file instead of
        // the format message.
        QCOMPARE(missing.Start({dir.filePath(QStringLiteral("gone.zcf"))}, false), CK7TApp::StartResult::Failed);
        QCOMPARE(missingBoxes.shown.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(missingBoxes.shown[0]).contains(QStringLiteral("Cannot find this file.")));
    }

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
            QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : about,
                             QStringLiteral("kesXtrel"));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : about, Qt::Key_Escape);
        });
        QVERIFY(app.Frame()->ExecuteCommand(cmd::AppAbout));
        // The single box and the maker-reserve pane show that the code was still recognised with
        // an X typed in the middle.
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
        // With the mode already on, typing the code again adds no box, so the count stays at one.
        QCOMPARE(boxes.shown.size(), std::size_t(1));
    }

    void bannerGoesAtTheFirstKeyWhichStillArrives()
    {
        CK7TApp app;
        // Passing true shows the banner; its interval reads 5000.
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
        QTest::keyClick(frame.TreePane(), Qt::Key_F6);
        // The QPointer becomes null if the banner is deleted, so the check accepts either a
        // deleted or a hidden banner. The F6 press must still move focus from the tree pane to the
        // list pane.
        QTRY_VERIFY(!splash || !splash->isVisible());
        QVERIFY(frame.ListPane() == QApplication::focusWidget() ||
                frame.ListPane()->isAncestorOf(QApplication::focusWidget()));
    }
};

// QTEST_MAIN creates the application object and runs every slot in declaration order, with init
// before each one.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"

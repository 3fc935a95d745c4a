// A write's read-back (Clone > Verify after Writing and its outcomes), Help > Save
// Protocol Trace… and the backups window's comment and destination columns, through the
// real frame against the simulated transceiver.
#include "DesktopTestSupport.h"

#include <sys/stat.h>

#include "clone/BackupStore.h"
#include "clone/ProtocolTrace.h"

namespace {

// The Clone menu's item of a command.
QAction* CloneMenuItem(CMainFrame& frame, int id)
{
    // Looks the command's action up in the menus, then takes the first top-level menu that holds
    // it; the action is returned only when that menu's title, ampersands removed, is "Clone", and
    // null when it sits elsewhere or nowhere.
    QAction* item = MenuAction(frame, id);
    if (!item)
        return nullptr;
    for (QAction* top : frame.menuBar()->actions())
        if (top->menu() && top->menu()->actions().contains(item))
            return top->text().remove(QLatin1Char('&')) == QStringLiteral("Clone") ? item : nullptr;
    return nullptr;
}

}  // namespace

class VerifyTraceTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test function: the stored settings are cleared and the lock file is
        // removed, so no test starts from what an earlier one left.
        ClearSettings();
        QFile::remove(CK7TApp::LockFilePath());
    }

    void verifyAfterWritingFollowsTheSetting()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        CCloneRsIoManager& commands = *app.Document()->GetCloneManager()->GetCloneRsIoManager();
        QAction* item = CloneMenuItem(frame, cmd::CloneVerifyAfterWrite);
        QVERIFY(item);
        QCOMPARE(item->text().remove(QLatin1Char('&')), QStringLiteral("Verify after Writing"));
        QVERIFY(item->isCheckable());
        // On by default.
        frame.UpdateCommandStates();
        QVERIFY(item->isChecked());
        QVERIFY(commands.GetVerifyAfterWrite());

        // One trigger turns the setting off in three places: the menu item, the clone manager and
        // the stored setting, which then holds 0.
        item->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(!commands.GetVerifyAfterWrite());
        QCOMPARE(IniInt(QStringLiteral("Settings/VerifyAfterWrite")), 0);
        // Not an edit of the data.
        QVERIFY(!app.Document()->IsModified());
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());
    }

    void menuStartsFromAStoredSetting()
    {
        // The stored 0 must reach the menu at start, and a trigger then stores 1.
        SetIni(QStringLiteral("Settings/VerifyAfterWrite"), 0);
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        app.Frame()->UpdateCommandStates();
        QVERIFY(!CloneMenuItem(*app.Frame(), cmd::CloneVerifyAfterWrite)->isChecked());
        CloneMenuItem(*app.Frame(), cmd::CloneVerifyAfterWrite)->trigger();
        QCOMPARE(IniInt(QStringLiteral("Settings/VerifyAfterWrite")), 1);
    }

#ifdef K7T_HAVE_EMULATOR
    void writeOutcomes_data()
    {
        // Each row sets the emulator's faults and whether to cancel, then gives the expected
        // status text, a part of the last message box, and whether a read-back backup is kept.
        QTest::addColumn<int>("changeAfterWrite");
        QTest::addColumn<bool>("ignoresRead");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("boxPart");
        QTest::addColumn<bool>("keepsReadBack");
        const QString verified = QString::fromUtf8(k7t::kVerified);
        // The success row expects the verified text both after the completion status and in the
        // box; only the changed-byte row keeps a second backup.
        QTest::newRow("success") << -1 << false << false << (QStringLiteral(" Cloning completed. ") + verified)
                                 << verified << false;
        QTest::newRow("changed byte") << 0x600 << false << false << QString::fromUtf8(k7t::kVerifyDiffersStatus)
                                      << QStringLiteral("The write did not take") << true;
        QTest::newRow("silent read-back") << -1 << true << false << QString::fromUtf8(k7t::kNotVerifiedStatus)
                                          << QStringLiteral("could not be verified") << false;
        QTest::newRow("cancelled read-back") << -1 << false << true << QString::fromUtf8(k7t::kNotVerifiedStatus)
                                             << QStringLiteral("it was not verified") << false;
    }

    void writeOutcomes()
    {
        QFETCH(int, changeAfterWrite);
        QFETCH(bool, ignoresRead);
        QFETCH(bool, cancel);
        QFETCH(QString, status);
        QFETCH(QString, boxPart);
        QFETCH(bool, keepsReadBack);

        k7t::emu::Options options;
        options.transceiver.faults.changeAfterWrite = changeAfterWrite;
        options.transceiver.faults.ignoresRead = ignoresRead;
        options.baud = cancel ? 38400 : 0;  // slow enough to cancel the read-back half way
        k7t::emu::PtyTransceiver radio(options);
        std::string error;
        QVERIFY2(radio.Start(&error), error.c_str());
        SetIni(QStringLiteral("CommPort/Device2"), QString::fromStdString(radio.DevicePath()));
        // Gives the test its own data home, whose backups directory is counted at the end.
        const PrivateDataHome home;

        CK7TApp app;
        // Attached before Start, the scripted boxes collect the text of every message box shown.
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        frame.Action(cmd::Com1 + 1)->trigger();

        // Cancel in the read-back's progress window, as the person would: Escape.
        QTimer canceller;
        int progressWindows = 0;
        // A QPointer turns null when its dialog is destroyed, so a later window at the same
        // address still counts as a new one.
        QPointer<CCloneProgressDialog> lastProgress;
        connect(&canceller, &QTimer::timeout, this, [&] {
            CCloneProgressDialog* progress = app.Ui().Progress();
            if (progress && progress != lastProgress) {
                lastProgress = progress;
                ++progressWindows;
            }
            const auto requests = radio.Requests();
            // In the cancel row, Escape goes to the progress window on each tick while the
            // emulator's last request is 0xE2 and more than 2000 bytes have crossed the line.
            if (cancel && progress && !requests.empty() && requests.back() == 0xE2 && radio.BytesOnLine() > 2000)
                QTest::keyClick(progress, Qt::Key_Escape);
        });
        // Polled every 5 ms while trigger() runs the write and its read-back, and stopped as soon
        // as the write returns.
        canceller.start(5);
        frame.Action(cmd::CloneWrite)->trigger();
        canceller.stop();

        QCOMPARE(frame.ColorStatusBar()->MessageText(), status);
        QVERIFY(!boxes.shown.empty());
        QVERIFY2(QString::fromStdString(boxes.shown.back()).contains(boxPart), boxes.shown.back().c_str());
        // The read-back has its own progress window after the write's.
        QCOMPARE(progressWindows, 2);
        QVERIFY(frame.isEnabled());
        // Backups are listed by name, and the last one shows what was kept: "_after-write-verify"
        // only in the changed-byte row, giving two files; otherwise the single "_before-write"
        // file.
        const QStringList kept = QDir(home.backups).entryList({QStringLiteral("*.zcf")}, QDir::Files, QDir::Name);
        QCOMPARE(kept.size(), keepsReadBack ? 2 : 1);
        QVERIFY(kept.last().endsWith(keepsReadBack ? QStringLiteral("_after-write-verify.zcf")
                                                   : QStringLiteral("_before-write.zcf")));
        // A write is no edit of the data, whatever its read-back found.
        QVERIFY(!app.Document()->IsModified());
    }

    void saveProtocolTrace()
    {
        k7t::emu::PtyTransceiver radio;
        std::string error;
        QVERIFY2(radio.Start(&error), error.c_str());
        SetIni(QStringLiteral("CommPort/Device2"), QString::fromStdString(radio.DevicePath()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trace.txt"));

        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        QAction* save = MenuAction(frame, cmd::HelpSaveTrace);
        QVERIFY(save);
        QCOMPARE(save->text().remove(QLatin1Char('&')), QString::fromUtf8("Save Protocol Trace\u2026"));
        // Nothing to save before the first clone command.
        frame.UpdateCommandStates();
        QVERIFY(!save->isEnabled());

        frame.Action(cmd::Com1 + 1)->trigger();
        frame.Action(cmd::CloneInformation)->trigger();
        frame.UpdateCommandStates();
        QVERIFY(save->isEnabled());
        QString asked;
        // The file hook answers the file question instead of a dialog: it records the title asked
        // for, answers a save with the temporary path and anything else with an empty string.
        app.Ui().SetFileHook([&](bool isSave, const QString& title) {
            asked = title;
            return isSave ? path : QString();
        });
        save->trigger();
        // The title asked for drops the menu text's trailing ellipsis.
        QCOMPARE(asked, QStringLiteral("Save Protocol Trace"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The trace opens with two header lines, the program version and then the port's device
        // with 9600 8N1, and ends with the command's result line.
        QVERIFY2(text.startsWith(QStringLiteral("# pr-k7t ") + QCoreApplication::applicationVersion() +
                                 QStringLiteral(" protocol trace\n# port ") +
                                 QString::fromStdString(radio.DevicePath()) + QStringLiteral(", 9600 8N1\n")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(" <- information reply  FE FE EF EE E1 23 20 00 01 ")), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral(" -- end: result 0\n")));
        // stat reads the saved file's permission bits: the owner may read and write it, and no one
        // else has any access.
        struct stat st {};
        QCOMPARE(::stat(path.toLocal8Bit().constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0600u);

        // The next command's trace replaces it: a port that cannot be opened.
        SetIni(QStringLiteral("CommPort/Device2"), QStringLiteral("/dev/k7t-no-such-device"));
        // Information against a device that cannot be opened makes a new trace, which the second
        // save writes to the same path.
        frame.Action(cmd::CloneInformation)->trigger();
        save->trigger();
        // The file is closed and reopened so the read starts at the beginning of the rewritten
        // content.
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString failed = QString::fromUtf8(file.readAll());
        QVERIFY2(failed.contains(QStringLiteral("the port cannot be opened; end: result 91")), qPrintable(failed));
        // The earlier reply must be gone, which shows the file was replaced, not appended to.
        QVERIFY(!failed.contains(QStringLiteral("information reply")));
    }
#endif

    void backupsShowTheDataCommentAndTheTransceiversApart()
    {
        const PrivateDataHome home;
        QVERIFY(QDir().mkpath(home.backups));
        // A read: the data's clone comment in the image, the transceiver's own comment on
        // the comment line, as the clone commands keep it; a write of HOLLAND data to a
        // USA transceiver.
        WriteBackup(home.backups, QStringLiteral("2026-12-13T09-41-07_USA_read.zcf"), "BOAT DATA", false);
        QFile read(QDir(home.backups).filePath(QStringLiteral("2026-12-13T09-41-07_USA_read.zcf")));
        QVERIFY(read.open(QIODevice::ReadWrite));
        QByteArray bytes = read.readAll();
        // line2 is the offset just past the first newline; the span up to the next newline, the
        // second line, is replaced by the transceiver comment ending in a carriage return. For
        // example, a 10-byte first line puts line2 at 11.
        const int line2 = bytes.indexOf('\n') + 1;
        bytes.replace(line2, bytes.indexOf('\n', line2) - line2, "#OZ-K7T EMULATOR\r");
        // The file is truncated before the rewrite, so nothing of the old content remains past the
        // new end.
        QVERIFY(read.resize(0));
        QVERIFY(read.write(bytes) == bytes.size());
        read.close();
        WriteBackup(home.backups, QStringLiteral("2026-12-13T10-00-00_HOLLAND-radio-USA_before-write.zcf"), "TO USA",
                    false);

        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        BackupsDialog* window = app.Frame()->ShowBackups();
        QVERIFY(window);
        // The tester checks the backups model's consistency for the rest of the test and reports
        // any breach as a test failure.
        QAbstractItemModelTester tester(window->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModel* model = window->List()->model();
        // Five columns: column 0 is not compared, and columns 1 to 4 are checked against the
        // expected rows.
        QCOMPARE(model->columnCount(), 5);
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Clone comment"));
        QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Transceiver comment"));
        // The later backup, the write, is expected in row 0 and the read in row 1; the write's
        // model cell names both the data's model and the transceiver's.
        const QStringList expected[] = {
            {"Write", "HOLLAND (transceiver: USA)", "TO USA", ""},
            {"Read", "USA", "BOAT DATA", "OZ-K7T EMULATOR"},
        };
        QCOMPARE(model->rowCount(), 2);
        for (int row = 0; row < 2; ++row)
            for (int column = 1; column < 5; ++column)
                QCOMPARE(model->index(row, column).data().toString(), expected[row].at(column - 1));
    }
};

QTEST_MAIN(VerifyTraceTest)
#include "VerifyTraceTest.moc"

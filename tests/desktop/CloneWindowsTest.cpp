// The clone commands' windows: the port settings, the progress window, the backups
// window, the port failure box and a clone read through the menu.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include "app/SignalTones.h"

#include "DesktopTestSupport.h"

#include <QPlainTextEdit>

#include "app/InformationDialog.h"

// Each private slot is a Qt Test case, run in declaration order. init calls ResetDesktopState
// before every case, and each case starts its own CK7TApp.
class CloneWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetDesktopState(); }

    void portSettingsAssignDevices()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        // Two detected ports: one with full USB details and a by-id path, and one with only its
        // device name.
        std::vector<PortSettingsDialog::Port> ports = {
            {"/dev/ttyUSB0", "CP2102 USB to UART", "Silicon Labs", "0001",
             "/dev/serial/by-id/usb-Silicon_Labs_CP2102-if00", 0x10c4, 0xea60},
            {"/dev/ttyS0", "", "", "", "", -1, -1},
        };
        PortSettingsDialog dialog(app.Profile(), ports, app.Frame());
        QCOMPARE(dialog.PortTable()->rowCount(), 2);
        // Vendor and product ids are shown as lowercase hex joined by a colon: 0x10c4 and 0xea60
        // give 10c4:ea60.
        QCOMPARE(dialog.PortTable()->item(0, 4)->text(), QStringLiteral("10c4:ea60"));
        // Before any change, ports 1 and 3 show their defaults.
        QCOMPARE(dialog.DeviceFor(1), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(dialog.DeviceFor(3), QStringLiteral("/dev/ttyS0"));
        // Port 2 gets the by-id name and port 4 an empty entry. After accept, the COM menu texts
        // show the result.
        dialog.SetDeviceFor(2, QStringLiteral("/dev/serial/by-id/usb-Silicon_Labs_CP2102-if00"));
        dialog.SetDeviceFor(4, QString());
        dialog.accept();
        app.Frame()->UpdateCommandStates();
        QCOMPARE(app.Frame()->Action(cmd::Com1 + 1)->text(),
                 QStringLiteral("COM2 (/dev/serial/by-id/usb-Silicon_Labs_CP2102-if00)"));
        // The empty entry falls back to the default, so COM4 still shows /dev/ttyS1.
        QCOMPARE(app.Frame()->Action(cmd::Com4)->text(), QStringLiteral("COM4 (/dev/ttyS1)"));
    }

    void progressWindowDisablesTheFrameAndCancels()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        k7t::QtUiServices& ui = app.Ui();
        // The progress window opens with the given title and disables the main frame until
        // ProgressEnd.
        ui.ProgressBegin("Cloning");
        CCloneProgressDialog* progress = ui.Progress();
        QVERIFY(progress && progress->isVisible());
        QCOMPARE(progress->windowTitle(), QStringLiteral("Cloning"));
        QVERIFY(!app.Frame()->isEnabled());
        ui.ProgressSetPos(30);
        QCOMPARE(progress->Pos(), 30);
        // ProgressTakeCancel reports a pending cancel request and clears it, so a second call
        // returns false.
        QVERIFY(!ui.ProgressTakeCancel());
        // Escape does not close the window; it only leaves a cancel request.
        QTest::keyClick(progress, Qt::Key_Escape);
        QVERIFY(progress->isVisible());
        QVERIFY(ui.ProgressTakeCancel());
        QVERIFY(!ui.ProgressTakeCancel());
        // A close request also only leaves a cancel request. The window stays until ProgressEnd,
        // which re-enables the frame and drops the window.
        progress->close();
        QVERIFY(progress->isVisible());
        QVERIFY(ui.ProgressTakeCancel());
        ui.ProgressEnd();
        QVERIFY(app.Frame()->isEnabled());
        QVERIFY(!ui.Progress());
    }

    void backupsWindowListsOpensAndCompares()
    {
        const PrivateDataHome home;
        const QString& dir = home.backups;
        QVERIFY(QDir().mkpath(dir));
        // Three backups are written: two from the same second, the second with .2 after its
        // seconds, and an older one with an empty comment.
        const QString read = QStringLiteral("2026-12-13T09-41-07_USA_read.zcf");
        WriteBackup(dir, read, "HARBOUR 1", true);
        WriteBackup(dir, QStringLiteral("2026-12-13T09-41-07.2_USA_read-before-write.zcf"), "HARBOUR 2", false);
        WriteBackup(dir, QStringLiteral("2026-12-12T18-00-00_UK_before-write.zcf"), "", false);
        // notes.txt has no backup name and must stay out of the list, which should hold three
        // rows.
        QFile notes(QDir(dir).filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.close();

        CK7TApp app;
        // ScriptedBoxes answers the app's message boxes from answers and records their text in
        // shown.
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
        // Gets hold of the window the action opened.
        BackupsDialog* window = frame.ShowBackups();
        QVERIFY(window && window->isVisible());
        // QAbstractItemModelTester checks both the window's own model and the model the view
        // shows. It reports any violation as a QtTest failure for as long as the testers live.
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
        window->List()->sortByColumn(BackupListModel::CommentColumn, Qt::AscendingOrder);
        QCOMPARE(Cell(*window, 1, 3), QStringLiteral("HARBOUR 1"));
        window->List()->sortByColumn(BackupListModel::TimeColumn, Qt::DescendingOrder);

        // Open with Enter: the save question for the edited document, then the backup's
        // data as an untitled document, the file read and nothing more.
        CNode* wx = doc.GetRoot()->GetPath({"WXCH", "CH2", "ATR"});
        // Flips the value between 0 and 1 so the document is edited whatever its value was. The
        // Return press below must then ask to save.
        wx->SetValue(wx->GetValue() ? 0 : 1);
        frame.UpdateCommandStates();
        // The backup's bytes and modification time are taken now, to prove later that opening and
        // saving left the file untouched.
        const QString readPath = QDir(dir).filePath(read);
        QFile before(readPath);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();
        const QDateTime mtime = QFileInfo(readPath).lastModified();
        QVERIFY(window->SelectPath(readPath));
        QCOMPARE(window->SelectedPath(), readPath);
        // No declines the save, so the edit is dropped and the backup opens in its place.
        boxes.answers = {k7t::answer::No};
        QTest::keyClick(window->List(), Qt::Key_Return);
        QCOMPARE(boxes.shown.back(), std::string("Save changes to Untitled?"));
        // The opened backup has no path, no modification, no recent-files entry and nothing to
        // undo. It behaves as new data, not as the backup file.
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
        // The second prompt answers with copy.zcf and records the title it was asked with; the
        // first is left empty.
        doc.SetFilePrompts({{}, [&](const std::string& title) {
                                askedFor = title;
                                return copy.toStdString();
                            }});
        QVERIFY(frame.ExecuteCommand(cmd::FileSave));
        QCOMPARE(askedFor, std::string("Untitled"));
        // The document had no name, so Save asked for one and now carries copy.zcf.
        QCOMPARE(QString::fromStdString(doc.GetPathName()), copy);
        QFile after(readPath);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
        QCOMPARE(QFileInfo(readPath).lastModified(), mtime);

        // Compare against the newest backup: the clone comment and weather channel 1.
        QVERIFY(
            window->SelectPath(QDir(dir).filePath(QStringLiteral("2026-12-13T09-41-07.2_USA_read-before-write.zcf"))));
        QTest::mouseClick(window->CompareButton(), Qt::LeftButton);
        CompareDialog* compare = frame.findChild<CompareDialog*>();
        QVERIFY(compare && compare->isVisible());
        // The fourth column's header names the backup by its time.
        QCOMPARE(compare->Lines()->headerItem()->text(3), QStringLiteral("Backup of 2026-12-13 09:41:07"));
        QStringList places;
        for (int i = 0; i < compare->Lines()->topLevelItemCount(); ++i)
            places << compare->Lines()->topLevelItem(i)->text(0);
        // Each top-level row's first column names a place that differs. Both places must be among
        // them, and the list is printed on failure.
        QVERIFY2(places.contains(QStringLiteral("WX2")), qPrintable(places.join(',')));
        QVERIFY2(places.contains(QStringLiteral("COMMON.NORMAL.CloneComment")), qPrintable(places.join(',')));
        compare->close();

        // The read-before-write setting is stored at once, and the next write follows it.
        CCloneRsIoManager* commands = doc.GetCloneManager()->GetCloneRsIoManager();
        // Each click writes Settings/BackupBeforeWrite at once, 1 and then 0, and
        // GetBackupBeforeWrite follows it straight away.
        QVERIFY(!window->ReadFirstBox()->isChecked());
        QTest::mouseClick(window->ReadFirstBox(), Qt::LeftButton);
        QCOMPARE(IniInt(QStringLiteral("Settings/BackupBeforeWrite")), 1);
        QVERIFY(commands->GetBackupBeforeWrite());
        QTest::mouseClick(window->ReadFirstBox(), Qt::LeftButton);
        QCOMPARE(IniInt(QStringLiteral("Settings/BackupBeforeWrite")), 0);
        QVERIFY(!commands->GetBackupBeforeWrite());

        // Open Folder hands the folder to the desktop.
        UrlCatcher catcher;
        // A file URL handler catches the folder URL instead of opening a file manager. It is
        // removed before the check, so later cases are unaffected.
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
        const PrivateDataHome home;
        const QString& dir = home.backups;
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        QVERIFY(app.Frame()->ExecuteCommand(cmd::FileBackups));
        BackupsDialog* window = app.Frame()->ShowBackups();
        // With no folder yet, the window shows its state text instead of the list.
        QVERIFY(window->StateText()->isVisible());

        QVERIFY(QDir().mkpath(dir));
        WriteBackup(dir, QStringLiteral("2026-12-13T09-41-07_USA_read.zcf"), "FIRST", false);
        // QTRY_COMPARE keeps processing events while it polls, which gives the window time to see
        // the new file.
        QTRY_COMPARE(window->Model()->rowCount(), 1);
        QVERIFY(window->List()->isVisible());
        QVERIFY(window->OpenButton()->isEnabled());

        WriteBackup(dir, QStringLiteral("2026-12-13T10-00-00_USA_before-write.zcf"), "SECOND", false);
        QTRY_COMPARE(window->Model()->rowCount(), 2);
        QVERIFY(QFile::remove(QDir(dir).filePath(QStringLiteral("2026-12-13T09-41-07_USA_read.zcf"))));
        // Deleting the first backup removes its row, leaving only SECOND.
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
        // Opening the window did not create the folder.
        QVERIFY(!QFileInfo::exists(dir));

        // An empty folder says the same, and can be shown.
        QVERIFY(QDir().mkpath(dir));
        // After the folder exists and Reload runs, Folder is enabled although the text is
        // unchanged.
        window->Reload();
        QVERIFY(window->StateText()->text().startsWith(QStringLiteral("No backups yet.")));
        QVERIFY(window->FolderButton()->isEnabled());

        // A folder that cannot be read says why.
        QVERIFY(QDir(dir).removeRecursively());
        // A plain file now stands where the folder was. Listing fails with the system's
        // not-a-directory error, which the state text quotes.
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
        // Port 2 points at a device that does not exist, set before the app starts.
        SetIni(QStringLiteral("CommPort/Device2"), QStringLiteral("/dev/k7t-no-such-device"));
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        frame.Action(cmd::Com1 + 1)->trigger();
        ModalBoxReader box;
        // Armed before the trigger, because the box is modal and the trigger returns only after it
        // closes.
        box.Arm(this);
        frame.Action(cmd::CloneInformation)->trigger();
        QVERIFY(box.seen);
        // The status bar reports the port failure, and the box gives the general advice string.
        // Its details name the device, the port number and the system error.
        QCOMPARE(frame.ColorStatusBar()->MessageText(), QStringLiteral(" Err: Cannot access RS-232C port."));
        QCOMPARE(box.text, QString::fromStdString(k7t::LoadString(k7t::IDS_CHECK_PORT_CABLE_POWER)));
        QVERIFY2(
            box.details.startsWith(QStringLiteral("device /dev/k7t-no-such-device (COM2): No such file or directory")),
            qPrintable(box.details));
    }

#ifdef K7T_HAVE_EMULATOR
    // Writing data nobody edited changes nothing to save: Exit asks no question after it.
    void writeLeavesAnUneditedDocumentUnmodified()
    {
        k7t::emu::PtyTransceiver radio;
        std::string error;
        QVERIFY2(radio.Start(&error), error.c_str());
        // Set before the app starts, so the profile it reads already holds the emulator's device
        // for COM2.
        SetIni(QStringLiteral("CommPort/Device2"), QString::fromStdString(radio.DevicePath()));
        // The write alone; its read-back has tests of its own.
        SetIni(QStringLiteral("Settings/VerifyAfterWrite"), QStringLiteral("0"));
        const PrivateDataHome home;

        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        frame.Action(cmd::Com1 + 1)->trigger();
        // A write of unedited data leaves no modified flag, no [*] in the title and nothing to
        // undo.
        QVERIFY(!app.Document()->IsModified());
        frame.Action(cmd::CloneWrite)->trigger();
        QCOMPARE(frame.ColorStatusBar()->MessageText(), QStringLiteral(" Cloning completed."));
        QVERIFY(!app.Document()->IsModified());
        QVERIFY(!frame.isWindowModified());
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());

        // An edit before the write stays an edit to save.
        CNode* comment = app.Document()->GetRoot()->GetPath({"CHCOMMENT", "CH0"});
        QVERIFY(comment);
        // RunUndoable makes the comment change an undoable edit, which marks the document
        // modified.
        frame.RunUndoable(QStringLiteral("Comment"), [&] { comment->SetText("HARBOUR"); });
        QVERIFY(app.Document()->IsModified());
        frame.Action(cmd::CloneWrite)->trigger();
        // The write keeps that edit marked for saving.
        QVERIFY(app.Document()->IsModified());
        QVERIFY(frame.isWindowModified());
    }

    // Clone > Information opens the real window, with no stand-in answering for it: the
    // transceiver's destination, its comment and a line for each detection flag.
    void informationWindowShowsTheTransceiver()
    {
        k7t::emu::Options options;
        // Destination 3 appears as HOLLAND in the window, as checked below.
        options.transceiver.destination = 3;
        options.transceiver.comment = "WET ONE";
        options.transceiver.flags = 0x02;
        k7t::emu::PtyTransceiver radio(options);
        std::string error;
        QVERIFY2(radio.Start(&error), error.c_str());
        SetIni(QStringLiteral("CommPort/Device2"), QString::fromStdString(radio.DevicePath()));

        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        frame.Action(cmd::Com1 + 1)->trigger();
        QString title, model, comment;
        // The window is modal, so trigger blocks. A 20 ms timer finds the active modal widget,
        // skipping message boxes. It copies the title, the first line edit and the first plain
        // text edit, then accepts the dialog so trigger returns.
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&] {
            QWidget* window = QApplication::activeModalWidget();
            if (!window || qobject_cast<QMessageBox*>(window))
                return;
            poll->stop();
            title = window->windowTitle();
            if (auto* field = window->findChild<QLineEdit*>())
                model = field->text();
            if (auto* field = window->findChild<QPlainTextEdit*>())
                comment = field->toPlainText();
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->accept();
        });
        poll->start(20);
        frame.Action(cmd::CloneInformation)->trigger();
        // By now the timer has stopped itself, and it is deleted once trigger returns.
        delete poll;
        QCOMPARE(title, QStringLiteral("Information"));
        QCOMPARE(model, QStringLiteral("HOLLAND"));
        QVERIFY2(comment.startsWith(QStringLiteral("WET ONE")), qPrintable(comment));
        QVERIFY2(comment.contains(QStringLiteral("It has been WET")), qPrintable(comment));
        // No other detection line may appear, such as the over volt one.
        QVERIFY2(!comment.contains(QStringLiteral("over volt")), qPrintable(comment));
    }

    // Clone > Write to a radio of another destination asks before anything is read,
    // kept or sent; No ends it as Cancel does.
    void writeToARadioOfAnotherDestinationAsksFirst()
    {
        k7t::emu::TransceiverConfig uk;
        uk.destination = 1;
        k7t::emu::Options options;
        options.transceiver = uk;
        k7t::emu::PtyTransceiver radio(options);
        std::string error;
        QVERIFY2(radio.Start(&error), error.c_str());
        SetIni(QStringLiteral("CommPort/Device2"), QString::fromStdString(radio.DevicePath()));
        const PrivateDataHome home;

        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        frame.Action(cmd::Com1 + 1)->trigger();
        const auto before = radio.GetMemory();
        QSignalSpy tones(&app.Ui().Tones(), &k7t::SignalTones::ToneStarted);
        // The first box gets Ok and the second, the destination question, gets No.
        boxes.answers = {k7t::answer::Ok, k7t::answer::No};
        frame.Action(cmd::CloneWrite)->trigger();
        // Exactly two boxes. No 0xE3 request reached the radio and its memory is unchanged. No
        // backup was kept, no tone played, and the document is still unmodified.
        QCOMPARE(boxes.shown.size(), std::size_t{2});
        QVERIFY2(boxes.shown[1].find("reports the destination UK, the file is USA data") != std::string::npos,
                 boxes.shown[1].c_str());
        QCOMPARE(frame.ColorStatusBar()->MessageText(), QStringLiteral(" Terminated cloning.  "));
        const auto requests = radio.Requests();
        QVERIFY(std::find(requests.begin(), requests.end(), 0xE3) == requests.end());
        QVERIFY(radio.GetMemory() == before);
        QCOMPARE(QDir(home.backups).entryList(QDir::Files).size(), 0);
        QCOMPARE(tones.count(), 0);
        QVERIFY(!app.Document()->IsModified());
    }

    void cloneReadThroughTheMenu()
    {
        k7t::emu::PtyTransceiver radio;
        std::string error;
        QVERIFY2(radio.Start(&error), error.c_str());
        SetIni(QStringLiteral("CommPort/Device2"), QString::fromStdString(radio.DevicePath()));
        const PrivateDataHome home;

        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        // Opened before the read and empty at first; it must list the read's backup afterwards
        // without being reopened.
        BackupsDialog* backups = frame.ShowBackups();
        QCOMPARE(backups->Model()->rowCount(), 0);
        frame.Action(cmd::Com1 + 1)->trigger();
        QVERIFY(frame.Action(cmd::Com1 + 1)->text().contains(QString::fromStdString(radio.DevicePath())));

        // Watch the progress window while the exchange runs on this thread.
        int highest = -1;
        bool frameDisabled = false;
        QTimer watch;
        // The exchange runs on this thread, so this timer fires only while the clone code
        // processes events. Each tick keeps the highest bar position and whether the frame was
        // disabled while the window was visible.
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
        // The read replaced the document's data, which marks it modified.
        QVERIFY(app.Document()->IsModified());
        QVERIFY(frame.isWindowModified());
        // The only question is the read's confirmation (the data was not edited).
        for (const std::string& box : boxes.shown)
            QVERIFY2(box.find("Err") == std::string::npos, box.c_str());
        // The open backups window lists the backup the read kept.
        QCOMPARE(backups->Model()->rowCount(), 1);
        // The only row's event column names the event that kept it.
        QCOMPARE(backups->List()->model()->index(0, BackupListModel::EventColumn).data().toString(),
                 QStringLiteral("Read"));
    }

    // A crafted radio's comment stays on its line, its control bytes shown, not obeyed.
    void informationShowsTheCommentOnOneLine()
    {
        k7t::emu::TransceiverConfig config;
        // The explicit length of 16 keeps every byte: X, a newline, Model: FRANCE and an ESC byte.
        config.comment = std::string("X\nModel: FRANCE\x1b", 16);
        config.flags = 0x02;
        k7t::emu::Options options;
        options.transceiver = config;
        k7t::emu::PtyTransceiver radio(options);
        std::string error;
        QVERIFY2(radio.Start(&error), error.c_str());
        SetIni(QStringLiteral("CommPort/Device2"), QString::fromStdString(radio.DevicePath()));
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        frame.Action(cmd::Com1 + 1)->trigger();
        QStringList lines;
        auto* poll = new QTimer(this);
        // The timer is captured so it can stop and remove itself once an InformationDialog is the
        // active modal window. deleteLater waits for the event loop, since the timer is still
        // inside its own timeout.
        connect(poll, &QTimer::timeout, this, [&lines, poll] {
            auto* dialog = qobject_cast<InformationDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            lines = dialog->findChild<QPlainTextEdit*>()->toPlainText().split(QLatin1Char('\n'));
            poll->stop();
            poll->deleteLater();
            dialog->accept();
        });
        poll->start(20);
        frame.Action(cmd::CloneInformation)->trigger();
        QVERIFY(!lines.isEmpty());
        // The newline and ESC come back as the texts \x0a and \x1b. The comment stays on one line,
        // and the Model text inside it never forms a line of its own.
        QCOMPARE(lines.constFirst(), QStringLiteral("X\\x0aModel: FRANCE\\x1b"));
        // The third line must be the WET line.
        QVERIFY2(lines.size() >= 3 && lines.at(2).contains(QStringLiteral("It has been WET")),
                 qPrintable(lines.join('|')));
    }
#endif
};

// QTEST_MAIN creates the application and runs every private slot. The moc include supplies the
// meta-object code that the Q_OBJECT class in this file needs.
QTEST_MAIN(CloneWindowsTest)
#include "CloneWindowsTest.moc"

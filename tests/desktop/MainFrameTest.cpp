// The main frame: every command in its menu and routed, the panes and their keys, the
// model question, undo and redo, a dropped file, recent files and the help page.
#include <QSignalSpy>

#include "DesktopTestSupport.h"
#include "app/CommandRouter.h"

// Qt Test runs each private slot as its own test and calls init() before every one; each test
// builds its own CK7TApp, so no frame or document is shared between tests.
class MainFrameTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test slot, so every test starts from whatever
    // ResetDesktopState sets up, including any settings written earlier with SetIni.
    void init() { ResetDesktopState(); }

    void everyCommandInItsMenuAndRouted()
    {
        CK7TApp app;
        // Every test requires Start with no arguments to report Running before it dereferences
        // Frame(); anything else fails the test at this line.
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        for (const k7t::CommandInfo& info : k7t::AllCommands()) {
            // A command is expected in a menu when it has menu text, is not owned by the list, and
            // is not one of the later recent-file slots; the range is exclusive of FileMru1, so
            // the first recent-file entry is still expected in a menu.
            const bool inMenu = !info.menuText.empty() && info.owner != k7t::CommandOwner::List &&
                                !(info.id > cmd::FileMru1 && info.id <= cmd::FileMru4);
            // EditMemory is checked for a menu entry whatever its CommandInfo says.
            if (inMenu || info.id == cmd::EditMemory)
                QVERIFY2(MenuAction(frame, info.id), qPrintable(QString::number(info.id)));
            // Every command, whether in a menu or not, must have an action on the frame, so
            // ExecuteCommand and shortcuts can reach it.
            QVERIFY2(frame.Action(info.id), qPrintable(QString::number(info.id)));
        }
        // Menu texts and order as the menus have always had them.
        QStringList menus;
        for (QAction* top : frame.menuBar()->actions())
            menus << top->text();
        // The top-level menus are compared in order, with the ampersands that mark their mnemonic
        // letters.
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "&View", "COM &Port", "&Clone", "&Model", "&Help"}));
        // The text after the tab is the shortcut shown beside the menu entry.
        QCOMPARE(MenuAction(frame, cmd::EditMemory)->text(), QStringLiteral("&Edit Memory...\tEnter"));
        QCOMPARE(frame.Action(cmd::FileNew)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(frame.Action(cmd::CloneRead)->statusTip(), QStringLiteral("Read From Transceiver"));
        QCOMPARE(frame.Action(cmd::CloneRead)->toolTip(), QStringLiteral("Clone read"));

        // Each entry pairs a command with the handler name RouteOf reports; an empty name means
        // nothing handles it, as for EditCut, which is also expected to be disabled.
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
            {cmd::EditCopy, "list"},
            {cmd::EditCut, ""},
        };
        // These routes are taken with no list registered, yet EditCopy already reports "list".
        for (const Route& r : routes)
            QCOMPARE(frame.RouteOf(r.id), QString::fromLatin1(r.link));
        // A fresh document has no history yet, so Undo starts disabled.
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());
        QVERIFY(!frame.Action(cmd::EditCut)->isEnabled());

        // A visible list is asked first, even for a command the document handles.
        ClaimingList list;
        // With ClaimingList registered, the list is asked before the document: it takes
        // CloneInformation and EditMemory, but CloneRead still goes to the document, so the choice
        // is made per command.
        frame.RegisterVisibleList(&list);
        QCOMPARE(frame.RouteOf(cmd::CloneInformation), QStringLiteral("list"));
        QCOMPARE(frame.RouteOf(cmd::EditMemory), QStringLiteral("list"));
        QCOMPARE(frame.RouteOf(cmd::CloneRead), QStringLiteral("document"));
        frame.Action(cmd::CloneInformation)->trigger();
        frame.Action(cmd::EditMemory)->trigger();
        // Triggering the actions runs them on the list, in the order they were triggered.
        QCOMPARE(list.ran, (std::vector<int>{cmd::CloneInformation, cmd::EditMemory}));
        // Registering nullptr takes the list off the frame, so the checks below go through the
        // frame's usual routes.
        frame.RegisterVisibleList(nullptr);

        // The frame's own toggles.
        QVERIFY(frame.Action(cmd::ViewToolbar)->isChecked());
        // The toolbar starts shown with its action checked; one trigger hides it and clears the
        // check, and the status bar toggle behaves the same way.
        frame.Action(cmd::ViewToolbar)->trigger();
        QVERIFY(frame.ToolBar()->isHidden());
        QVERIFY(!frame.Action(cmd::ViewToolbar)->isChecked());
        frame.Action(cmd::ViewStatusBar)->trigger();
        QVERIFY(frame.ColorStatusBar()->isHidden());
        QVERIFY(!frame.Action(cmd::ViewStatusBar)->isChecked());

        // COM ports are checked as the document says.
        frame.Action(cmd::Com1 + 2)->trigger();
        // Com1 + 2 is the third port; choosing it clears the check on Com1, so only one port shows
        // as checked.
        QVERIFY(frame.Action(cmd::Com1 + 2)->isChecked());
        QVERIFY(!frame.Action(cmd::Com1)->isChecked());

        // The toolbar in its order.
        QList<int> toolbar;
        // Separators are recorded as 0, so the expected list below marks the four groups: file,
        // common setting, ports, clone.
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
        // The frame must be the active window, otherwise setFocus in an offscreen test has no
        // effect; QTRY_VERIFY then waits for focus to arrive through the event loop.
        QApplication::setActiveWindow(&frame);
        frame.TreePane()->setFocus();
        // Focus may land on a child inside a pane, so a pane counts as focused when it is an
        // ancestor of the focus widget.
        QTRY_VERIFY(frame.TreePane()->hasFocus() || frame.TreePane()->isAncestorOf(QApplication::focusWidget()));
        // NextPane moves focus from the tree to the list pane, and PrevPane brings it back.
        QVERIFY(frame.ExecuteCommand(cmd::NextPane));
        QVERIFY(frame.ListPane() == QApplication::focusWidget() ||
                frame.ListPane()->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(frame.ExecuteCommand(cmd::PrevPane));
        QVERIFY(frame.TreePane() == QApplication::focusWidget() ||
                frame.TreePane()->isAncestorOf(QApplication::focusWidget()));
    }

    // F6 puts the keys on the list shown, on its current row; Shift+F6 on the tree; from
    // any state, and after another list was chosen in the tree.
    void paneKeysReachTheVisibleList()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        QApplication::setActiveWindow(&frame);
        CK7TListFrame* lists = frame.Lists();
        auto* tree = qobject_cast<CK7TTreeView*>(frame.TreePane());
        QVERIFY(tree);

        // From the starting state, NextPane must give focus to the active list itself, not just to
        // a widget containing it.
        QVERIFY(frame.ExecuteCommand(cmd::NextPane));
        CListViewExs* shown = lists->List(lists->ActiveIndex());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(shown));
        // Down must move the selection by exactly one row, for example from row 0 to row 1; this
        // proves the keys reach the list and assumes the current row is not the last.
        const int row = shown->SelectedRow();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(shown->SelectedRow(), row + 1);

        QVERIFY(frame.ExecuteCommand(cmd::PrevPane));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tree));
        // Another list chosen in the tree: F6 goes to that one.
        QTreeWidgetItem* free = nullptr;
        // Finds the FREE CH item among the root's direct children by its trimmed first-column
        // text; if it is missing, free stays null and the next check fails.
        for (int i = 0; i < tree->Root()->childCount(); ++i) {
            if (tree->Root()->child(i)->text(0).trimmed() == QLatin1String("FREE CH"))
                free = tree->Root()->child(i);
        }
        QVERIFY(free);
        // Selecting the item in the tree is enough to make kFreeList the active list.
        tree->setCurrentItem(free);
        QCOMPARE(lists->ActiveIndex(), static_cast<int>(k7t::kFreeList));
        QVERIFY(frame.ExecuteCommand(cmd::NextPane));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(lists->List(k7t::kFreeList)));
        // The list must have a valid current index after getting focus, so the arrow keys have a
        // row to move from.
        QVERIFY(lists->List(k7t::kFreeList)->currentIndex().isValid());
        // F6 again cycles back to the tree; Shift+F6 from the tree reaches the list.
        QVERIFY(frame.ExecuteCommand(cmd::NextPane));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tree));
        QVERIFY(frame.ExecuteCommand(cmd::PrevPane));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(lists->List(k7t::kFreeList)));
    }

    // The last exchange's words go when another file (or a new document) is on screen.
    void cloneStatusGoesWithAnotherFile()
    {
        // The temporary directory and the saved file are deleted when dir goes out of scope at the
        // end of the test.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("boat.zcf"));
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        // Saving the untouched document gives OpenFile a real file to load.
        QVERIFY(app.Document()->OnSaveDocument(path.toStdString()));
        // The value 0 stands for opening the saved file, and any other value is run as a command;
        // in both cases the error text is set first and must be replaced by "Ready".
        for (int id : {0, cmd::FileNew}) {
            app.Ui().SetStatusText(" Err: Cannot read cloning data.");
            QCOMPARE(frame.ColorStatusBar()->MessageText(), QStringLiteral(" Err: Cannot read cloning data."));
            if (id == 0)
                QVERIFY(frame.OpenFile(path));
            else
                QVERIFY(frame.ExecuteCommand(id));
            QCOMPARE(frame.ColorStatusBar()->MessageText(), QStringLiteral("Ready"));
        }
    }

    void changeModelQuestion()
    {
        CK7TApp app;
        // The boxes are attached before Start, so every message box is answered from answers and
        // its text is recorded in shown.
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        // Answering No leaves USA checked and the window unmodified, as if the model had never
        // been chosen.
        boxes.answers = {k7t::answer::No};
        frame.Action(cmd::ModelHolland)->trigger();
        // The message text is matched exactly, spaces and line breaks included.
        QCOMPARE(boxes.shown.back(), std::string("Change model \n\nAll data will be lost.\n\n      OK? \n"));
        QVERIFY(frame.Action(cmd::ModelUsa)->isChecked());
        QVERIFY(!frame.Action(cmd::ModelHolland)->isChecked());
        QVERIFY(!frame.isWindowModified());

        // Answering Yes switches the model and marks the window modified.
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

    // The actions are read once per command, even when its edit tells every follower.
    void aCommandRefreshesTheActionsOnce()
    {
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        // The router is found among the frame's children; its statesUpdated signal is counted for
        // each command.
        auto* router = frame.findChild<k7t::CommandRouter*>();
        QVERIFY(router);
        // TaggingList over the document root gives ChScanTag a list to act on.
        TaggingList list(app.Document()->GetRoot());
        frame.RegisterVisibleList(&list);
        // The four ids cover a list edit, a frame toggle, an undo and a port choice; a new spy for
        // each one starts its count at 0, and each command must emit the signal exactly once.
        for (int id : {cmd::ChScanTag, cmd::ViewToolbar, cmd::EditUndo, cmd::Com1 + 2}) {
            QSignalSpy refreshed(router, &k7t::CommandRouter::statesUpdated);
            QVERIFY2(frame.ExecuteCommand(id), qPrintable(QString::number(id)));
            QCOMPARE(refreshed.count(), 1);
        }
        QVERIFY(frame.Action(cmd::Com1 + 2)->isChecked());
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
        // EncodedImage snapshots the document's bytes, so each later state can be compared with
        // factory, tagged and holland.
        const auto factory = EncodedImage(doc);

        TaggingList list(doc.GetRoot());
        frame.RegisterVisibleList(&list);
        frame.Action(cmd::ChScanTag)->trigger();
        const auto tagged = EncodedImage(doc);
        QVERIFY(tagged != factory);
        QVERIFY(frame.isWindowModified());
        // The Undo text names the last command, including the channel it acted on.
        QCOMPARE(frame.Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Scan TAG, USA 12"));

        frame.Action(cmd::ModelHolland)->trigger();  // answered Yes
        const auto holland = EncodedImage(doc);
        QCOMPARE(frame.Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Model HOLLAND"));

        // Back step by step: the bytes as they were, and unmodified at the start.
        QVERIFY(frame.ExecuteCommand(cmd::EditUndo));
        QVERIFY(EncodedImage(doc) == tagged);
        // Undoing the model change restores USA as the checked model, but the window stays
        // modified because the tag is still applied.
        QVERIFY(frame.Action(cmd::ModelUsa)->isChecked());
        QVERIFY(frame.isWindowModified());
        QVERIFY(frame.ExecuteCommand(cmd::EditUndo));
        QVERIFY(EncodedImage(doc) == factory);
        // Undoing back to the first state clears the modified flag on both the document and the
        // window, and disables Undo.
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
        // After the save, setClean makes this point clean: one undo makes the document modified
        // again, and the redo that returns here clears the flag.
        frame.UndoStack()->setClean();
        QVERIFY(frame.ExecuteCommand(cmd::EditUndo));
        QVERIFY(doc.IsModified());
        QVERIFY(frame.ExecuteCommand(cmd::EditRedo));
        QVERIFY(!doc.IsModified());

        // New starts a history of its own.
        boxes.answers = {k7t::answer::No};
        // Answering No discards the changes; the new document starts with an empty history, so
        // Undo is disabled.
        frame.Action(cmd::FileNew)->trigger();
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());
        // Registering nullptr takes the stack-allocated list off the frame before the test
        // returns.
        frame.RegisterVisibleList(nullptr);
    }

    void droppedFileIsOpened()
    {
        QTemporaryDir dir;
        // The upper-case extension is still accepted by the drag-enter check below.
        const QString path = dir.filePath(QStringLiteral("dropped.ZCF"));
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        QVERIFY(app.Document()->OnSaveDocument(path.toStdString()));
        QVERIFY(app.Frame()->ExecuteCommand(cmd::FileNew));
        // Choosing a model after New marks the document modified, so the drop must ask about
        // saving first.
        app.Frame()->Action(cmd::ModelUk)->trigger();  // modified: the drop asks first

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        // Drag-enter must accept a single local .ZCF file.
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(app.Frame(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // No is queued before the drop, so the save prompt discards Untitled and the dropped file
        // is opened.
        boxes.answers = {k7t::answer::No};
        QApplication::sendEvent(app.Frame(), &drop);
        // QTRY_COMPARE polls, so the check also passes if the open happens after the drop event
        // returns.
        QTRY_COMPARE(QString::fromStdString(app.Document()->GetPathName()), path);
        QCOMPARE(boxes.shown.back(), std::string("Save changes to Untitled?"));
        QVERIFY(!app.Frame()->isWindowModified());

        QMimeData other;
        other.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("notes.txt")))});
        QDragEnterEvent refused(QPoint(50, 50), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
        // The event is set to refused beforehand, so the check proves the frame did not accept a
        // .txt file, not merely that the event started out accepted.
        refused.setAccepted(false);
        QApplication::sendEvent(app.Frame(), &refused);
        QVERIFY(!refused.isAccepted());
    }

    void recentFileThatIsGoneIsRemoved()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath(QStringLiteral("kept.zcf"));
        const QString gone = dir.filePath(QStringLiteral("gone.zcf"));
        // File1 names a path that is never created; File2 names a path saved below.
        SetIni(QStringLiteral("Recent File List/File1"), gone);
        SetIni(QStringLiteral("Recent File List/File2"), kept);
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        QVERIFY(app.Document()->OnSaveDocument(kept.toStdString()));
        CMainFrame& frame = *app.Frame();
        // The recent files keep the order of the settings entries.
        QCOMPARE(frame.RecentFiles(), (QStringList{gone, kept}));
        // Opening the missing file shows one message and drops it from the list, leaving kept as
        // the only entry and hiding the second recent-file action.
        frame.Action(cmd::FileMru1)->trigger();
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QCOMPARE(frame.RecentFiles(), QStringList{kept});
        QVERIFY(!frame.Action(cmd::FileMru1 + 1)->isVisible());
        // After the removal, the first recent-file action refers to kept and opens it.
        frame.Action(cmd::FileMru1)->trigger();
        QCOMPARE(QString::fromStdString(app.Document()->GetPathName()), kept);
    }

    // Digits typed in a list go to the channel of that number, by the list's labels, from
    // the keyboard row or the keypad; letters stay the list's commands; F1 opens the guide
    // from anywhere in the window, a list included.
    void keysInTheLists()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        QApplication::setActiveWindow(&frame);
        CK7TListFrame* lists = frame.Lists();
        QVERIFY(frame.ExecuteCommand(cmd::NextPane));
        CListViewExs* list = lists->List(lists->ActiveIndex());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        // Reads the trimmed first-column label of the selected row.
        const auto label = [&] { return list->CellText(list->SelectedRow(), 0).trimmed(); };
        // Waiting longer than the keyboard input interval makes the next digit start a new number
        // instead of extending the last one.
        const int pause = QApplication::keyboardInputInterval() + 100;

        // Typed within the interval, "16" selects the row labelled 16; adding A selects 16A.
        QTest::keyClicks(list, QStringLiteral("16"));
        QCOMPARE(label(), QStringLiteral("16"));
        QTest::keyClick(list, Qt::Key_A);
        QCOMPARE(label(), QStringLiteral("16A"));
        // A new number after a pause; the keypad's digits too.
        QTest::qWait(pause);
        // After a pause, keypad 7 selects 07; then 2 extends the number to 72.
        QTest::keyClick(list, Qt::Key_7, Qt::KeypadModifier);
        QCOMPARE(label(), QStringLiteral("07"));
        QTest::keyClick(list, Qt::Key_2, Qt::KeypadModifier);
        QCOMPARE(label(), QStringLiteral("72"));
        // A digit that makes no channel starts a number of its own.
        QTest::keyClick(list, Qt::Key_9);
        QCOMPARE(label(), QStringLiteral("09"));
        // A letter command stays one (P: the priority channel), and moves nowhere.
        QTest::qWait(pause);
        const int row = list->SelectedRow();
        // P is a list command, so the selected row stays where it was.
        QTest::keyClick(list, Qt::Key_P);
        QCOMPARE(list->SelectedRow(), row);

        // The weather list by its numbers.
        lists->ShowList(k7t::kWxList);
        CListViewExs* weather = lists->List(k7t::kWxList);
        weather->setFocus();
        QTest::qWait(pause);
        QTest::keyClick(weather, Qt::Key_3);
        QCOMPARE(weather->CellText(weather->SelectedRow(), 0).trimmed(), QStringLiteral("3"));
        // Typing 0 right after 3 leaves the selection on the row labelled 3.
        QTest::keyClicks(weather, QStringLiteral("0"));
        QCOMPARE(weather->CellText(weather->SelectedRow(), 0).trimmed(), QStringLiteral("3"));

        // F1, with the keys in a list.
        QVERIFY(!frame.Help() || !frame.Help()->isVisible());
        // F1 is sent to the weather list while it has focus; the help window must still open, and
        // QTRY waits for it to appear.
        QTest::keyClick(weather, Qt::Key_F1);
        QTRY_VERIFY(frame.Help() && frame.Help()->isVisible());
        QCOMPARE(frame.Action(cmd::HelpContents)->shortcut(), QKeySequence(Qt::Key_F1));
    }

    void helpContentsOpensTheGuide()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        // The guide's plain text must contain both phrases; on failure, the first 200 characters
        // are printed with the error.
        QVERIFY(app.Frame()->ExecuteCommand(cmd::HelpContents));
        HelpWindow* help = app.Frame()->Help();
        QVERIFY(help && help->isVisible());
        const QString text = help->Browser()->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Reading the radio")), qPrintable(text.left(200)));
        QVERIFY(text.contains(QStringLiteral("dialout")));
    }
};

QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"

// Edit > Copy and Edit > Paste through the frame's keys, and edits of several rows: each
// paste and each edit of several rows is one step of Edit > Undo.
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>

#include "DesktopTestSupport.h"

namespace {

// List `list` shown through the tree, as a person picks it, with `count` rows from
// `first` selected by the keys.
CListViewExs* ShowAndSelect(CMainFrame& frame, int list, int first, int count)
{
    frame.RebuildTree(list);
    CListViewExs* view = frame.Lists()->List(list);
    view->setFocus();
    view->SelectRow(first);
    for (int i = 1; i < count; ++i)
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    return view;
}

void SetComment(CK7TDoc& doc, int row, const std::string& text)
{
    doc.GetRoot()->GetPath({"CHCOMMENT", k7t::ChannelName(row)})->SetText(text + std::string(10 - text.size(), ' '));
}

// Rows in use with their flags as given, whatever the factory data holds there.
void SetRows(CK7TDoc& doc, const char* group, std::initializer_list<int> rows)
{
    for (int row : rows)
        for (const auto& [name, value] : {std::pair{"INH", 0}, {"SMP", 1}, {"TXNG", 0}, {"PIC", 0}})
            doc.GetRoot()->GetPath({"CH", group, k7t::ChannelName(row), name})->SetValue(value);
}

}  // namespace

class CopyPasteTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetDesktopState(); }

    void copyAndPasteInTheEditMenu()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        QAction* copy = MenuAction(frame, cmd::EditCopy);
        QAction* paste = MenuAction(frame, cmd::EditPaste);
        QVERIFY(copy && paste);
        QCOMPARE(copy->text(), QStringLiteral("&Copy"));
        QCOMPARE(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        QCOMPARE(paste->text(), QStringLiteral("&Paste..."));
        QCOMPARE(paste->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
        QCOMPARE(frame.RouteOf(cmd::EditCopy), QStringLiteral("list"));
        QCOMPARE(frame.RouteOf(cmd::EditPaste), QStringLiteral("list"));
        // Cut keeps its key and stays without a handler.
        QVERIFY(!MenuAction(frame, cmd::EditCut));
        QCOMPARE(frame.RouteOf(cmd::EditCut), QString());
        QVERIFY(!frame.Action(cmd::EditCut)->isEnabled());
    }

    // Ctrl+C and Ctrl+V reach the frame's commands before the list (never the call
    // channel's C); copied rows go onto other rows; each paste, toggle and dialog of
    // several rows is one undo step, undone to the bytes before it.
    void pasteAndEditsOfSeveralRowsAreOneStepEach()
    {
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        CK7TDoc& doc = *app.Document();
        frame.show();
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        SetComment(doc, 40, "PIER 7");
        SetComment(doc, 41, "PIER 7A");
        SetRows(doc, "INT", {40, 41});
        SetRows(doc, "INT", {60, 61, 62, 100, 101});
        frame.UpdateAllViews();
        const auto start = EncodedImage(doc);
        QUndoStack* steps = frame.UndoStack();
        const int callChannel = doc.GetRoot()->GetPath({"CH", "INT", "CALLCH"})->GetValue();

        CListViewExs* source = ShowAndSelect(frame, k7t::kIntList, 40, 2);
        QTest::keyClick(source, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(doc.GetRoot()->GetPath({"CH", "INT", "CALLCH"})->GetValue(), callChannel);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("CH\tCH ATR\tTAG\t")));
        QCOMPARE(steps->count(), 0);

        // One row selected: it and the row after it.
        CListViewExs* target = ShowAndSelect(frame, k7t::kIntList, 100, 1);
        ReportVisit report;
        report.Expect(true);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(report.seen);
        QVERIFY(report.applyEnabled);
        QCOMPARE(target->CellText(100, 6).trimmed(), QStringLiteral("PIER 7"));
        QCOMPARE(target->CellText(101, 6).trimmed(), QStringLiteral("PIER 7A"));
        QCOMPARE(steps->count(), 1);
        QCOMPARE(frame.Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Paste, INT 50"));
        QVERIFY(frame.ExecuteCommand(cmd::EditUndo));
        QVERIFY(EncodedImage(doc) == start);

        // A toggle of three rows.
        target = ShowAndSelect(frame, k7t::kIntList, 60, 3);
        const int step = steps->index();
        QTest::keyClick(target, Qt::Key_X);
        QCOMPARE(steps->index(), step + 1);
        QCOMPARE(frame.Action(cmd::EditUndo)->text(), QStringLiteral("&Undo TX Inhibit, INT 30 to 31, 3 rows"));
        QCOMPARE(frame.ColorStatusBar()->MessageText().trimmed(), QStringLiteral("Rows changed: 3."));
        QVERIFY(frame.ExecuteCommand(cmd::EditUndo));
        QVERIFY(EncodedImage(doc) == start);

        // The dialog of three rows.
        QTimer::singleShot(0, qApp, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QCheckBox*>(QStringLiteral("poc"))->click();
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(steps->index(), step + 1);
        QCOMPARE(frame.Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Edit Memory, INT 30 to 31, 3 rows"));
        QCOMPARE(target->SelectedRows(), (std::vector<int>{60, 61, 62}));
        QVERIFY(EncodedImage(doc) != start);
        QVERIFY(frame.ExecuteCommand(cmd::EditUndo));
        QVERIFY(EncodedImage(doc) == start);
    }

    // Another number of rows, another list's rows and a refused cell change nothing and
    // make no step; with Copy disabled Ctrl+C leaves the clipboard as it was.
    void refusedPastesChangeNothing()
    {
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        CK7TDoc& doc = *app.Document();
        frame.show();
        QApplication::setActiveWindow(&frame);
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        SetRows(doc, "INT", {40, 41, 50, 51, 52});
        frame.UpdateAllViews();
        const auto start = EncodedImage(doc);
        doc.SetModifiedFlag(false);
        doc.GetRoot()->SetModifiedTree(false);

        CListViewExs* list = ShowAndSelect(frame, k7t::kIntList, 40, 2);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        list = ShowAndSelect(frame, k7t::kIntList, 50, 3);
        QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(boxes.shown.back()),
                 QStringLiteral("Rows on the clipboard: 2. Rows selected: 3.\n\nNothing was pasted."));

        list = ShowAndSelect(frame, k7t::kFreeList, 2, 1);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        list = ShowAndSelect(frame, k7t::kIntList, 50, 1);
        QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(QString::fromStdString(boxes.shown.back()),
                 QStringLiteral("The clipboard holds the FREE list, not the INT list\n\nNothing was pasted."));

        // A spreadsheet's cells with one the list cannot take: the report names it.
        QGuiApplication::clipboard()->setText(QStringLiteral("CH\tTAG\n 77 \tMAYBE\n"));
        ReportVisit report;
        report.Expect(true);
        QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(report.seen);
        QVERIFY(!report.applyEnabled);
        QVERIFY(std::any_of(report.entries.begin(), report.entries.end(), [](const auto& e) {
            return e.kind == ImportReportModel::Kind::Refused && e.row == QStringLiteral("25");
        }));

        list->clearSelection();
        QVERIFY(!frame.Action(cmd::EditCopy)->isEnabled());
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("CH\tTAG\n 77 \tMAYBE\n"));

        QVERIFY(EncodedImage(doc) == start);
        QCOMPARE(frame.UndoStack()->count(), 0);
        QVERIFY(!doc.IsModified());
    }
};

QTEST_MAIN(CopyPasteTest)
#include "CopyPasteTest.moc"

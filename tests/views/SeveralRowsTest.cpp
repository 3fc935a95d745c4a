// Several rows selected in the lists: the selection keys and clicks, the toggles and their
// enabling, the edit dialogs with their partly checked boxes, and the keys the frame takes.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include "FakeViewHost.h"
#include "RichImage.h"
#include "ViewTestSupport.h"
#include "document/CommandIds.h"
#include "model/K7TListRows.h"
#include "views/CK7TFreechView.h"
#include "views/CK7TListFrame.h"
#include "views/CK7TListView.h"
#include "views/CK7TWxchView.h"
#include "views/ListRowsModel.h"

using k7t::test::FakeViewHost;
using k7t::test::SetValue;
using k7t::test::Value;
namespace cmd = k7t::cmd;

namespace {

std::string Ch(int n)
{
    return k7t::ChannelName(n);
}

QPoint RowCentre(const CListViewExs& list, int row)
{
    return list.visualRect(list.Rows().index(row, 1)).center();
}

// Runs `fill` on the next modal dialog, then presses its OK.
void AnswerDialog(std::function<void(QDialog&)> fill)
{
    k7t::test::WhenModal([fill = std::move(fill)](QWidget* w) {
        auto* dialog = qobject_cast<QDialog*>(w);
        QVERIFY(dialog);
        fill(*dialog);
        if (dialog->isVisible())
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
}

QCheckBox* Box(QDialog& dialog, const char* name)
{
    return dialog.findChild<QCheckBox*>(QLatin1String(name));
}

}  // namespace

class SeveralRowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeViewHost> host;
    std::unique_ptr<CK7TListFrame> frame;

    CK7TListView* Mch(int group) const { return static_cast<CK7TListView*>(frame->List(group)); }
    CNode* Root() const { return host->Root(); }
    int Flag(int row, std::string_view name) const { return Value(Root(), {"CH", "USA", Ch(row), name}); }
    std::vector<int> Flags(std::initializer_list<int> rows, std::string_view name) const
    {
        std::vector<int> values;
        for (int row : rows)
            values.push_back(Flag(row, name));
        return values;
    }
    // The USA list shown and focused, with `rows` selected and the focus on `focused`.
    CK7TListView* Select(std::initializer_list<int> rows, int focused)
    {
        host->ShowList(k7t::kUsaList);
        CK7TListView* list = Mch(k7t::kUsaList);
        list->setFocus();
        Pick(*list, rows, focused);
        return list;
    }
    static void Pick(CListViewExs& list, std::initializer_list<int> rows, int focused)
    {
        QItemSelection selection;
        for (int row : rows)
            selection.select(list.Rows().index(row, 0), list.Rows().index(row, list.Rows().columnCount() - 1));
        list.selectionModel()->setCurrentIndex(list.Rows().index(focused, 0), QItemSelectionModel::NoUpdate);
        list.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    std::string LastStatus() const
    {
        return host->ui.statusTexts.empty() ? std::string() : host->ui.statusTexts.back();
    }

private slots:
    void initTestCase() { k7t::test::QuietOffscreenWarnings(); }

    void init()
    {
        host = std::make_unique<FakeViewHost>();
        k7t::test::MakeRich(Root());
        host->Document().SetModifiedFlag(false);
        Root()->SetModifiedTree(false);
        frame = std::make_unique<CK7TListFrame>(*host);
        host->listFrame = frame.get();
        frame->resize(900, 500);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    void cleanup()
    {
        frame.reset();
        host.reset();
    }

    // Shift and Ctrl with the arrows, the clicks and Space, and Ctrl+A, in every list.
    void selectionKeysAndClicks()
    {
        for (int n = 0; n < k7t::kListCount; ++n) {
            host->ShowList(n);
            CListViewExs* list = frame->List(n);
            list->setFocus();
            list->SelectRow(1);
            QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
            QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
            QCOMPARE(list->SelectedRows(), (std::vector<int>{1, 2, 3}));
            QCOMPARE(list->SelectedRow(), 3);
            // Ctrl+Space takes the focused row out of the selection and puts it back.
            QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
            QCOMPARE(list->SelectedRows(), (std::vector<int>{1, 2}));
            QCOMPARE(list->SelectedRow(), 1);
            QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
            QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
            QCOMPARE(list->SelectedRows(), (std::vector<int>{1, 2, 4}));
            QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(static_cast<int>(list->SelectedRows().size()), list->Rows().rowCount());
            // A plain click selects one row again; Ctrl and Shift clicks add to it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(*list, 2));
            QCOMPARE(list->SelectedRows(), (std::vector<int>{2}));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(*list, 5));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, RowCentre(*list, 7));
            QCOMPARE(list->SelectedRows(), (std::vector<int>{2, 5, 6, 7}));
            // A plain arrow leaves one row selected, as before.
            QTest::keyClick(list, Qt::Key_Up);
            QCOMPARE(list->SelectedRows(), (std::vector<int>{6}));
        }
    }

    // The letter keys keep their commands on several rows, with or without Shift; the
    // focused row leads; the status bar counts what changed and what was left out.
    void toggleKeysOnSeveralRows()
    {
        // Rows 8 (tag on), 9 (tag off), 10 (inhibited), 11 (tag on); focus on 9.
        CK7TListView* list = Select({8, 9, 10, 11}, 9);
        QCOMPARE(Flags({8, 9, 10, 11}, "SKIP"), (std::vector<int>{0, 1, 0, 0}));
        QTest::keyClick(list, Qt::Key_T);
        QCOMPARE(Flags({8, 9, 10, 11}, "SKIP"), (std::vector<int>{0, 0, 0, 0}));
        QCOMPARE(LastStatus(), std::string(" Rows changed: 1."));
        QTest::keyClick(list, Qt::Key_T, Qt::ShiftModifier);
        QCOMPARE(Flags({8, 9, 10, 11}, "SKIP"), (std::vector<int>{1, 1, 0, 1}));
        QCOMPARE(LastStatus(), std::string(" Rows changed: 3. Left out: 1 (inhibited channel: 1)."));
        QCOMPARE(list->SelectedRows(), (std::vector<int>{8, 9, 10, 11}));
        QCOMPARE(list->CellText(9, 2), QString());
        QCOMPARE(list->CellText(10, 2), QStringLiteral("---"));

        // The focus on an unselected row: the first selected row leads.
        Pick(*list, {2, 3}, 20);
        QTest::keyClick(list, Qt::Key_X);
        QCOMPARE(Flags({2, 3}, "TXNG"), (std::vector<int>{1, 1}));

        // Space: the priority (4) and call (7) rows stay in use.
        Pick(*list, {4, 5, 6, 7}, 5);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(Flags({4, 5, 6, 7}, "INH"), (std::vector<int>{0, 1, 1, 0}));
        QCOMPARE(LastStatus(), std::string(" Rows changed: 2. Left out: 2 (priority channel: 1, call channel: 1)."));

        // P and C name one channel: disabled on several rows, their keys used up.
        Pick(*list, {20, 21}, 20);
        QVERIFY(!host->Action(cmd::ChPriority)->isEnabled());
        QVERIFY(!host->Action(cmd::ChCall)->isEnabled());
        for (Qt::Key key : {Qt::Key_P, Qt::Key_C}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QKeySequence(key).toString());
            QApplication::sendEvent(list, &press);
            QVERIFY(press.isAccepted());
        }
        QCOMPARE(Value(Root(), {"CH", "USA", "PRIOCH"}), 4);
        QCOMPARE(Value(Root(), {"CH", "USA", "CALLCH"}), 7);
        QCOMPARE(list->SelectedRows(), (std::vector<int>{20, 21}));
    }

    // The actions show a command enabled when it may run on any selected row.
    void commandStatesOfSeveralRows_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<int>>("enabled");
        using L = QList<int>;
        QTest::newRow("in use, odd and even") << L{20, 21} << L{500, 503, 504, 505, 506};
        QTest::newRow("odd rows only") << L{21, 23} << L{500, 503, 504, 505};
        QTest::newRow("priority and call") << L{4, 7} << L{503, 504, 505, 506};
        QTest::newRow("inhibited and in use") << L{10, 11} << L{500, 503, 504, 505};
        QTest::newRow("one row as before") << L{4} << L{501, 502, 503, 504, 505, 506};
    }

    void commandStatesOfSeveralRows()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QList<int>, enabled);
        CK7TListView* list = Select({}, rows.front());
        QItemSelection selection;
        for (int row : rows)
            selection.select(list->Rows().index(row, 0), list->Rows().index(row, 0));
        list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        for (int id = cmd::ChInhibit; id <= cmd::ChDuplex; ++id)
            QVERIFY2(host->Action(id)->isEnabled() == enabled.contains(id), qPrintable(QString::number(id)));
        QVERIFY(host->Action(cmd::EditMemory)->isEnabled());
        QVERIFY(host->Action(cmd::EditCopy)->isEnabled());
        QVERIFY(host->Action(cmd::EditPaste)->isEnabled());
        QVERIFY(!host->Action(cmd::EditCut)->isEnabled());
        list->clearSelection();
        QVERIFY(!host->Action(cmd::EditCopy)->isEnabled());
    }

    // A right click on a selected row keeps the others selected for the menu's command.
    void contextMenuActsOnEverySelectedRow()
    {
        CK7TListView* list = Select({20, 21, 22}, 20);
        k7t::test::WhenModal([](QWidget* menu) { QTest::keyClick(menu, Qt::Key_X); });  // "T&X Inhibit"
        QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, RowCentre(*list, 21));
        const QPoint at = RowCentre(*list, 21);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        QCOMPARE(Flags({20, 21, 22}, "TXNG"), (std::vector<int>{1, 1, 1}));
        QCOMPARE(list->SelectedRows(), (std::vector<int>{20, 21, 22}));
    }

    // "Edit CH" on several rows: a box partly checked where the rows differ, untouched
    // boxes and comment change nothing, the roles stay; the selection stays after OK.
    void editChOnSeveralRows()
    {
        // Rows 5 (POC), 6, 7 (the call channel), 10 (inhibited).
        CK7TListView* list = Select({5, 6, 7, 10}, 6);
        const std::string comment7 = k7t::MemoryChannelRow(Root(), 1, 7)[6];
        AnswerDialog([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Edit CH"));
            QCOMPARE(d.accessibleDescription(), QStringLiteral("USA 02A to 05, 4 rows"));
            QCOMPARE(Box(d, "inhibit")->checkState(), Qt::PartiallyChecked);
            QCOMPARE(Box(d, "poc")->checkState(), Qt::PartiallyChecked);
            QCOMPARE(Box(d, "txInhibit")->checkState(), Qt::Unchecked);
            QVERIFY(!Box(d, "txInhibit")->isTristate());
            QCOMPARE(Box(d, "call")->checkState(), Qt::PartiallyChecked);
            QVERIFY(!Box(d, "priority")->isEnabled());
            QVERIFY(!Box(d, "call")->isEnabled());
            QVERIFY(Box(d, "duplex")->isEnabled());
            auto* field = d.findChild<QLineEdit*>(QStringLiteral("comment"));
            QCOMPARE(field->text(), QString());
            QCOMPARE(field->placeholderText(), QStringLiteral("(various)"));
            // Every channel to be inhibited: their flags and comment stay as they are.
            Box(d, "inhibit")->click();
            QCOMPARE(Box(d, "inhibit")->checkState(), Qt::Checked);
            QVERIFY(!Box(d, "poc")->isEnabled());
            Box(d, "inhibit")->click();
            Box(d, "inhibit")->click();
            QCOMPARE(Box(d, "inhibit")->checkState(), Qt::PartiallyChecked);
            QVERIFY(Box(d, "poc")->isEnabled());
            Box(d, "txInhibit")->click();
        });
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(Flags({5, 6, 7, 10}, "TXNG"), (std::vector<int>{1, 1, 1, 0}));
        QCOMPARE(Flags({5, 6, 7, 10}, "PIC"), (std::vector<int>{1, 0, 0, 0}));
        QCOMPARE(Flags({5, 6, 7, 10}, "INH"), (std::vector<int>{0, 0, 0, 1}));
        QCOMPARE(k7t::MemoryChannelRow(Root(), 1, 7)[6], comment7);
        QCOMPARE(Value(Root(), {"CH", "USA", "CALLCH"}), 7);
        QCOMPARE(LastStatus(), std::string(" Rows changed: 3. Left out: 1 (inhibited channel: 1)."));
        QCOMPARE(list->SelectedRows(), (std::vector<int>{5, 6, 7, 10}));
        QVERIFY(host->Document().IsModified());

        // The comment emptied sets it on every channel in use.
        AnswerDialog([&](QDialog& d) {
            auto* field = d.findChild<QLineEdit*>(QStringLiteral("comment"));
            field->setFocus();
            QTest::keyClick(field, Qt::Key_X);
            QTest::keyClick(field, Qt::Key_Backspace);
        });
        QTest::keyClick(list, Qt::Key_Return);
        for (int row : {5, 6, 7})
            QCOMPARE(list->CellText(row, 6).trimmed(), QString());
        QCOMPARE(list->CellText(10, 6), QStringLiteral("---"));

        // Cancel changes nothing.
        const auto rows = k7t::MemoryChannelRows(Root(), 1);
        k7t::test::WhenModal([](QWidget* w) {
            qobject_cast<QDialog*>(w)->findChild<QCheckBox*>(QStringLiteral("tag"))->click();
            qobject_cast<QDialog*>(w)->reject();
        });
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(k7t::MemoryChannelRows(Root(), 1), rows);
    }

    // The weather and free lists: Appear ON/OFF and their dialogs on several rows.
    void weatherAndFreeChannelsOnSeveralRows()
    {
        SetValue(Root(), {"WXCH", Ch(1), "ATR"}, 0);
        SetValue(Root(), {"WXCH", Ch(3), "ATR"}, 0);
        host->ShowList(k7t::kWxList);
        auto* weather = static_cast<CK7TWxchView*>(frame->List(k7t::kWxList));
        weather->setFocus();
        Pick(*weather, {1, 2, 3}, 2);  // row 2 disappears, the others appear
        host->Action(cmd::WxAppear)->trigger();
        for (int w : {1, 2, 3})
            QCOMPARE(weather->CellText(w, 1), QStringLiteral("Appear"));
        host->Action(cmd::WxAppear)->trigger();
        for (int w : {1, 2, 3})
            QCOMPARE(weather->CellText(w, 1), QStringLiteral("Disappear"));
        QCOMPARE(LastStatus(), std::string(" Rows changed: 3."));

        SetValue(Root(), {"WXCH", Ch(1), "ATR"}, 0);
        AnswerDialog([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Edit WXCH"));
            QCOMPARE(Box(d, "appear")->checkState(), Qt::PartiallyChecked);
            auto* field = d.findChild<QLineEdit*>(QStringLiteral("comment"));
            field->setFocus();
            QTest::keyClicks(field, QStringLiteral("COAST"));
        });
        QTest::keyClick(weather, Qt::Key_Return);
        for (int w : {1, 2, 3})
            QCOMPARE(weather->CellText(w, 2), QStringLiteral("COAST"));
        QCOMPARE(Value(Root(), {"WXCH", Ch(1), "ATR"}), 0);
        QCOMPARE(Value(Root(), {"WXCH", Ch(2), "ATR"}), 1);
        QCOMPARE(weather->SelectedRows(), (std::vector<int>{1, 2, 3}));

        host->ShowList(k7t::kFreeList);
        CListViewExs* free = frame->List(k7t::kFreeList);
        Pick(*free, {0, 1}, 0);
        host->Document().SetModifiedFlag(false);
        const auto rows = k7t::FreeChannelRows(Root());
        AnswerDialog([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Edit FreeCH"));
            for (const char* name : {"rxFrequency", "txFrequency", "name"})
                QVERIFY(!d.findChild<QLineEdit*>(QLatin1String(name))->isEnabled());
            QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("rxFrequency"))->text(), QString());
        });
        QTest::keyClick(free, Qt::Key_Return);
        QCOMPARE(k7t::FreeChannelRows(Root()), rows);
        QVERIFY(!host->Document().IsModified());
    }

    // Copy puts the rows on the clipboard in both forms; with Copy disabled (no row
    // selected) Ctrl+C leaves the clipboard alone, as Ctrl+V and Ctrl+X do the list.
    void copyPutsTheRowsOnTheClipboard()
    {
        Root()->GetPath({"CHCOMMENT", Ch(3)})->SetText("DOCK");
        CK7TListView* list = Select({2, 3}, 2);
        host->Action(cmd::EditCopy)->trigger();
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(mime);
        QCOMPARE(mime->text(), QStringLiteral("CH\tCH ATR\tTAG\tTXINH\tPOC\tDUP\tCOMMENT\n"
                                              " 01 \t      \tTAG\t\t\tDUP\tSHIP\n"
                                              " 01A\t      \t\tINH\t\t\tDOCK\n"));
        QCOMPARE(mime->data(QStringLiteral("text/csv")), QByteArray("CH,CH ATR,TAG,TXINH,POC,DUP,COMMENT\r\n"
                                                                    " 01 ,      ,TAG,,,DUP,SHIP\r\n"
                                                                    " 01A,      ,,INH,,,DOCK\r\n"));

        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        list->clearSelection();
        for (const QKeySequence::StandardKey key : {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut}) {
            const QKeyCombination chord = QKeySequence(key)[0];
            QKeyEvent press(QEvent::KeyPress, chord.key(), chord.keyboardModifiers());
            QApplication::sendEvent(list, &press);
            QVERIFY(press.isAccepted());
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
    }
};

QTEST_MAIN(SeveralRowsTest)
#include "SeveralRowsTest.moc"

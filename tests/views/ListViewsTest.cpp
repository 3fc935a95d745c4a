/*
 * Tests the channel list frame and its lists over a host filled with the rich test data. The tests
 * cover row texts against the core's rows, column titles, widths and alignment, toggle keys and
 * their refusals, command states, context menus, edit dialogs, column widths kept in the settings,
 * and which lists a show or update refreshes. `init` marks the document and the node tree
 * unmodified before building the frame, so each test can check `IsModified`. `cleanup` destroys
 * the frame before the host. Menus and dialogs that open modally are answered by handlers given to
 * `WhenModal`.
 */
#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include "FakeViewHost.h"
#include "RichImage.h"
#include "ViewTestSupport.h"
#include "document/CommandIds.h"
#include "model/K7TListRows.h"
#include "platform/Settings.h"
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

// Leaves only row `keep` of group g in use.
void InhibitAllBut(CNode* root, std::string_view g, int keep)
{
    // Besides the inhibit flags, the group's priority and call channels are also moved to `keep`.
    for (int row = 0; row < k7t::kMemoryChannelRows; ++row)
        SetValue(root, {"CH", g, Ch(row), "INH"}, row == keep ? 0 : 1);
    SetValue(root, {"CH", g, "PRIOCH"}, keep);
    SetValue(root, {"CH", g, "CALLCH"}, keep);
}

// Reads every column of the row as the list shows it, the trailing filler column included, so it
// lines up with the core's row cell by cell.
QStringList Texts(const CListViewExs& list, int row)
{
    QStringList texts;
    for (int c = 0; c < list.Rows().columnCount(); ++c)
        texts << list.CellText(row, c);
    return texts;
}

// Converts the core's row cell by cell for comparison with the list's texts.
QStringList Texts(const k7t::ListRow& row)
{
    QStringList texts;
    for (const std::string& cell : row)
        texts << k7t::FromCore(cell);
    return texts;
}

}  // namespace

class ListViewsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeViewHost> host;
    std::unique_ptr<CK7TListFrame> frame;

    CK7TListView* Mch(int group) const { return static_cast<CK7TListView*>(frame->List(group)); }
    CK7TFreechView* Free() const { return static_cast<CK7TFreechView*>(frame->List(k7t::kFreeList)); }
    CK7TWxchView* Weather() const { return static_cast<CK7TWxchView*>(frame->List(k7t::kWxList)); }
    CNode* Root() const { return host->Root(); }

    // The visible list, shown through the frame as the tree would.
    CListViewExs* Show(int n)
    {
        host->ShowList(n);
        CListViewExs* list = frame->List(n);
        QCoreApplication::processEvents();
        return list;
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

    void everyModelPassesTheTester()
    {
        // The tester is attached before the list is shown, refreshed and resized, so each of these
        // model changes is checked as it happens and reported through QtTest.
        for (int n = 0; n < k7t::kListCount; ++n) {
            auto* list = frame->List(n);
            QAbstractItemModelTester tester(&list->Rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            Show(n);
            frame->UpdateAllViews(nullptr, -1);
            // Shrinks the model to 3 rows, then grows it by 2, so both removal and insertion are
            // checked.
            list->Rows().SetRowCount(3);
            list->Rows().SetRowCount(list->Rows().rowCount() + 2);
        }
    }

    void createdShowingIntWithRowZeroSelected()
    {
        QCOMPARE(frame->ActiveIndex(), k7t::kIntList);
        QCOMPARE(host->visibleList, static_cast<k7t::CommandTarget*>(Mch(0)));
        QVERIFY(Mch(0)->isVisible());
        QCOMPARE(Mch(0)->SelectedRow(), 0);
        QCOMPARE(Mch(0)->Rows().rowCount(), 256);
        QCOMPARE(Free()->Rows().rowCount(), 22);
        QCOMPARE(Weather()->Rows().rowCount(), 10);
    }

    void columnsHaveTheirTitlesWidthsAndAlignment()
    {
        // Each list ends in a 500-pixel, right-aligned column with no title after its data
        // columns.
        const struct {
            int list;
            QStringList titles;
            QList<int> widths;
            QList<Qt::Alignment> aligns;
        } cases[] = {
            {k7t::kIntList,
             {"CH", "CH ATR", "TAG", "TXINH", "POC", "DUP", "COMMENT", ""},
             {60, 60, 60, 60, 60, 60, 500, 500},
             {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft,
              Qt::AlignRight}},
            {k7t::kFreeList,
             {"CH", "RX Freq", "TX Freq", ""},
             {40, 80, 80, 500},
             {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight}},
            {k7t::kWxList,
             {" WX ", "CH ATR", "Comment", ""},
             {40, 120, 500, 500},
             {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight}},
        };
        for (const auto& c : cases) {
            CListViewExs* list = frame->List(c.list);
            QCOMPARE(list->Rows().columnCount(), c.titles.size());
            for (int i = 0; i < c.titles.size(); ++i) {
                QCOMPARE(list->Rows().headerData(i, Qt::Horizontal).toString(), c.titles[i]);
                QCOMPARE(list->header()->sectionSize(i), c.widths[i]);
                QCOMPARE(list->Rows().ColumnAlignment(i), c.aligns[i]);
            }
        }
    }

    // The lists show exactly the core's texts (the command-line dump shows the same).
    void rowTextsAreTheCoresRowTexts()
    {
        // Groups 0 to 2 are the three memory lists. Each is shown first because showing refreshes
        // a list from the current data.
        for (int group = 0; group < 3; ++group) {
            Show(group);
            for (int row = 0; row < k7t::kMemoryChannelRows; ++row)
                QCOMPARE(Texts(*Mch(group), row), Texts(k7t::MemoryChannelRow(Root(), group, row)));
        }
        Show(k7t::kFreeList);
        for (int f = 0; f < k7t::kFreeChannelRows; ++f)
            QCOMPARE(Texts(*Free(), f), Texts(k7t::FreeChannelRow(Root(), f)));
        Show(k7t::kWxList);
        for (int w = 0; w < k7t::kWeatherChannelRows; ++w)
            QCOMPARE(Texts(*Weather(), w), Texts(k7t::WeatherChannelRow(Root(), w)));

        // Spot checks of the rich rows.
        QCOMPARE(Texts(*Mch(0), 4).mid(0, 2), QStringList({" 02 ", " P    "}));
        // Row 4 is the priority row and row 7 the call row in the rich data, shown by `P` and `C`
        // in the attribute column.
        QCOMPARE(Texts(*Mch(0), 7).mid(0, 2), QStringList({" 03A", "   C  "}));
        // Row 10 is inhibited in the rich data, and every flag column reads `---`.
        QCOMPARE(Texts(*Mch(0), 10), QStringList({" 05 ", "      ", "---", "---", "---", "---", "---", ""}));
        QCOMPARE(Texts(*Mch(0), 2), QStringList({" 01 ", "      ", "TAG", "", "", "DUP", "SHIP", ""}));
        // Row 234 shows free channel 0's name. It shows `DUP`, while row 235 shows nothing in that
        // column.
        QCOMPARE(Mch(0)->CellText(234, 0), QStringLiteral("F0A"));
        QCOMPARE(Mch(0)->CellText(234, 5), QStringLiteral("DUP"));
        QCOMPARE(Mch(0)->CellText(235, 5), QString());
        QCOMPARE(Free()->CellText(0, 2), QStringLiteral("160.65000"));
        QCOMPARE(Free()->CellText(1, 2), QStringLiteral("<---"));
        QCOMPARE(Weather()->CellText(2, 1), QStringLiteral("Disappear"));
        QCOMPARE(Weather()->CellText(3, 2), QStringLiteral("NOAA"));
        QCOMPARE(Weather()->CellText(9, 0), QStringLiteral("10"));
    }

    void toggleKeys_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("attribute");  // node changed; "" for none
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");

        const int none = Qt::NoModifier;
        const int shift = Qt::ShiftModifier;
        // All rows are in group 1, the USA list. `-1` in `before` and `after` skips the value
        // checks, as for row 234.
        QTest::newRow("Space inhibits") << 20 << int(Qt::Key_Space) << none << "INH" << 0 << 1;
        QTest::newRow("Space releases") << 10 << int(Qt::Key_Space) << none << "INH" << 1 << 0;
        QTest::newRow("Space refused on the priority row") << 4 << int(Qt::Key_Space) << none << "INH" << 0 << 0;
        QTest::newRow("Space refused on the call row") << 7 << int(Qt::Key_Space) << none << "INH" << 0 << 0;
        QTest::newRow("p makes the priority channel") << 20 << int(Qt::Key_P) << none << "PRIOCH" << 4 << 20;
        QTest::newRow("P with Shift too") << 20 << int(Qt::Key_P) << shift << "PRIOCH" << 4 << 20;
        QTest::newRow("P refused on an inhibited row") << 10 << int(Qt::Key_P) << none << "PRIOCH" << 4 << 4;
        QTest::newRow("c makes the call channel") << 21 << int(Qt::Key_C) << none << "CALLCH" << 7 << 21;
        QTest::newRow("t switches the scan tag") << 1 << int(Qt::Key_T) << none << "SKIP" << 0 << 1;
        QTest::newRow("T refused on an inhibited row") << 10 << int(Qt::Key_T) << shift << "SKIP" << 0 << 0;
        QTest::newRow("x switches TX inhibit") << 3 << int(Qt::Key_X) << none << "TXNG" << 1 << 0;
        QTest::newRow("h switches POC") << 1 << int(Qt::Key_H) << none << "PIC" << 0 << 1;
        // Duplex is accepted on even row 2 but refused on odd row 3 and on row 234.
        QTest::newRow("d switches duplex on an even row") << 2 << int(Qt::Key_D) << none << "SMP" << 0 << 1;
        QTest::newRow("D refused on an odd row") << 3 << int(Qt::Key_D) << none << "SMP" << 1 << 1;
        QTest::newRow("D refused on row 234") << 234 << int(Qt::Key_D) << none << "SMP" << -1 << -1;
        QTest::newRow("Ctrl+T is no list key") << 1 << int(Qt::Key_T) << int(Qt::ControlModifier) << "SKIP" << 0 << 0;
    }

    void toggleKeys()
    {
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, attribute);
        QFETCH(int, before);
        QFETCH(int, after);

        CK7TListView* list = Mch(1);
        Show(1);
        const std::string name = attribute.toStdString();
        // `PRIOCH` and `CALLCH` hold one value per group; the other attributes sit on each
        // channel's node.
        const bool groupValue = attribute == "PRIOCH" || attribute == "CALLCH";
        auto value = [&](std::string_view g) {
            return groupValue ? Value(Root(), {"CH", g, name}) : Value(Root(), {"CH", g, Ch(row), name});
        };
        if (before >= 0)
            QCOMPARE(value("USA"), before);
        const int intBefore = value("INT");
        const int canBefore = value("CAN");
        // Group 0's rows are kept so the test can show that the key changed group 1 only.
        const auto otherRows = k7t::MemoryChannelRows(Root(), 0);

        list->SelectRow(row);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QApplication::sendEvent(list, &press);
        // A list key is used up whether or not its command may run.
        QCOMPARE(press.isAccepted(), (modifiers & Qt::ControlModifier) == 0);
        if (after >= 0)
            QCOMPARE(value("USA"), after);
        // Every toggle refreshes the whole list at once, and never touches other groups.
        QCOMPARE(Texts(*list, row), Texts(k7t::MemoryChannelRow(Root(), 1, row)));
        // Row 4 is checked as well because `p` moves the priority mark from row 4 to row 20, and
        // the old row must be refreshed too.
        QCOMPARE(Texts(*list, 4), Texts(k7t::MemoryChannelRow(Root(), 1, 4)));
        QCOMPARE(value("INT"), intBefore);
        QCOMPARE(value("CAN"), canBefore);
        QCOMPARE(k7t::MemoryChannelRows(Root(), 0), otherRows);
        // Toggles set node values only: the nodes make the document count as modified.
        QCOMPARE(host->Document().IsModified(), before != after);
    }

    void spaceRefusedWithOneChannelInUse()
    {
        // Row 30 is the only channel in use. Priority and call go back to row 4, so row 30 is
        // refused by the in-use rule alone and not as the priority or call row.
        InhibitAllBut(Root(), "INT", 30);
        SetValue(Root(), {"CH", "INT", "PRIOCH"}, 4);
        SetValue(Root(), {"CH", "INT", "CALLCH"}, 4);
        // The lists read the changed nodes only when an update reaches them.
        frame->UpdateAllViews(nullptr, -1);
        CK7TListView* list = Mch(0);
        QCOMPARE(list->ChannelsInUse(), 1);
        list->SelectRow(30);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(Value(Root(), {"CH", "INT", Ch(30), "INH"}), 0);
        // Releasing another channel is refused as well: the rule counts channels in use.
        list->SelectRow(31);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(Value(Root(), {"CH", "INT", Ch(31), "INH"}), 1);
    }

    void keysWithoutSelectionDoNothing()
    {
        CK7TListView* list = Mch(0);
        list->SelectRow(20);
        // After `clearSelection` no row is selected, so `SelectedRow` gives -1.
        list->clearSelection();
        QCOMPARE(list->SelectedRow(), -1);
        const auto rows = k7t::MemoryChannelRows(Root(), 0);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_P, Qt::Key_C, Qt::Key_T, Qt::Key_X, Qt::Key_H, Qt::Key_D})
            QTest::keyClick(list, key);
        int opened = 0;
        // Counts and closes any modal window that opens, to show that Return opens no edit dialog
        // without a selection.
        k7t::test::WhenModal([&](QWidget* w) {
            ++opened;
            w->close();
        });
        QTest::keyClick(list, Qt::Key_Return);
        // The short wait lets a dialog queued through the event loop appear before the count is
        // read.
        QTest::qWait(20);
        QCOMPARE(opened, 0);
        QCOMPARE(k7t::MemoryChannelRows(Root(), 0), rows);
        QVERIFY(!host->Document().IsModified());
    }

    void otherKeysMoveTheSelection()
    {
        CK7TListView* list = Mch(0);
        list->setFocus();
        list->SelectRow(5);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->SelectedRow(), 6);
        QTest::keyClick(list, Qt::Key_End);
        // End goes to row 255, the last of the 256 memory rows.
        QCOMPARE(list->SelectedRow(), 255);
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(list->SelectedRow(), 0);
    }

    // What the menus, the context menu and the keys show as enabled.
    void commandStates_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("oneInUse");
        QTest::addColumn<QList<int>>("enabled");

        using L = QList<int>;
        // Compared with plain even row 20: the odd row, the call row and row 234 lose 506; the
        // priority row, the call row and the one channel in use lose 500; the inhibited row keeps
        // only 500, and no selection enables none.
        QTest::newRow("plain even row") << 20 << false << L{500, 501, 502, 503, 504, 505, 506};
        QTest::newRow("odd row") << 21 << false << L{500, 501, 502, 503, 504, 505};
        QTest::newRow("priority row") << 4 << false << L{501, 502, 503, 504, 505, 506};
        QTest::newRow("call row") << 7 << false << L{501, 502, 503, 504, 505};
        QTest::newRow("inhibited row") << 10 << false << L{500};
        QTest::newRow("row 234") << 234 << false << L{500, 501, 502, 503, 504, 505};
        QTest::newRow("one channel in use") << 30 << true << L{501, 502, 503, 504, 505, 506};
        QTest::newRow("no selection") << -1 << false << L{};
    }

    void commandStates()
    {
        QFETCH(int, row);
        QFETCH(bool, oneInUse);
        QFETCH(QList<int>, enabled);
        if (oneInUse) {
            // Only row 30 stays in use, and priority and call go back to row 4, as in
            // `spaceRefusedWithOneChannelInUse`.
            InhibitAllBut(Root(), "INT", row);
            SetValue(Root(), {"CH", "INT", "PRIOCH"}, 4);
            SetValue(Root(), {"CH", "INT", "CALLCH"}, 4);
            frame->UpdateAllViews(nullptr, -1);
        }
        CK7TListView* list = Mch(0);
        // Each action is fetched before the selection changes. The states checked below are read
        // without calling `UpdateCommandStates`.
        for (int id = cmd::ChInhibit; id <= cmd::WxAppear; ++id)
            host->Action(id);
        if (row >= 0)
            list->SelectRow(row);
        else
            list->clearSelection();
        // The list asks the frame to refresh its actions when the selection changes.
        for (int id = cmd::ChInhibit; id <= cmd::ChDuplex; ++id)
            QVERIFY2(host->Action(id)->isEnabled() == enabled.contains(id), qPrintable(QString::number(id)));
        // Edit Memory stays enabled in every case, even with no selection.
        QVERIFY(host->Action(cmd::EditMemory)->isEnabled());
        // The weather list's toggle is not the memory list's.
        QVERIFY(!Mch(0)->HandlesCommand(cmd::WxAppear));
    }

    void contextMenuShowsMenu2000AndRoutesItsChoice()
    {
        CK7TListView* list = Mch(0);
        list->SelectRow(21);
        QStringList texts;
        QList<bool> enabled;
        k7t::test::WhenModal([&](QWidget* w) {
            auto* menu = qobject_cast<QMenu*>(w);
            QVERIFY(menu);
            for (QAction* a : menu->actions()) {
                texts << a->text();
                enabled << a->isEnabled();
            }
            QTest::keyClick(menu, Qt::Key_T);  // "Scan &TAG"
        });
        // Row 21 is odd, so Duplex is the one disabled item in the menu.
        const QPoint at = list->visualRect(list->Rows().index(21, 1)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        QCOMPARE(texts, QStringList({"&Edit Memory...\tEnter", "&Inhibit ON/OFF", "&Prio CH", "&Call CH", "Scan &TAG",
                                     "T&X Inhibit", "P&OC", "&Duplex"}));
        QCOMPARE(enabled, QList<bool>({true, true, true, true, true, true, true, false}));
        // The menu choice was run on row 21 through the router. Its `SKIP` value and TAG cell are
        // read once the menu has closed.
        QCOMPARE(Value(Root(), {"CH", "INT", Ch(21), "SKIP"}), 0);
        QCOMPARE(list->CellText(21, 2), QStringLiteral("TAG"));
    }

    void freeAndWeatherContextMenus()
    {
        const struct {
            int list;
            QStringList texts;
        } cases[] = {
            {k7t::kFreeList, {"&Edit Memory...\tEnter"}},
            {k7t::kWxList, {"&Edit Memory...\tEnter", "", "&Appear ON/OFF"}},
        };
        for (const auto& c : cases) {
            // Each list is shown first, so the menu is built for the visible list.
            CListViewExs* list = Show(c.list);
            QStringList texts;
            k7t::test::WhenModal([&](QWidget* w) {
                for (QAction* a : w->actions())
                    texts << a->text();
                w->close();
            });
            const QPoint at = list->visualRect(list->Rows().index(0, 0)).center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &event);
            QCOMPARE(texts, c.texts);
        }
    }

    void weatherAppearTogglesAtOnce()
    {
        CK7TWxchView* list = Weather();
        Show(k7t::kWxList);
        QCOMPARE(host->visibleList, static_cast<k7t::CommandTarget*>(list));
        list->SelectRow(2);
        // The action runs through the host's router to the visible weather list, and row 2's text
        // changes at once.
        host->Action(cmd::WxAppear)->trigger();
        QCOMPARE(list->CellText(2, 1), QStringLiteral("Appear"));
        host->Action(cmd::WxAppear)->trigger();
        QCOMPARE(list->CellText(2, 1), QStringLiteral("Disappear"));
        // The memory lists' toggles are not the weather list's.
        QVERIFY(!list->HandlesCommand(cmd::ChInhibit));
        // With no selection the toggle does nothing, so row 2 keeps the value it had after the
        // second toggle.
        list->clearSelection();
        host->Action(cmd::WxAppear)->trigger();
        QCOMPARE(Value(Root(), {"WXCH", Ch(2), "ATR"}), 1);
    }

    void enterAndDoubleClickOpenTheEditDialog_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("caption");
        QTest::newRow("memory") << int(k7t::kCanList) << "Edit CH";
        QTest::newRow("free") << int(k7t::kFreeList) << "Edit FreeCH";
        QTest::newRow("weather") << int(k7t::kWxList) << "Edit WXCH";
    }

    void enterAndDoubleClickOpenTheEditDialog()
    {
        QFETCH(int, list);
        QFETCH(QString, caption);
        CListViewExs* view = Show(list);
        view->SelectRow(1);
        QStringList captions;
        // Records the dialog's title and rejects the dialog so nothing is changed. `WhenModal`
        // gets the handler again before each of the three openings.
        const auto answer = [&](QWidget* w) {
            captions << w->windowTitle();
            qobject_cast<QDialog*>(w)->reject();
        };
        k7t::test::WhenModal(answer);
        QTest::keyClick(view, Qt::Key_Return);
        k7t::test::WhenModal(answer);
        // Keypad Enter arrives with `KeypadModifier` and must open the dialog just like Return.
        QTest::keyClick(view, Qt::Key_Enter, Qt::KeypadModifier);
        k7t::test::WhenModal(answer);
        const QPoint at = view->visualRect(view->Rows().index(3, 0)).center();
        // The double click on row 3 also selects that row, as the check of `SelectedRow` shows.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(captions, QStringList({caption, caption, caption}));
        QCOMPARE(view->SelectedRow(), 3);
        QVERIFY(!host->Document().IsModified());
    }

    void columnWidthsPerListClamped_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        // Stored widths go to column 2 of list 1, column 1 of the free list and column 0 of the
        // weather list. An absent or zero width gives each column its built-in width (60, 80 or
        // 40), a width below 20 gives 20, and one above 500 gives 500.
        QTest::newRow("absent") << -1 << 60;
        QTest::newRow("0 is the built-in width") << 0 << 60;
        QTest::newRow("5 is at least 20") << 5 << 20;
        QTest::newRow("10 is at least 20") << 10 << 20;
        QTest::newRow("120 as stored") << 120 << 120;
        QTest::newRow("900 is at most 500") << 900 << 500;
    }

    void columnWidthsPerListClamped()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        // The frame reads the widths when it is built, so it is destroyed first and rebuilt after
        // the settings are written.
        frame.reset();
        k7t::MemoryProfile& profile = host->profile;
        if (stored >= 0) {
            k7t::settings::kMchColumnWidth.Write(profile, 1, 2, stored);
            k7t::settings::kFreechColumnWidth.Write(profile, 1, stored);
            k7t::settings::kWxchColumnWidth.Write(profile, 0, stored);
        }
        frame = std::make_unique<CK7TListFrame>(*host);
        QCOMPARE(Mch(1)->header()->sectionSize(2), shown);
        // Groups 0 and 2 keep 60, because the stored width belongs to group 1 only.
        QCOMPARE(Mch(0)->header()->sectionSize(2), 60);
        QCOMPARE(Mch(2)->header()->sectionSize(2), 60);
        QCOMPARE(Free()->header()->sectionSize(1), shown == 60 ? 80 : shown);
        QCOMPARE(Weather()->header()->sectionSize(0), shown == 60 ? 40 : shown);
    }

    void columnWidthsComeBackInTheirOwnList()
    {
        Mch(1)->header()->resizeSection(6, 333);
        Free()->header()->resizeSection(1, 99);
        Weather()->header()->resizeSection(2, 222);
        // Destroying the frame writes each list's column widths to the profile.
        frame.reset();
        QCOMPARE(k7t::settings::kMchColumnWidth.Read(host->profile, 1, 6), 333);
        // Group 0's untouched column 6 is stored at its built-in 500.
        QCOMPARE(k7t::settings::kMchColumnWidth.Read(host->profile, 0, 6), 500);
        frame = std::make_unique<CK7TListFrame>(*host);
        QCOMPARE(Mch(1)->header()->sectionSize(6), 333);
        QCOMPARE(Mch(0)->header()->sectionSize(6), 500);
        QCOMPARE(Mch(2)->header()->sectionSize(6), 500);
        QCOMPARE(Free()->header()->sectionSize(1), 99);
        QCOMPARE(Weather()->header()->sectionSize(2), 222);
    }

    // Showing a list refreshes that list only, from the current data, and routes the
    // commands to it.
    void showListRefreshesOnlyTheListShown()
    {
        Show(1);
        QCOMPARE(frame->ActiveIndex(), 1);
        QVERIFY(Mch(1)->isVisible());
        QVERIFY(!Mch(0)->isVisible());
        QCOMPARE(host->visibleList, static_cast<k7t::CommandTarget*>(Mch(1)));

        // An edit behind the lists' backs: the free channel's name shows in rows 234-255.
        Root()->GetPath({"FREECH", Ch(0), "NAME"})->SetText("P1A");
        SetValue(Root(), {"CH", "CAN", Ch(40), "INH"}, 1);
        SetValue(Root(), {"CH", "INT", Ch(40), "INH"}, 1);
        // Showing group 2 refreshes it alone, so it picks up both the new name and row 40's
        // inhibit.
        Show(2);
        QCOMPARE(Mch(2)->CellText(234, 0), QStringLiteral("P1A"));
        QCOMPARE(Mch(2)->CellText(40, 2), QStringLiteral("---"));
        QCOMPARE(Mch(0)->CellText(234, 0), QStringLiteral("F0A"));  // not shown, not refreshed
        QCOMPARE(Mch(1)->CellText(234, 0), QStringLiteral("F0A"));
        Show(0);
        QCOMPARE(Mch(0)->CellText(234, 0), QStringLiteral("P1A"));
        QCOMPARE(Mch(0)->CellText(40, 2), QStringLiteral("---"));

        // The document's own update reaches every list.
        Root()->GetPath({"FREECH", Ch(0), "NAME"})->SetText("P2A");
        // An update with no sender and hint -1 refreshes every list, including those not shown.
        frame->UpdateAllViews(nullptr, -1);
        for (int group = 0; group < 3; ++group)
            QCOMPARE(Mch(group)->CellText(234, 0), QStringLiteral("P2A"));
        QCOMPARE(Free()->CellText(0, 0), QStringLiteral("P2A"));
        // An update from one list that names another leaves the rest alone.
        Root()->GetPath({"FREECH", Ch(0), "NAME"})->SetText("P3A");
        // The sender is group 0's list and the hint is the free list: the free list shows `P3A`
        // while group 1 still shows `P2A`.
        frame->UpdateAllViews(Mch(0), k7t::kFreeList);
        QCOMPARE(Free()->CellText(0, 0), QStringLiteral("P3A"));
        QCOMPARE(Mch(1)->CellText(234, 0), QStringLiteral("P2A"));
        // Out of range: nothing changes.
        frame->ShowList(5);
        frame->ShowList(-1);
        // The active list is still 0, from `Show(0)` above.
        QCOMPARE(frame->ActiveIndex(), 0);
    }

    void firstShowingSelectsTheFirstRow()
    {
        // Lists 1 and up have no selection until first shown. List 0 is shown at creation and
        // already has row 0 selected.
        for (int n = 1; n < k7t::kListCount; ++n) {
            QCOMPARE(frame->List(n)->SelectedRow(), -1);
            Show(n);
            QCOMPARE(frame->List(n)->SelectedRow(), 0);
        }
    }
};

QTEST_MAIN(ListViewsTest)
#include "ListViewsTest.moc"

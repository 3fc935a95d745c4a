/*
 * Qt Test cases for the edit dialogs that Enter opens from a list: memory channel (CH), free
 * channel and weather channel. Each case gets a fresh FakeViewHost whose tree Prepare filled, and
 * a shown list frame. The Edit helper selects a row and arms a handler for the modal dialog. It
 * then presses Return and checks that the handler ran. The cases check captions, initial checked
 * and enabled states, how clicks change what is enabled, and what Ok or Cancel leaves in the tree,
 * the lists and the document's modified flag.
 */
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "FakeViewHost.h"
#include "ViewTestSupport.h"
#include "document/CommandIds.h"
#include "model/K7TListRows.h"
#include "views/CEditChDialog.h"
#include "views/CK7TFreechView.h"
#include "views/CK7TListFrame.h"
#include "views/CK7TListView.h"
#include "views/CK7TWxchView.h"
#include "views/ListRowsModel.h"

using k7t::test::FakeViewHost;
using k7t::test::SetValue;
using k7t::test::Value;

namespace {

std::string Ch(int n)
{
    return k7t::ChannelName(n);
}

// A missing control aborts the whole run through qFatal rather than failing one case, so callers
// use the result without checking it.
template <class T>
T* Find(QWidget* dialog, const char* name)
{
    T* child = dialog->findChild<T*>(QLatin1String(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

// A real mouse click on Ok, so the dialog accepts as it would for a user.
void ClickOk(QWidget* dialog)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void ClickCancel(QWidget* dialog)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

// As a click on the box does, wherever the layout stretched it to.
void Click(QCheckBox* box)
{
    // A disabled box would ignore the click; the check turns that into a failure instead of a
    // silent no-op.
    QVERIFY(box->isEnabled());
    box->click();
}

// Clearing first and then typing key by key lets the field's maxLength act as for a user: with a
// limit of 10, typing eleven letters keeps ten.
void Retype(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Priority 4, call 7, rows 0-39 in use, row 10 inhibited, in every group.
void Prepare(CNode* root)
{
    // Every group gets the same roles and inhibit pattern, so a case may open any group list and
    // find row 4 as priority, row 7 as call and row 10 inhibited.
    for (std::string_view g : k7t::kChannelGroupNames) {
        SetValue(root, {"CH", g, "PRIOCH"}, 4);
        SetValue(root, {"CH", g, "CALLCH"}, 7);
        for (int row = 0; row < 40; ++row)
            SetValue(root, {"CH", g, Ch(row), "INH"}, row == 10 ? 1 : 0);
        // Row 234 is also marked in use, for the "row 234" case of the initial-values table.
        SetValue(root, {"CH", g, Ch(234), "INH"}, 0);
    }
}

void OnlyInUse(CNode* root, std::string_view g, int row)
{
    // Every memory row of group g except `row` is inhibited, and `row` becomes both priority and
    // call row, making it the only channel in use.
    for (int r = 0; r < k7t::kMemoryChannelRows; ++r)
        SetValue(root, {"CH", g, Ch(r), "INH"}, r == row ? 0 : 1);
    SetValue(root, {"CH", g, "PRIOCH"}, row);
    SetValue(root, {"CH", g, "CALLCH"}, row);
}

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private:
    // Supplies the tree and document; the frame is built on it.
    std::unique_ptr<FakeViewHost> host;
    std::unique_ptr<CK7TListFrame> frame;

    CNode* Root() const { return host->Root(); }
    // Processing events after ShowList lets the list be laid out and filled before it is returned.
    CListViewExs* Show(int n)
    {
        host->ShowList(n);
        QCoreApplication::processEvents();
        return frame->List(n);
    }

    // Opens the edit dialog of `row` in list n with Enter and runs `answer` in it.
    void Edit(int n, int row, std::function<void(QWidget*)> answer)
    {
        CListViewExs* list = Show(n);
        list->SelectRow(row);
        bool answered = false;
        // Armed before the key press because Return opens the dialog modally; `answer` must close
        // it, and `answered` proves it opened at all.
        k7t::test::WhenModal([&](QWidget* w) {
            answered = true;
            answer(w);
        });
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(answered);
    }

private slots:
    void initTestCase() { k7t::test::QuietOffscreenWarnings(); }

    void init()
    {
        // The modified flags are cleared after Prepare, so a case can check that only the dialog
        // set them.
        host = std::make_unique<FakeViewHost>();
        Prepare(Root());
        Root()->SetModifiedTree(false);
        host->Document().SetModifiedFlag(false);
        frame = std::make_unique<CK7TListFrame>(*host);
        // The host needs the frame so that calls such as ShowList reach it.
        host->listFrame = frame.get();
        frame->resize(800, 400);
        frame->show();
        // Key clicks and focus checks need a window that is really exposed.
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    }

    void cleanup()
    {
        // The frame goes first, since it was constructed on *host.
        frame.reset();
        host.reset();
    }

    // The captions include their & mnemonics, and the comment field is limited to ten characters.
    void editChLabelsAndMnemonics()
    {
        Edit(0, 2, [](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Edit CH"));
            const struct {
                const char* name;
                const char* text;
            } boxes[] = {{"inhibit", "CH &Inhibit"},
                         {"tag", "&TAG"},
                         {"txInhibit", "T&X Inhibit"},
                         {"poc", "P&OC"},
                         {"duplex", "&Duplex"},
                         {"priority", "&Prio"},
                         {"call", "&Call"}};
            for (const auto& b : boxes)
                QCOMPARE(Find<QCheckBox>(w, b.name)->text(), QString::fromLatin1(b.text));
            QCOMPARE(Find<QGroupBox>(w, "commentBox")->title(), QStringLiteral("C&H Comment"));
            QCOMPARE(Find<QGroupBox>(w, "attributes")->title(), QStringLiteral("Attributes"));
            QCOMPARE(Find<QGroupBox>(w, "flags")->title(), QString());
            QCOMPARE(Find<QLineEdit>(w, "comment")->maxLength(), 10);
            ClickCancel(w);
        });
    }

    void editChInitialValuesAndEnabling_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("oneInUse");
        // inhibit, tag, txInhibit, poc, duplex, priority, call, comment
        QTest::addColumn<QList<bool>>("checked");
        QTest::addColumn<QList<bool>>("enabled");
        using B = QList<bool>;
        // Cases such as "priority row" (row 4) work like this: the Prio box is checked but
        // disabled, and CH Inhibit is disabled too. In "call row" (row 7) the Call and Duplex
        // boxes are disabled. Odd rows and row 234 have Duplex unchecked or disabled. An inhibited
        // row leaves only CH Inhibit enabled.
        QTest::newRow("even row") << 20 << false << B{0, 1, 1, 1, 1, 0, 0} << B{1, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("odd row") << 21 << false << B{0, 0, 0, 1, 0, 0, 0} << B{1, 1, 1, 1, 0, 1, 1, 1};
        QTest::newRow("priority row") << 4 << false << B{0, 1, 0, 0, 1, 1, 0} << B{0, 1, 1, 1, 1, 0, 1, 1};
        QTest::newRow("call row") << 7 << false << B{0, 1, 0, 0, 0, 0, 1} << B{0, 1, 1, 1, 0, 1, 0, 1};
        QTest::newRow("inhibited row") << 10 << false << B{1, 1, 0, 0, 1, 0, 0} << B{1, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("row 234") << 234 << false << B{0, 1, 0, 0, 1, 0, 0} << B{1, 1, 1, 1, 0, 1, 1, 1};
        // OnlyInUse makes row 30 the priority and call row of USA, which list 1 shows, so Prio and
        // Call are checked and neither they nor CH Inhibit may change.
        QTest::newRow("the only channel in use") << 30 << true << B{0, 1, 0, 0, 1, 1, 1} << B{0, 1, 1, 1, 1, 0, 0, 1};
    }

    void editChInitialValuesAndEnabling()
    {
        QFETCH(int, row);
        QFETCH(bool, oneInUse);
        QFETCH(QList<bool>, checked);
        QFETCH(QList<bool>, enabled);
        // The same flags are written to the row in every group, whichever group the dialog shows.
        for (std::string_view g : k7t::kChannelGroupNames) {
            // The flags of the row as the table's checked column reads (duplex is "SMP" zero).
            SetValue(Root(), {"CH", g, Ch(row), "SKIP"}, checked[1] ? 0 : 1);
            SetValue(Root(), {"CH", g, Ch(row), "TXNG"}, checked[2] ? 1 : 0);
            SetValue(Root(), {"CH", g, Ch(row), "PIC"}, checked[3] ? 1 : 0);
            SetValue(Root(), {"CH", g, Ch(row), "SMP"}, checked[4] ? 0 : 1);
        }
        if (oneInUse)
            OnlyInUse(Root(), "USA", row);
        // All views are refreshed after the direct tree edits, so the list holds the new values
        // before the dialog is opened from it.
        frame->UpdateAllViews(nullptr, -1);
        // CHCOMMENT is keyed by channel only, with no group in the path.
        Root()->GetPath({"CHCOMMENT", Ch(row)})->SetText("PIER 9");
        Edit(1, row, [&](QWidget* w) {
            const char* names[] = {"inhibit", "tag", "txInhibit", "poc", "duplex", "priority", "call"};
            for (int i = 0; i < 7; ++i) {
                QVERIFY2(Find<QCheckBox>(w, names[i])->isChecked() == checked[i], names[i]);
                QVERIFY2(Find<QCheckBox>(w, names[i])->isEnabled() == enabled[i], names[i]);
            }
            QCOMPARE(Find<QLineEdit>(w, "comment")->text(), QStringLiteral("PIER 9"));
            QCOMPARE(Find<QLineEdit>(w, "comment")->isEnabled(), bool(enabled[7]));
            ClickCancel(w);
        });
    }

    // CH Inhibit, Prio and Call change what else may be changed, at every click.
    void editChEnablingFollowsClicks()
    {
        // Row 20 starts with every box enabled, so each disabling seen here comes from a click.
        Edit(0, 20, [](QWidget* w) {
            auto* inhibit = Find<QCheckBox>(w, "inhibit");
            auto* priority = Find<QCheckBox>(w, "priority");
            auto* call = Find<QCheckBox>(w, "call");
            Click(priority);
            QVERIFY(!inhibit->isEnabled());
            Click(priority);
            QVERIFY(inhibit->isEnabled());
            Click(call);
            QVERIFY(!inhibit->isEnabled());
            Click(call);
            // With Prio and Call cleared again, inhibiting disables every other box and the
            // comment; clearing it enables them again.
            Click(inhibit);
            for (const char* name : {"tag", "txInhibit", "poc", "duplex", "priority", "call"})
                QVERIFY2(!Find<QCheckBox>(w, name)->isEnabled(), name);
            QVERIFY(!Find<QLineEdit>(w, "comment")->isEnabled());
            Click(inhibit);
            QVERIFY(Find<QLineEdit>(w, "comment")->isEnabled());
            QVERIFY(Find<QCheckBox>(w, "duplex")->isEnabled());
            ClickCancel(w);
        });
    }

    void editChOkStoresTheFlagsAndRoles()
    {
        Edit(0, 20, [](QWidget* w) {
            Click(Find<QCheckBox>(w, "tag"));
            Find<QCheckBox>(w, "txInhibit")->setChecked(true);
            Find<QCheckBox>(w, "poc")->setChecked(true);
            Find<QCheckBox>(w, "duplex")->setChecked(false);
            Find<QCheckBox>(w, "priority")->setChecked(true);
            Find<QCheckBox>(w, "call")->setChecked(true);
            ClickOk(w);
        });
        // List 0 shows group INT, so the roles and flags are read under "INT".
        auto* list = static_cast<CK7TListView*>(frame->List(0));
        QCOMPARE(Value(Root(), {"CH", "INT", "PRIOCH"}), 20);
        QCOMPARE(Value(Root(), {"CH", "INT", "CALLCH"}), 20);
        QCOMPARE(Value(Root(), {"CH", "INT", Ch(20), "TXNG"}), 1);
        QCOMPARE(Value(Root(), {"CH", "INT", Ch(20), "PIC"}), 1);
        // Duplex is stored inverted: unchecking it leaves SMP at 1.
        QCOMPARE(Value(Root(), {"CH", "INT", Ch(20), "SMP"}), 1);
        // Only this group's roles change.
        QCOMPARE(Value(Root(), {"CH", "USA", "PRIOCH"}), 4);
        // The whole list refreshed (the old priority row lost its mark), the row is
        // selected again, the list has the focus and the document counts as modified.
        QCOMPARE(list->CellText(20, 1), QStringLiteral(" P C  "));
        QCOMPARE(list->CellText(4, 1), QStringLiteral("      "));
        QCOMPARE(list->CellText(20, 3), QStringLiteral("INH"));
        QCOMPARE(list->SelectedRow(), 20);
        QCOMPARE(list->window()->focusWidget(), list);
        QVERIFY(host->Document().IsModified());
    }

    void editChCommentIsPaddedLimitedAndShared()
    {
        Edit(0, 10 + 2, [](QWidget* w) {
            auto* comment = Find<QLineEdit>(w, "comment");
            Retype(comment, QStringLiteral("ABCDEFGHIJK"));
            QCOMPARE(comment->text(), QStringLiteral("ABCDEFGHIJ"));  // the eleventh is refused
            // Three characters typed; on Ok the stored text is padded with spaces to ten.
            Retype(comment, QStringLiteral("ABC"));
            ClickOk(w);
        });
        // Channel " 06 " (row 12) of every group: one comment, stored as ten characters.
        QCOMPARE(Root()->GetPath({"CHCOMMENT", Ch(12)})->GetText(), std::string("ABC       "));
        QCOMPARE(frame->List(0)->CellText(12, 6), QStringLiteral("ABC       "));
        // Lists 1 and 2 are shown only after Ok, and they read the same shared comment.
        QCOMPARE(Show(1)->CellText(12, 6), QStringLiteral("ABC       "));
        QCOMPARE(Show(2)->CellText(12, 6), QStringLiteral("ABC       "));
    }

    void editChCancelChangesNothing()
    {
        // A snapshot of INT's rows; Cancel must leave every row equal to it, the document
        // unmodified and row 20 still selected.
        const auto rows = k7t::MemoryChannelRows(Root(), 0);
        Edit(0, 20, [](QWidget* w) {
            Find<QCheckBox>(w, "inhibit")->setChecked(true);
            Retype(Find<QLineEdit>(w, "comment"), QStringLiteral("XYZ"));
            ClickCancel(w);
        });
        QCOMPARE(k7t::MemoryChannelRows(Root(), 0), rows);
        QVERIFY(!host->Document().IsModified());
        QCOMPARE(frame->List(0)->SelectedRow(), 20);
    }

    // Inhibiting through the dialog counts for the keys at once: the last channels in
    // use can never all be inhibited.
    void editChInhibitKeepsTheCountInUse()
    {
        // Only rows 4 and 5 of INT are in use, so the count starts at 2.
        OnlyInUse(Root(), "INT", 4);
        SetValue(Root(), {"CH", "INT", Ch(5), "INH"}, 0);
        frame->UpdateAllViews(nullptr, -1);
        auto* list = static_cast<CK7TListView*>(frame->List(0));
        QCOMPARE(list->ChannelsInUse(), 2);
        Edit(0, 5, [](QWidget* w) {
            Find<QCheckBox>(w, "inhibit")->setChecked(true);
            ClickOk(w);
        });
        // The count drops to 1 as soon as Ok stores the inhibit on row 5.
        QCOMPARE(list->ChannelsInUse(), 1);
        // OnlyInUse left row 6 inhibited; pressing Space on it must leave its INH at 1.
        list->SelectRow(6);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(Value(Root(), {"CH", "INT", Ch(6), "INH"}), 1);
    }

    void editFreeChLabelsAndInitialTexts()
    {
        // Frequencies are shown with five decimals, so the stored "156.050" appears as
        // "156.05000".
        Root()->GetPath({"FREECH", Ch(2), "RXFREQ"})->SetText("156.050");
        Root()->GetPath({"FREECH", Ch(2), "TXFREQ"})->SetText("160.650");
        Root()->GetPath({"FREECH", Ch(2), "NAME"})->SetText("C1");
        Edit(k7t::kFreeList, 2, [](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Edit FreeCH"));
            QStringList labels;
            // Only the visible labels are compared, in the order findChildren returns them.
            for (QLabel* label : w->findChildren<QLabel*>())
                if (label->isVisible())
                    labels << label->text();
            QCOMPARE(labels, QStringList({"&RX Frequency", "&Tx Frequency", "Channel &Name"}));
            QCOMPARE(Find<QLineEdit>(w, "rxFrequency")->text(), QStringLiteral("156.05000"));
            QCOMPARE(Find<QLineEdit>(w, "txFrequency")->text(), QStringLiteral("160.65000"));
            QCOMPARE(Find<QLineEdit>(w, "name")->text(), QStringLiteral("C1"));
            QCOMPARE(Find<QLineEdit>(w, "rxFrequency")->maxLength(), 10);
            QCOMPARE(Find<QLineEdit>(w, "txFrequency")->maxLength(), 10);
            QCOMPARE(Find<QLineEdit>(w, "name")->maxLength(), 3);
            ClickCancel(w);
        });
    }

    // The dialog checks nothing: the nodes parse, bound and convert.
    void editFreeChOk_data()
    {
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("row");  // CH, RX Freq, TX Freq
        QTest::addColumn<std::string>("storedName");
        // Here are some of the cases. The TX column shows "<---" when TX equals RX, for example
        // 156.8 and 156.800. "AB" is stored as "Ab". 156.0531 is shown as 156.05000, and the name
        // "X" is stored blank. An RX of 250 becomes 100.00000, and the text TX "abc" also shows
        // "<---". Names are stored padded to three characters.
        QTest::newRow("duplex pair") << "156.05"
                                     << "160.65"
                                     << "F1A" << QStringList{"F1A", "156.05000", "160.65000"} << std::string("F1A");
        QTest::newRow("same frequencies show <---")
            << "156.8"
            << "156.800"
            << "16" << QStringList{"16", "156.80000", "<---"} << std::string("16 ");
        QTest::newRow("name by the character rule")
            << "156.8"
            << "156.8"
            << "AB" << QStringList{"Ab", "156.80000", "<---"} << std::string("Ab ");
        QTest::newRow("step raster") << "156.0531"
                                     << "156.0531"
                                     << "X" << QStringList{"", "156.05000", "<---"} << std::string("   ");
        QTest::newRow("out of range") << "250"
                                      << "abc"
                                      << "1" << QStringList{"1", "100.00000", "<---"} << std::string("1  ");
    }

    void editFreeChOk()
    {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QString, name);
        QFETCH(QStringList, row);
        QFETCH(std::string, storedName);
        // Row 5 of the free list is free channel 5, which the group lists show at row 239.
        Edit(k7t::kFreeList, 5, [&](QWidget* w) {
            Retype(Find<QLineEdit>(w, "rxFrequency"), rx);
            Retype(Find<QLineEdit>(w, "txFrequency"), tx);
            Retype(Find<QLineEdit>(w, "name"), name);
            ClickOk(w);
        });
        CListViewExs* list = frame->List(k7t::kFreeList);
        QCOMPARE((QStringList{list->CellText(5, 0), list->CellText(5, 1), list->CellText(5, 2)}), row);
        QCOMPARE(Root()->GetPath({"FREECH", Ch(5), "NAME"})->GetText(), storedName);
        QVERIFY(host->Document().IsModified());
        // After Ok the focus returns to the list the dialog was opened from.
        QCOMPARE(list->window()->focusWidget(), list);
        // The group lists show the free channel in row 234 + f when they are shown.
        QCOMPARE(Show(1)->CellText(234 + 5, 0), k7t::FromCore(storedName));
    }

    // Each edit dialog keeps its kind as its title and names its record for a screen
    // reader; it is wide enough for its title beside the title bar's buttons.
    void editDialogsNameTheirRecord_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("record");
        // Rows 32 and 33 are channels 16 and 16A; free row 2 is F3 and weather row 1 is WX 2, as
        // the rows count from zero.
        QTest::newRow("memory") << 0 << 32 << QStringLiteral("Edit CH") << QStringLiteral("INT 16");
        QTest::newRow("memory A") << 1 << 33 << QStringLiteral("Edit CH") << QStringLiteral("USA 16A");
        QTest::newRow("free") << static_cast<int>(k7t::kFreeList) << 2 << QStringLiteral("Edit FreeCH")
                              << QStringLiteral("F3");
        QTest::newRow("weather") << static_cast<int>(k7t::kWxList) << 1 << QStringLiteral("Edit WXCH")
                                 << QStringLiteral("WX 2");
    }

    void editDialogsNameTheirRecord()
    {
        QFETCH(int, list);
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QString, record);
        Edit(list, row, [&](QWidget* w) {
            QCOMPARE(w->windowTitle(), title);
            QCOMPARE(w->accessibleDescription(), record);
            QFont bold = w->font();
            bold.setBold(true);
            // The width must hold the bold title plus six line heights for the title bar buttons:
            // a 100-pixel title with 15-pixel lines needs at least 190 pixels.
            QVERIFY(w->width() >= QFontMetrics(bold).horizontalAdvance(title) + 6 * QFontMetrics(bold).height());
            ClickCancel(w);
        });
    }

    void editWxCh()
    {
        // ATR 0 shows as a checked Appear box; clicking it stores ATR 1, which the list shows as
        // "Disappear".
        SetValue(Root(), {"WXCH", Ch(4), "ATR"}, 0);
        Root()->GetPath({"WXCH", Ch(4), "COMMENT"})->SetText("NOAA WX");
        Edit(k7t::kWxList, 4, [](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Edit WXCH"));
            auto* appear = Find<QCheckBox>(w, "appear");
            auto* comment = Find<QLineEdit>(w, "comment");
            QCOMPARE(appear->text(), QStringLiteral("&Appear"));
            // The dialog's first label is the comment's.
            QCOMPARE(w->findChild<QLabel*>()->text(), QStringLiteral("&Comment"));
            QVERIFY(appear->isChecked());
            QCOMPARE(comment->text(), QStringLiteral("NOAA WX"));
            QCOMPARE(comment->maxLength(), 10);
            Click(appear);
            Retype(comment, QStringLiteral("COAST"));
            ClickOk(w);
        });
        CListViewExs* list = frame->List(k7t::kWxList);
        QCOMPARE(Value(Root(), {"WXCH", Ch(4), "ATR"}), 1);
        // The tree keeps the comment padded to ten characters, while the list column shows it
        // without the padding.
        QCOMPARE(Root()->GetPath({"WXCH", Ch(4), "COMMENT"})->GetText(), std::string("COAST     "));
        QCOMPARE(list->CellText(4, 1), QStringLiteral("Disappear"));
        QCOMPARE(list->CellText(4, 2), QStringLiteral("COAST"));
        QVERIFY(host->Document().IsModified());
    }
};

// Creates the application object and runs each private slot as a test, calling init before it and
// cleanup after it.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"

/*
 * Drives the whole settings property sheet through Qt Test the way a person would: clicking tabs,
 * typing, toggling with the space key and pasting. It runs over a FakeViewHost that supplies the
 * node tree, the page to open on and the maker-reserve mode, and that records reported page
 * changes and message boxes. Fixture builds and shows the sheet, routes every CFilterEdit's beep
 * into a counter, and finds controls by their own text or their label's, so the tests also pin the
 * visible labels. Each slot checks one behaviour: the page set, the remembered tab, list entries,
 * input filters and clamping, WX rules across pages, the ATIS code gate on leaving a page or
 * pressing OK, and that Cancel or unedited pages leave the tree as it was.
 */
#include <map>
#include <memory>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include "model/CNode.h"
#include "settings/CFilterEdit.h"
#include "settings/CTabSelchkPropSheet.h"
#include "settings/PropertyPage.h"
#include "tests/settings/FakeViewHost.h"

using k7t::test::FakeViewHost;

namespace {

// Tab positions of the pages; the MakerReserved tab exists only in maker-reserve mode.
enum Page { Common = 0, Atis = 1, Expert = 2, MakerReserved = 3 };

// Every value and text below "COMMON", "ATIS" and "MakerReserved", by path.
using Snapshot = std::map<std::string, std::pair<int, std::string>>;
// Depth-first; each node is keyed by its group name followed by "." and every child's name down
// the path.
void Collect(const CNode* node, const std::string& path, Snapshot& out)
{
    out[path] = {node->GetValue(), node->GetText()};
    for (const CNode* child : node->Children())
        Collect(child, path + "." + child->GetName(), out);
}
// Covers only the three setting groups, so nodes outside them never affect a comparison.
Snapshot Settings(const CNode* root)
{
    Snapshot snapshot;
    for (const char* group : {"COMMON", "ATIS", "MakerReserved"})
        Collect(root->GetChild(group), group, snapshot);
    return snapshot;
}

// A sheet over a fake frame, shown as the frame shows it, with refused keys counted.
struct Fixture {
    // The host is configured here, before Open builds the sheet from it.
    explicit Fixture(int firstPage = 0, bool makerReserve = false)
    {
        host.page = firstPage;
        host.SetMakerReserve(makerReserve);
    }

    CNode* Node(std::initializer_list<std::string_view> path) const { return host.Root()->GetPath(path); }
    int Value(std::initializer_list<std::string_view> path) const { return Node(path)->GetValue(); }

    // Each call builds a new sheet. Beep hooks are set before the sheet is shown, so every refused
    // key is counted. A window that never gets exposed only logs a warning, so the test's own
    // checks report what went wrong.
    CTabSelchkPropSheet& Open()
    {
        sheet = std::make_unique<CTabSelchkPropSheet>(host);
        for (auto* edit : sheet->findChildren<CFilterEdit*>())
            edit->SetBeep([this] { ++beeps; });
        sheet->show();
        if (!QTest::qWaitForWindowExposed(sheet.get()))
            qWarning("sheet not exposed");
        return *sheet;
    }

    k7t::PropertyPage* Page(int index) const { return sheet->Page(index); }
    QTabBar* Tabs() const { return sheet->findChild<QTabBar*>(); }
    QStackedWidget* Stack() const { return sheet->findChild<QStackedWidget*>(); }
    QPushButton* Button(QDialogButtonBox::StandardButton which) const
    {
        return sheet->findChild<QDialogButtonBox*>()->button(which);
    }

    // A control found as the person finds it: by its own text or its label's.
    QCheckBox* Box(int page, const QString& text) const
    {
        // Matches the box's exact text; returns null with a warning when no box on that page
        // matches.
        for (auto* box : Page(page)->findChildren<QCheckBox*>())
            if (box->text() == text)
                return box;
        qWarning() << "no check box" << text;
        return nullptr;
    }
    template <class T>
    T* Field(int page, const QString& label) const
    {
        // Finds the label with exactly this text and returns its buddy as a T. The result is null
        // when no label matches or the buddy is not a T.
        for (auto* l : Page(page)->findChildren<QLabel*>())
            if (l->text() == label)
                return qobject_cast<T*>(l->buddy());
        qWarning() << "no label" << label;
        return nullptr;
    }

    // Clicks the centre of the tab's rectangle, so the tab bar gets a real mouse press, including
    // whatever the sheet does to refuse a change.
    void ClickTab(int index) const { QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(index).center()); }
    void Ok() const { QTest::mouseClick(Button(QDialogButtonBox::Ok), Qt::LeftButton); }

    FakeViewHost host;
    std::unique_ptr<CTabSelchkPropSheet> sheet;
    int beeps = 0;
};

// Replaces an edit's text by typing, as the person would.
void Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    // Selecting all and pressing Backspace clears the old text through key events, so the filter
    // sees each typed key; typing "" just clears the field.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Clicks a check box from the keyboard, as the person may.
void Toggle(QCheckBox* box)
{
    box->setFocus();
    // Space on a focused check box toggles it and emits the same signals as a mouse click.
    QTest::keyClick(box, Qt::Key_Space);
}

QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

}  // namespace

// Each slot with a _data companion runs once per row added there, with QFETCH reading that row's
// columns.
class SettingsSheetTest : public QObject {
    Q_OBJECT
private slots:
    void pagesFollowMakerReserveMode_data();
    void pagesFollowMakerReserveMode();
    void opensOnTheRememberedPageAndReportsTabChanges();
    void listsOfferTheirEntriesInThePagesOrder_data();
    void listsOfferTheirEntriesInThePagesOrder();
    void scramblerCodeClampsToTheUnit_data();
    void scramblerCodeClampsToTheUnit();
    void filteredEditsRefuseCharactersWithABeep_data();
    void filteredEditsRefuseCharactersWithABeep();
    void pasteObeysTheFilter();
    void contextMenuPasteObeysTheFilter();
    void expertWxRuleReachesTheCommonPage();
    void expertWxRuleWithoutVisitingCommon();
    void checkingWxAgainEnablesWithoutChecking();
    void incompleteAtisCodeKeepsThePageOnATabChange();
    void incompleteAtisCodeKeepsTheSheetOpenOnOk();
    void timerEntriesReachTheNodes_data();
    void timerEntriesReachTheNodes();
    void useBoxesAreInverted();
    void cancelAfterEditingEveryPageChangesNothing();
    void okWithoutMakerReserveLeavesItsNodesAlone();
    void unlabelledListValueSurvivesOk();
    void pllGroupStaysHidden();
    void execAppliesOnOk();
};

void SettingsSheetTest::pagesFollowMakerReserveMode_data()
{
    QTest::addColumn<bool>("makerReserve");
    QTest::addColumn<QStringList>("captions");
    // Captions keep their surrounding spaces and are compared as they are.
    QTest::newRow("normal") << false << QStringList{" Common ", " ATIS Code ", " Expert "};
    QTest::newRow("maker reserve") << true << QStringList{" Common ", " ATIS Code ", " Expert ", " Maker Reserved "};
}

void SettingsSheetTest::pagesFollowMakerReserveMode()
{
    QFETCH(bool, makerReserve);
    QFETCH(QStringList, captions);
    Fixture f(0, makerReserve);
    auto& sheet = f.Open();
    QCOMPARE(sheet.windowTitle(), QString("Setting"));
    QStringList shown;
    for (int i = 0; i < f.Tabs()->count(); ++i)
        shown << f.Tabs()->tabText(i);
    QCOMPARE(shown, captions);
    QCOMPARE(f.Stack()->count(), captions.size());
    // OK and Cancel only.
    const auto buttons = sheet.findChild<QDialogButtonBox*>()->buttons();
    QCOMPARE(buttons.size(), 2);
    QVERIFY(f.Button(QDialogButtonBox::Ok));
    QVERIFY(f.Button(QDialogButtonBox::Cancel));
}

void SettingsSheetTest::opensOnTheRememberedPageAndReportsTabChanges()
{
    {
        // Opened on Expert: nothing is reported to the host until the person changes the tab.
        Fixture f(Expert);
        f.Open();
        QCOMPARE(f.Tabs()->currentIndex(), int(Expert));
        QCOMPARE(f.Stack()->currentWidget(), f.Page(Expert));
        QVERIFY(f.host.reportedPages.empty());

        f.ClickTab(Common);
        QTRY_COMPARE(f.Stack()->currentWidget(), f.Page(Common));
        QCOMPARE(f.Tabs()->currentIndex(), int(Common));
        f.ClickTab(Atis);
        QTRY_COMPARE(f.Stack()->currentWidget(), f.Page(Atis));
        QCOMPARE(f.host.reportedPages, (std::vector<int>{Common, Atis}));

        // Keys change pages too, and are reported the same way.
        QTest::keyClick(f.sheet.get(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f.Stack()->currentWidget(), f.Page(Expert));
        QCOMPARE(f.host.reportedPages, (std::vector<int>{Common, Atis, Expert}));
    }
    {
        // A page that no longer exists (maker reserve off): the first page.
        Fixture f(MakerReserved);
        f.Open();
        QCOMPARE(f.Tabs()->currentIndex(), int(Common));
    }
}

void SettingsSheetTest::listsOfferTheirEntriesInThePagesOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("scan function") << int(Common) << "Scan Function" << QStringList{"Normal", "Priority", "OFF"};
    QTest::newRow("scan timer") << int(Common) << "Scan Timer" << QStringList{"OFF", "ON"};
    QTest::newRow("lcd int") << int(Common) << "LCD Symbol INT" << QStringList{"Appear", "Disappear", "ATIS"};
    QTest::newRow("scramble unit") << int(Common) << "Scramble Unit" << QStringList{"SX-507", "SX-41 #02"};
    QTest::newRow("tx power") << int(Expert) << "TX Power" << QStringList{"5W", "1W"};
    QTest::newRow("ptt") << int(Expert) << "PTT during Scan" << QStringList{"Accept", "Inhibit"};
    QTest::newRow("dual/tri sorted") << int(Expert) << "Dual/Tri Watch"
                                     << QStringList{"Dual/TriWatch", "Dualwatch (Only)", "OFF"};
}

void SettingsSheetTest::listsOfferTheirEntriesInThePagesOrder()
{
    QFETCH(int, page);
    QFETCH(QString, label);
    QFETCH(QStringList, entries);
    Fixture f;
    f.Open();
    auto* list = f.Field<QComboBox>(page, label);
    QVERIFY(list);
    QCOMPARE(Items(list), entries);
}

void SettingsSheetTest::scramblerCodeClampsToTheUnit_data()
{
    QTest::addColumn<int>("unit");  // node value: 0 "SX-41 #02", 1 "SX-507"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterFocusLoss");
    QTest::addColumn<QString>("afterUnitChange");
    // afterFocusLoss is the code clamped to the current unit's range, and afterUnitChange is that
    // text clamped again to the other unit's range. For example, "200" on unit 0 becomes "127" and
    // then "32", and "0" on unit 0 stays "0" and then becomes "1".
    QTest::newRow("SX-507 99") << 1 << "99"
                               << "32"
                               << "32";
    QTest::newRow("SX-41 200") << 0 << "200"
                               << "127"
                               << "32";
    QTest::newRow("SX-507 0") << 1 << "0"
                              << "1"
                              << "1";
    QTest::newRow("SX-41 99 then SX-507") << 0 << "99"
                                          << "99"
                                          << "32";
    QTest::newRow("SX-41 0") << 0 << "0"
                             << "0"
                             << "1";
}

void SettingsSheetTest::scramblerCodeClampsToTheUnit()
{
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(QString, afterFocusLoss);
    QFETCH(QString, afterUnitChange);
    Fixture f;
    f.Node({"COMMON", "NORMAL", "ScramUnit"})->SetValue(unit);
    f.Open();
    auto* code = f.Field<QLineEdit>(Common, "Scramble Code");
    auto* list = f.Field<QComboBox>(Common, "Scramble Unit");
    QVERIFY(code && list);

    Type(code, typed);
    list->setFocus();  // the code field loses the focus
    QCOMPARE(code->text(), afterFocusLoss);

    // Pick the other unit from the keyboard, as the person does.
    QTest::keyClick(list, unit == 1 ? Qt::Key_Down : Qt::Key_Up);
    // The unit stored as 1 is listed first, so Down from it and Up from the unit stored as 0 both
    // select the other unit; the code is then re-clamped to that range.
    QCOMPARE(code->text(), afterUnitChange);
}

void SettingsSheetTest::filteredEditsRefuseCharactersWithABeep_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
    // Each refused character beeps once. Characters past the field's length, ten for the ATIS code
    // and three for the scramble code, are dropped without a beep. In the TOT field "-" is refused
    // while the point is kept.
    QTest::newRow("atis letter") << int(Atis) << "ATIS ID Code"
                                 << "12a3"
                                 << "123" << 1;
    QTest::newRow("atis point") << int(Atis) << "ATIS ID Code"
                                << "1.2"
                                << "12" << 1;
    QTest::newRow("atis limit") << int(Atis) << "ATIS ID Code"
                                << "0123456789012"
                                << "0123456789" << 0;
    QTest::newRow("code point") << int(Common) << "Scramble Code"
                                << "1.2"
                                << "12" << 1;
    QTest::newRow("code limit") << int(Common) << "Scramble Code"
                                << "1234"
                                << "123" << 0;
    QTest::newRow("timer point") << int(Expert) << "Start Timer 1st (2.0-25.5 sec)"
                                 << "2.5x"
                                 << "2.5" << 1;
    QTest::newRow("maker timer") << int(MakerReserved) << "TOT Timer (0 - 600 sec)"
                                 << "30-0.9"
                                 << "300.9" << 1;
}

void SettingsSheetTest::filteredEditsRefuseCharactersWithABeep()
{
    QFETCH(int, page);
    QFETCH(QString, label);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    // Maker-reserve mode is on, so the MakerReserved row's page exists.
    Fixture f(page, true);
    f.Open();
    auto* edit = f.Field<CFilterEdit>(page, label);
    QVERIFY(edit);
    // The beep hook and the CharacterRejected signal must both fire once per refused character.
    QSignalSpy rejected(edit, &CFilterEdit::CharacterRejected);
    Type(edit, typed);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(f.beeps, beeps);
    QCOMPARE(rejected.count(), beeps);
    // Editing keys always pass.
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Backspace removes the last character and adds no beep.
    QCOMPARE(edit->text(), shown.chopped(1));
    QCOMPARE(f.beeps, beeps);
}

void SettingsSheetTest::pasteObeysTheFilter()
{
    Fixture f(Atis);
    f.Open();
    auto* code = f.Field<CFilterEdit>(Atis, "ATIS ID Code");
    QVERIFY(code);
    Type(code, "");
    // Pasted text is filtered character by character: "01-23 45x" keeps its six digits, and the
    // three refused characters give a single beep for the whole paste.
    QGuiApplication::clipboard()->setText("01-23 45x");
    QTest::keyClick(code, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(code->text(), QString("012345"));
    QCOMPARE(f.beeps, 1);
}

void SettingsSheetTest::contextMenuPasteObeysTheFilter()
{
    Fixture f(Common);
    f.Open();
    auto* code = f.Field<CFilterEdit>(Common, "Scramble Code");
    QVERIFY(code);
    Type(code, "");
    QGuiApplication::clipboard()->setText("2x7");
    // The context menu event is sent straight to the field, and the menu it opens is the active
    // popup. Its Paste action is matched with contains, so text around the word doesn't matter.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), code->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(code, &event);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().contains("Paste"))
            paste = action;
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    // The field lost the focus to the menu, and its rules wrote the empty code as 0.
    QCOMPARE(code->text(), QString("027"));
    QCOMPARE(f.beeps, 1);
}

void SettingsSheetTest::expertWxRuleReachesTheCommonPage()
{
    // Unchecking WX on Expert must clear and disable its WX Alert at once. Switching to Common
    // applies the same rule to that page's alert, and OK stores 0 in all three nodes.
    Fixture f(Expert);
    f.Node({"COMMON", "EXPERT", "UsableCH-WX"})->SetValue(1);
    f.Node({"COMMON", "SETMODE", "WXAlert"})->SetValue(1);
    f.Node({"COMMON", "NORMAL", "WXAlert"})->SetValue(1);
    f.Open();
    QCheckBox* wx = f.Box(Expert, "WX");
    QCheckBox* setModeAlert = f.Box(Expert, "WX Alert");
    QVERIFY(setModeAlert->isChecked() && setModeAlert->isEnabled());

    Toggle(wx);
    QVERIFY(!wx->isChecked());
    QVERIFY(!setModeAlert->isChecked());
    QVERIFY(!setModeAlert->isEnabled());

    f.ClickTab(Common);
    QTRY_COMPARE(f.Stack()->currentWidget(), f.Page(Common));
    QCheckBox* commonAlert = f.Box(Common, "WX Alert");
    QVERIFY(!commonAlert->isChecked());
    QVERIFY(!commonAlert->isEnabled());

    f.Ok();
    QCOMPARE(f.sheet->result(), int(QDialog::Accepted));
    QCOMPARE(f.Value({"COMMON", "NORMAL", "WXAlert"}), 0);
    QCOMPARE(f.Value({"COMMON", "SETMODE", "WXAlert"}), 0);
    QCOMPARE(f.Value({"COMMON", "EXPERT", "UsableCH-WX"}), 0);
}

void SettingsSheetTest::expertWxRuleWithoutVisitingCommon()
{
    Fixture f(Expert);
    f.Node({"COMMON", "EXPERT", "UsableCH-WX"})->SetValue(1);
    f.Node({"COMMON", "SETMODE", "WXAlert"})->SetValue(1);
    f.Node({"COMMON", "NORMAL", "WXAlert"})->SetValue(1);
    f.Open();
    // Only the Expert page's rule runs here; the Common page is never made active.
    Toggle(f.Box(Expert, "WX"));
    f.Ok();
    QCOMPARE(f.sheet->result(), int(QDialog::Accepted));
    QCOMPARE(f.Value({"COMMON", "EXPERT", "UsableCH-WX"}), 0);
    QCOMPARE(f.Value({"COMMON", "SETMODE", "WXAlert"}), 0);
    // The Common page's rule runs only when that page becomes active.
    QCOMPARE(f.Value({"COMMON", "NORMAL", "WXAlert"}), 1);
}

void SettingsSheetTest::checkingWxAgainEnablesWithoutChecking()
{
    Fixture f(Expert);
    f.Node({"COMMON", "EXPERT", "UsableCH-WX"})->SetValue(0);
    f.Node({"COMMON", "NORMAL", "WXAlert"})->SetValue(1);
    // Both modified flags are cleared, so any later modification comes only from what the sheet
    // does.
    f.host.Root()->SetModifiedTree(false);
    f.Open();
    QCheckBox* setModeAlert = f.Box(Expert, "WX Alert");
    // WX starts off, so the set-mode alert starts disabled. Checking WX again enables it and
    // leaves it unchecked.
    QVERIFY(!setModeAlert->isEnabled());
    Toggle(f.Box(Expert, "WX"));
    QVERIFY(setModeAlert->isEnabled());
    QVERIFY(!setModeAlert->isChecked());
    f.ClickTab(Common);
    QTRY_COMPARE(f.Stack()->currentWidget(), f.Page(Common));
    QCheckBox* commonAlert = f.Box(Common, "WX Alert");
    QVERIFY(commonAlert->isEnabled());
    // WX was usable again when the Common page became active: its alert kept its value.
    QVERIFY(commonAlert->isChecked());
    // The scratch copy is not an edit.
    f.sheet->reject();
    QVERIFY(!f.host.document.IsModified());
}

// Records what the tab bar and the page stack show at every paint.
class PaintRecorder : public QObject {
public:
    // Records the current tab and page index at each paint; returning false lets the paint go
    // ahead. This lets the test show that a refused tab was never drawn, not even for one frame.
    PaintRecorder(QTabBar* tabs, QStackedWidget* stack) : m_tabs(tabs), m_stack(stack)
    {
        tabs->installEventFilter(this);
        stack->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            tabsPainted << m_tabs->currentIndex();
            stackPainted << m_stack->currentIndex();
        }
        return false;
    }
    QList<int> tabsPainted, stackPainted;

private:
    QTabBar* m_tabs;
    QStackedWidget* m_stack;
};

void SettingsSheetTest::incompleteAtisCodeKeepsThePageOnATabChange()
{
    Fixture f(Atis);
    f.Open();
    auto* code = f.Field<CFilterEdit>(Atis, "ATIS ID Code");
    // Nine digits, one short of a valid code.
    Type(code, "012345678");
    PaintRecorder recorder(f.Tabs(), f.Stack());

    f.ClickTab(Expert);
    // Clicking another tab must raise exactly one message box with this text and style 0, keep the
    // ATIS tab and page, return focus to the code field, and report nothing.
    QTRY_COMPARE(f.host.ui.boxes.size(), std::size_t(1));
    QCOMPARE(f.host.ui.boxes[0].text, std::string("Illegal ATIS ID Code   "));
    QCOMPARE(f.host.ui.boxes[0].style, 0u);  // OK only, no icon
    // Gives pending paints time to happen, so the recorder would catch a brief switch.
    QTest::qWait(50);
    QCOMPARE(f.Tabs()->currentIndex(), int(Atis));
    QCOMPARE(f.Stack()->currentWidget(), f.Page(Atis));
    QCOMPARE(f.sheet->focusWidget(), code);
    QVERIFY(f.host.reportedPages.empty());
    for (int shown : recorder.tabsPainted)
        QCOMPARE(shown, int(Atis));
    for (int shown : recorder.stackPainted)
        QCOMPARE(shown, int(Atis));

    // From the keyboard as well.
    QTest::keyClick(f.sheet.get(), Qt::Key_Tab, Qt::ControlModifier);
    // Ctrl+Tab is refused the same way and raises a second box.
    QTRY_COMPARE(f.host.ui.boxes.size(), std::size_t(2));
    QCOMPARE(f.Tabs()->currentIndex(), int(Atis));
    QVERIFY(f.host.reportedPages.empty());
    for (int shown : recorder.tabsPainted)
        QCOMPARE(shown, int(Atis));

    // Ten digits: the page may be left.
    QTest::keyClick(code, Qt::Key_9);
    // With ten digits the change goes through and is reported, and no further box appears.
    f.ClickTab(Expert);
    QTRY_COMPARE(f.Stack()->currentWidget(), f.Page(Expert));
    QCOMPARE(f.host.reportedPages, std::vector<int>{Expert});
    QCOMPARE(f.host.ui.boxes.size(), std::size_t(2));
}

void SettingsSheetTest::incompleteAtisCodeKeepsTheSheetOpenOnOk()
{
    // The tree must stay exactly as before when OK is refused, so nothing is applied before the
    // code is checked.
    Fixture f(Atis);
    f.Node({"ATIS", "IDCode"})->SetText("1111111111");
    const Snapshot before = Settings(f.host.Root());
    f.Open();
    auto* code = f.Field<CFilterEdit>(Atis, "ATIS ID Code");
    Type(code, "012345678");
    f.Ok();
    QCOMPARE(f.host.ui.boxes.size(), std::size_t(1));
    QCOMPARE(f.host.ui.boxes[0].text, std::string("Illegal ATIS ID Code   "));
    QVERIFY(f.sheet->isVisible());
    QCOMPARE(f.sheet->focusWidget(), code);
    QCOMPARE(Settings(f.host.Root()), before);

    // The tenth digit makes OK close the sheet as accepted and store the code as the node's text.
    QTest::keyClick(code, Qt::Key_9);
    f.Ok();
    QVERIFY(!f.sheet->isVisible());
    QCOMPARE(f.sheet->result(), int(QDialog::Accepted));
    QCOMPARE(f.Node({"ATIS", "IDCode"})->GetText(), std::string("0123456789"));
}

void SettingsSheetTest::timerEntriesReachTheNodes_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    const QString start1 = "Start Timer 1st (2.0-25.5 sec)";
    // Each row sets the node to value before opening and checks the text shown, then types and
    // checks the number stored on OK. The rows mirror the page-level cases, for example "2.4"
    // storing 24 tenths and "10" rising to the scan speed's minimum 30.
    QTest::newRow("start 2.4") << int(Expert) << start1 << "COMMON.EXPERT.PSave-StartTimer1" << 25 << "2.5"
                               << "2.4" << 24;
    QTest::newRow("start 30") << int(Expert) << start1 << "COMMON.EXPERT.PSave-StartTimer1" << 25 << "2.5"
                              << "30" << 255;
    QTest::newRow("start 1.0") << int(Expert) << start1 << "COMMON.EXPERT.PSave-StartTimer1" << 25 << "2.5"
                               << "1.0" << 20;
    QTest::newRow("start 2nd") << int(Expert) << "Start Timer 2nd (OFF(0)-255 sec)"
                               << "COMMON.EXPERT.PSave-StartTimer2" << 60 << "60"
                               << "12.7" << 12;
    QTest::newRow("off timer") << int(MakerReserved) << "PowerSave OFF Timer (0.00 - 2.55 sec)"
                               << "MakerReserved.PSave-OffTimer1" << 12 << "0.12"
                               << "1" << 100;
    QTest::newRow("tot timer") << int(MakerReserved) << "TOT Timer (0 - 600 sec)"
                               << "MakerReserved.TOTTimer" << 300 << "300"
                               << "300.9" << 300;
    QTest::newRow("scan speed") << int(MakerReserved) << "Scan Speed (30 - 200 msec)"
                                << "MakerReserved.DualWatchTimer" << 60 << " 60"
                                << "10" << 30;
}

void SettingsSheetTest::timerEntriesReachTheNodes()
{
    QFETCH(int, page);
    QFETCH(QString, label);
    QFETCH(QString, node);
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    // Maker-reserve mode is on, so the MakerReserved rows have their page.
    Fixture f(page, true);
    CNode* target = f.host.Root();
    for (const QString& name : node.split('.'))
        target = target->GetChild(name.toStdString());
    QVERIFY(target);
    target->SetValue(value);
    f.Open();
    auto* edit = f.Field<CFilterEdit>(page, label);
    QVERIFY(edit);
    QCOMPARE(edit->text(), shown);
    Type(edit, typed);
    f.Ok();
    QCOMPARE(f.sheet->result(), int(QDialog::Accepted));
    QCOMPARE(target->GetValue(), stored);
}

void SettingsSheetTest::useBoxesAreInverted()
{
    Fixture f(Atis);
    f.Node({"ATIS", "NOTUSE-INT"})->SetValue(0);
    f.Node({"ATIS", "NOTUSE-USA"})->SetValue(1);
    f.Node({"ATIS", "IDCode"})->SetText("0123456789");
    f.Open();
    // The boxes show the negation of the NOTUSE nodes, and after one toggle each OK stores the
    // flipped values.
    QCheckBox* useInt = f.Box(Atis, "Use INT CH");
    QCheckBox* useUsa = f.Box(Atis, "Use USA CH");
    QVERIFY(useInt->isChecked());
    QVERIFY(!useUsa->isChecked());
    Toggle(useInt);
    Toggle(useUsa);
    f.Ok();
    QCOMPARE(f.Value({"ATIS", "NOTUSE-INT"}), 1);
    QCOMPARE(f.Value({"ATIS", "NOTUSE-USA"}), 0);
}

void SettingsSheetTest::cancelAfterEditingEveryPageChangesNothing()
{
    // Edits are made on all four pages, then the sheet is cancelled. The modified flags are
    // cleared first, so IsModified reflects only the sheet's actions.
    Fixture f(Common, true);
    f.Node({"COMMON", "EXPERT", "UsableCH-WX"})->SetValue(1);
    f.host.document.SetModifiedFlag(false);
    f.host.Root()->SetModifiedTree(false);
    const Snapshot before = Settings(f.host.Root());
    f.Open();

    Toggle(f.Box(Common, "Operation Beep"));
    Type(f.Field<QLineEdit>(Common, "Clone Comment"), "CHANGED");
    Type(f.Field<QLineEdit>(Common, "Scramble Code"), "5");
    f.ClickTab(Atis);
    QTRY_COMPARE(f.Stack()->currentWidget(), f.Page(Atis));
    Type(f.Field<QLineEdit>(Atis, "ATIS ID Code"), "9999999999");
    Toggle(f.Box(Atis, "TX Without ATIS"));
    f.ClickTab(Expert);
    QTRY_COMPARE(f.Stack()->currentWidget(), f.Page(Expert));
    Toggle(f.Box(Expert, "WX"));
    Type(f.Field<QLineEdit>(Expert, "Start Timer 1st (2.0-25.5 sec)"), "9.9");
    f.ClickTab(MakerReserved);
    QTRY_COMPARE(f.Stack()->currentWidget(), f.Page(MakerReserved));
    Type(f.Field<QLineEdit>(MakerReserved, "TOT Timer (0 - 600 sec)"), "10");
    Toggle(f.Box(MakerReserved, "T/A mode"));

    QTest::mouseClick(f.Button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(f.sheet->result(), int(QDialog::Rejected));
    // The scratch copy of "UsableCH-WX" followed the page; it is never stored.
    Snapshot after = Settings(f.host.Root());
    // The scratch node alone is allowed to differ; copying its old value back makes every other
    // node count in the comparison.
    after["COMMON.EXPERT.UsableCH-WX_tmp"] = before.at("COMMON.EXPERT.UsableCH-WX_tmp");
    QCOMPARE(after, before);
    QVERIFY(!f.host.document.IsModified());
}

void SettingsSheetTest::okWithoutMakerReserveLeavesItsNodesAlone()
{
    // With three pages, OK marks COMMON modified even without edits, while MakerReserved, whose
    // page is absent, stays unmarked.
    Fixture f(Common, false);
    f.host.Root()->SetModifiedTree(false);
    f.Open();
    f.Ok();
    QCOMPARE(f.sheet->result(), int(QDialog::Accepted));
    QVERIFY(!f.Node({"MakerReserved"})->IsModifiedTree());
    QVERIFY(f.Node({"COMMON"})->IsModifiedTree());
}

void SettingsSheetTest::unlabelledListValueSurvivesOk()
{
    Fixture f(Expert);
    f.Node({"COMMON", "EXPERT", "Dual/TriWatch"})->SetValue(2);
    f.Open();
    // The unlabelled value 2 shows as no selection, index -1, and OK must still leave 2 in the
    // node.
    QCOMPARE(f.Field<QComboBox>(Expert, "Dual/Tri Watch")->currentIndex(), -1);
    f.Ok();
    QCOMPARE(f.Value({"COMMON", "EXPERT", "Dual/TriWatch"}), 2);
}

void SettingsSheetTest::pllGroupStaysHidden()
{
    Fixture f(MakerReserved, true);
    f.Node({"MakerReserved", "PLL-TX2-Vout"})->SetValue(77);
    f.Open();
    // The group box is found by its object name and title. It and every list on the page must stay
    // hidden, yet OK still writes 77 back.
    auto* pll = f.Page(MakerReserved)->findChild<QGroupBox*>("26211");
    QVERIFY(pll);
    QCOMPARE(pll->title(), QString("PLL"));
    QVERIFY(!pll->isVisible());
    for (auto* list : f.Page(MakerReserved)->findChildren<QComboBox*>())
        QVERIFY(!list->isVisible());
    // Hidden, they still write back what they read.
    f.Ok();
    QCOMPARE(f.Value({"MakerReserved", "PLL-TX2-Vout"}), 77);
}

void SettingsSheetTest::execAppliesOnOk()
{
    FakeViewHost host;
    host.Root()->GetPath({"COMMON", "NORMAL", "Beep"})->SetValue(0);
    CTabSelchkPropSheet sheet(host);
    // The single shot runs once exec's event loop has started: it checks the box found by object
    // name and clicks OK, so exec returns Accepted and Beep is stored as 1.
    QTimer::singleShot(0, &sheet, [&sheet] {
        sheet.Page(Common)->findChild<QCheckBox*>("21251")->setChecked(true);
        sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(sheet.exec(), int(QDialog::Accepted));
    QCOMPARE(host.Root()->GetPath({"COMMON", "NORMAL", "Beep"})->GetValue(), 1);
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(SettingsSheetTest)
#include "SettingsSheetTest.moc"

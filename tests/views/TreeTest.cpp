/*
 * Checks the tree view that offers the channel lists. It has a root item "OZ-K7T" with data -1 and
 * one child per list, whose Qt::UserRole data is the list number (0 INT, 1 USA, 2 CAN, 3 FREE, 4
 * WX). The USA, CAN and WX children appear only when their COMMON/EXPERT usable value is 1, while
 * INT and FREE appear in every case. Each test gets a fresh FakeViewHost from init with all three
 * groups usable, changes values before calling Build, and drives the tree through QTest clicks and
 * keys so that the tree's own selection handling reaches the frame. cleanup destroys the window,
 * and with it both views, before the host they were built with.
 */
#include <QHBoxLayout>
#include <QtTest>

#include "FakeViewHost.h"
#include "ViewTestSupport.h"
#include "views/CK7TFreechView.h"
#include "views/CK7TListFrame.h"
#include "views/CK7TTreeView.h"

using k7t::test::FakeViewHost;
using k7t::test::SetValue;

namespace {

// Writes 1 or 0 to each of the three usable values; SetValue does nothing for a path the node tree
// lacks.
void SetUsable(CNode* root, bool usa, bool can, bool wx)
{
    SetValue(root, {"COMMON", "EXPERT", "UsableCH-USA"}, usa ? 1 : 0);
    SetValue(root, {"COMMON", "EXPERT", "UsableCH-CAN"}, can ? 1 : 0);
    SetValue(root, {"COMMON", "EXPERT", "UsableCH-WX"}, wx ? 1 : 0);
}

// Collects the root's child texts in display order, so that a test can compare the whole item list
// in one check.
QStringList ChildTexts(const CK7TTreeView& tree)
{
    QStringList texts;
    for (int i = 0; i < tree.Root()->childCount(); ++i)
        texts << tree.Root()->child(i)->text(0);
    return texts;
}

// Returns the child whose UserRole data equals the list number, or nullptr when no child carries
// it; the tests use the null result to see that a group's item has gone.
QTreeWidgetItem* ItemOf(const CK7TTreeView& tree, int list)
{
    for (int i = 0; i < tree.Root()->childCount(); ++i)
        if (tree.Root()->child(i)->data(0, Qt::UserRole).toInt() == list)
            return tree.Root()->child(i);
    return nullptr;
}

}  // namespace

// The tree with the list frame beside it, wired through a fake frame as the main window
// wires them.
class TreeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeViewHost> host;
    // Parent of both views: resetting it deletes tree and frame, so those raw pointers are valid
    // only between Build and cleanup.
    std::unique_ptr<QWidget> window;
    CK7TTreeView* tree = nullptr;
    CK7TListFrame* frame = nullptr;

    CNode* Root() const { return host->Root(); }

    // The tree is built and first shown while hasMainWindow is false, the state in which
    // registersOnFirstShowing expects it to ask for no list. The flag turns true only once the
    // window is exposed, and listFrame is set after both views exist.
    void Build()
    {
        window = std::make_unique<QWidget>();
        host->hasMainWindow = false;
        tree = new CK7TTreeView(*host, window.get());
        frame = new CK7TListFrame(*host, window.get());
        host->listFrame = frame;
        auto* layout = new QHBoxLayout(window.get());
        layout->addWidget(tree);
        layout->addWidget(frame, 1);
        window->resize(800, 400);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        host->hasMainWindow = true;
    }

    // As the person does: a click on the item's text.
    void ClickItem(QTreeWidgetItem* item)
    {
        const QRect rect = tree->visualItemRect(item);
        // Clicks at the centre of the item's visual rect in viewport coordinates, then lets queued
        // reactions run before the caller checks their result.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { k7t::test::QuietOffscreenWarnings(); }

    void init()
    {
        host = std::make_unique<FakeViewHost>();
        // With all three groups usable the tree has five children, unless a test changes the
        // values before Build.
        SetUsable(Root(), true, true, true);
    }

    void cleanup()
    {
        window.reset();
        host.reset();
    }

    void itemsFollowTheUsableGroups_data()
    {
        QTest::addColumn<bool>("usa");
        QTest::addColumn<bool>("can");
        QTest::addColumn<bool>("wx");
        QTest::addColumn<QStringList>("items");
        const QString intItem = " INT CH    ", usa = " USA CH    ", can = " CAN CH    ", free = " FREE CH   ",
                      wx = " WX CH     ";
        // Each bit of mask switches on one group: 1 USA, 2 CAN, 4 WX. Mask 5 gives INT, USA, FREE,
        // WX in a row named "USA 1 CAN 0 WX 1"; INT leads every row and FREE follows USA and CAN.
        for (int mask = 0; mask < 8; ++mask) {
            const bool u = mask & 1, c = mask & 2, w = mask & 4;
            QStringList items{intItem};
            if (u)
                items << usa;
            if (c)
                items << can;
            items << free;
            if (w)
                items << wx;
            QTest::addRow("USA %d CAN %d WX %d", u, c, w) << u << c << w << items;
        }
    }

    void itemsFollowTheUsableGroups()
    {
        QFETCH(bool, usa);
        QFETCH(bool, can);
        QFETCH(bool, wx);
        QFETCH(QStringList, items);
        // The values are set before Build because the children are made from them when the tree is
        // created.
        SetUsable(Root(), usa, can, wx);
        Build();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->Root()->text(0), QStringLiteral("OZ-K7T"));
        QCOMPARE(tree->Root()->data(0, Qt::UserRole).toInt(), -1);
        QVERIFY(tree->Root()->isExpanded());
        QCOMPARE(ChildTexts(*tree), items);
        for (int i = 0; i < tree->Root()->childCount(); ++i) {
            const int list = tree->Root()->child(i)->data(0, Qt::UserRole).toInt();
            // The list number indexes the full list of five texts, so each child must carry the
            // number of its own list even when earlier groups are missing. With mask 4 the third
            // child, WX, carries 4, not 2.
            QCOMPARE(QStringList({" INT CH    ", " USA CH    ", " CAN CH    ", " FREE CH   ", " WX CH     "})[list],
                     items[i]);
        }
        // Created showing the INT list, its item selected.
        QCOMPARE(tree->SelectedList(), 0);
        QCOMPARE(frame->ActiveIndex(), 0);
    }

    void iconsAreDrawnAt24Pixels()
    {
        Build();
        QCOMPARE(tree->iconSize(), QSize(24, 24));
        for (QTreeWidgetItem* item : {tree->Root(), tree->Root()->child(0)}) {
            const QPixmap pixmap = item->icon(0).pixmap(24, 24);
            QVERIFY(!pixmap.isNull());
            // A pixmap that is not all gray shows the icon has colour; the cache keys below show
            // the root and the list items do not share one icon.
            QVERIFY(!pixmap.toImage().allGray());
        }
        QVERIFY(tree->Root()->icon(0).cacheKey() != tree->Root()->child(0)->icon(0).cacheKey());
    }

    void registersOnFirstShowing()
    {
        host->hasMainWindow = false;
        window = std::make_unique<QWidget>();
        tree = new CK7TTreeView(*host, window.get());
        // Registration with the host waits for the first showing, so before show host->tree is
        // still null.
        QCOMPARE(host->tree, nullptr);
        // While there is no main window the tree asks for no list.
        QVERIFY(host->shownLists.empty());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(host->tree, tree);
    }

    void choosingAnItemShowsItsList()
    {
        Build();
        // With every group usable, FREE is list 3. Key_Up then moves to CAN, list 2, and focus
        // must stay on the tree.
        ClickItem(ItemOf(*tree, 3));
        QCOMPARE(frame->ActiveIndex(), 3);
        // The host's visible list is the frame's list 3 seen as a k7t::CommandTarget.
        QCOMPARE(host->visibleList, dynamic_cast<k7t::CommandTarget*>(frame->List(3)));
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Up);
        QCOMPARE(frame->ActiveIndex(), 2);
        QCOMPARE(tree->window()->focusWidget(), tree);
    }

    // The root opens Common Setting; afterwards the list chosen before is chosen again.
    void theRootOpensTheSettingsAndReturns()
    {
        Build();
        ClickItem(ItemOf(*tree, 2));
        // -2 matches neither the root's -1 nor any list number, so an unchanged value would show
        // that the callback never ran.
        int selectedDuringSheet = -2;
        host->onCommonSetting = [&] {
            selectedDuringSheet = tree->SelectedList();
            // OK in the sheet: the frame rebuilds the tree keeping its selection.
            host->RebuildTree(-1);
        };
        ClickItem(tree->Root());
        // QTRY_COMPARE polls while processing events, because the settings may open only after the
        // click has returned.
        QTRY_COMPARE(host->settingsOpened, 1);
        // While the sheet is open the root is selected; afterwards CAN, chosen before it, is
        // selected again and focus is back on the tree.
        QCOMPARE(selectedDuringSheet, -1);
        QCOMPARE(tree->SelectedList(), 2);
        QCOMPARE(frame->ActiveIndex(), 2);
        QCOMPARE(tree->window()->focusWidget(), tree);
    }

    // The sheet switched the shown group off: the INT list takes its place.
    void aListWhoseGroupGoesAwayFallsBackToInt()
    {
        Build();
        ClickItem(ItemOf(*tree, 4));
        QCOMPARE(frame->ActiveIndex(), 4);
        host->onCommonSetting = [&] {
            // WX is switched off inside the sheet while the WX list is the one shown.
            SetUsable(Root(), true, true, false);
            host->RebuildTree(-1);
        };
        ClickItem(tree->Root());
        QTRY_COMPARE(host->settingsOpened, 1);
        QCOMPARE(ItemOf(*tree, 4), nullptr);
        QCOMPARE(tree->SelectedList(), 0);
        QCOMPARE(frame->ActiveIndex(), 0);
    }

    void theVisibleListSurvivesARebuild()
    {
        Build();
        ClickItem(ItemOf(*tree, 1));
        // USA survives the first rebuild because it is still usable; once all three groups are
        // off, only INT and FREE remain and the selection falls back to INT.
        SetUsable(Root(), true, false, false);
        host->RebuildTree(-1);
        QCOMPARE(tree->SelectedList(), 1);
        QCOMPARE(frame->ActiveIndex(), 1);
        SetUsable(Root(), false, false, false);
        host->RebuildTree(-1);
        QCOMPARE(ChildTexts(*tree), QStringList({" INT CH    ", " FREE CH   "}));
        QCOMPARE(tree->SelectedList(), 0);
        QCOMPARE(frame->ActiveIndex(), 0);
        // A wanted group is selected when it is there.
        host->RebuildTree(3);
        QCOMPARE(frame->ActiveIndex(), 3);
    }

    // Going to a list keeps the tree as it is: the same items, the list's item current.
    void selectingAListKeepsTheItems()
    {
        Build();
        QTreeWidgetItem* freeItem = ItemOf(*tree, 3);
        QVERIFY(freeItem);
        host->SelectList(3);
        // The same pointer before and after shows that SelectList moves the current item without
        // recreating the children.
        QCOMPARE(tree->currentItem(), freeItem);
        QCOMPARE(ItemOf(*tree, 3), freeItem);
        QCOMPARE(frame->ActiveIndex(), 3);
        // A list whose group is not usable has no item: nothing changes.
        SetUsable(Root(), true, true, false);
        host->RebuildTree(-1);
        // With WX off, list 4 has no item, so the tree and the frame both stay on FREE.
        host->SelectList(4);
        QCOMPARE(tree->SelectedList(), 3);
        QCOMPARE(frame->ActiveIndex(), 3);
    }

    void theRootCannotBeCollapsed()
    {
        Build();
        QTreeWidgetItem* root = tree->Root();
        // collapseItem, the Left, Minus and Asterisk keys and a double click are each tried
        // against the root; it stays expanded and keeps all five children.
        tree->collapseItem(root);
        QVERIFY(root->isExpanded());
        tree->setCurrentItem(root);
        tree->setFocus();
        for (Qt::Key key : {Qt::Key_Left, Qt::Key_Minus, Qt::Key_Asterisk})
            QTest::keyClick(tree, key);
        QVERIFY(root->isExpanded());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(root).center());
        QVERIFY(root->isExpanded());
        QCOMPARE(tree->Root()->childCount(), 5);
    }
};

QTEST_MAIN(TreeTest)
#include "TreeTest.moc"

// Grabs the channel lists, their edit dialogs and the navigation tree as PNG files, for
// looking at them at several scales and palettes (scripts/screenshots.sh views).
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPalette>
#include <QStyleFactory>
#include <QTimer>

#include "FakeViewHost.h"
#include "app/Translations.h"
#include "RichImage.h"
#include "views/CEditChDialog.h"
#include "views/CEditFreeChDialog.h"
#include "views/CEditWxChDialog.h"
#include "views/CK7TListFrame.h"
#include "views/CK7TTreeView.h"
#include "views/CListViewExs.h"
#include "tests/support/DarkStyle.h"

namespace {

// Shows the widget and runs pending events so layout and painting finish before `grab` renders it.
// The image goes to `dir/name.png`.
void Save(QWidget* widget, const QString& dir, const QString& name)
{
    widget->show();
    QApplication::processEvents();
    widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The language of the screenshots: K7T_LANG, else the desktop's.
    k7t::InstallLanguage(k7t::ChosenLanguage({}));
    const QStringList args = app.arguments();
    // The first argument names the output folder, which defaults to "screenshots". `mkpath` also
    // creates any missing parent folders.
    const QString dir = args.size() > 1 ? args[1] : QStringLiteral("screenshots");
    QDir().mkpath(dir);
    if (args.contains(QStringLiteral("--dark")))
        k7t::test::UseDarkStyle();

    k7t::test::FakeViewHost host;
    CNode* root = host.Root();
    // Fills the factory document with the rich test rows, then sets each of the three `UsableCH`
    // flags under `COMMON/EXPERT` to 1.
    k7t::test::MakeRich(root);
    for (const char* usable : {"UsableCH-USA", "UsableCH-CAN", "UsableCH-WX"})
        k7t::test::SetValue(root, {"COMMON", "EXPERT", usable}, 1);

    QWidget window;
    window.resize(860, 420);
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // `HasMainWindow` reports this flag to the views, so it is false while the tree and frame are
    // built and true again once the window shows.
    host.hasMainWindow = false;
    auto* tree = new CK7TTreeView(host, &window);
    auto* frame = new CK7TListFrame(host, &window);
    // With the frame registered, the host's `ShowList` forwards to it.
    host.listFrame = frame;
    tree->setFixedWidth(180);
    layout->addWidget(tree);
    layout->addWidget(frame, 1);
    window.show();
    host.hasMainWindow = true;

    const QStringList names = {"int", "usa", "can", "free", "wx"};
    // `names` is indexed by list number, so these three passes write `list-int`, `list-free` and
    // `list-wx`, each with row 4 (int) or row 1 selected and the list focused.
    for (int n : {k7t::kIntList, k7t::kFreeList, k7t::kWxList}) {
        host.RebuildTree(n);
        frame->List(n)->SelectRow(n == k7t::kIntList ? 4 : 1);
        frame->List(n)->setFocus();
        Save(&window, dir, QStringLiteral("list-") + names[n]);
    }

    // The keys in the tree: the list's selection in the inactive colours.
    host.RebuildTree(k7t::kIntList);
    frame->List(k7t::kIntList)->SelectRow(4);
    tree->setFocus();
    Save(&window, dir, QStringLiteral("list-int-tree-focused"));

    // Narrow columns: texts end in "..." and go left.
    host.RebuildTree(k7t::kIntList);
    CListViewExs* list = frame->List(k7t::kIntList);
    // Columns 0 to 5 shrink to 28 pixels and column 6 to 60, too narrow for their texts.
    for (int c = 0; c < 7; ++c)
        list->header()->resizeSection(c, c == 6 ? 60 : 28);
    Save(&window, dir, QStringLiteral("list-int-narrow"));
    host.RebuildTree(k7t::kFreeList);
    for (int c = 0; c < 3; ++c)
        frame->List(k7t::kFreeList)->header()->resizeSection(c, c == 0 ? 25 : 50);
    Save(&window, dir, QStringLiteral("list-free-narrow"));

    // Each dialog is built straight over the root and saved as a window of its own. The inhibited
    // variant differs from `editCh` only in its third argument.
    CEditChDialog editCh(root, 0, 4);
    Save(&editCh, dir, QStringLiteral("dialog-edit-ch"));
    CEditChDialog editChInhibited(root, 0, 10);
    Save(&editChInhibited, dir, QStringLiteral("dialog-edit-ch-inhibited"));
    CEditFreeChDialog editFree(root, 0);
    Save(&editFree, dir, QStringLiteral("dialog-edit-freech"));
    CEditWxChDialog editWx(root, 3);
    Save(&editWx, dir, QStringLiteral("dialog-edit-wxch"));
    // Returns without entering the event loop, so the program ends once the last file is saved.
    return 0;
}

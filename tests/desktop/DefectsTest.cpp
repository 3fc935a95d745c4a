// The desktop program as a user meets it, where it once went wrong: which pane has the
// keys, how a checked port looks, the window during the failure tones and after a pulled
// cable, and a second start that hands its file to the running program.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "app/CColorStatusBar.h"
#include "app/CK7TApp.h"
#include "app/CMainFrame.h"
#include "app/QtUiServices.h"
#include "app/SignalTones.h"
#include "app/SingleInstance.h"
#include "document/CK7TDoc.h"
#include "document/CommandIds.h"
#include "model/CNode.h"
#include "platform/Profile.h"
#include "res/Strings.h"
#include "tests/support/DarkStyle.h"
#include "views/CK7TListFrame.h"
#include "views/CListViewExs.h"
#include "views/ListCellDelegate.h"

#ifdef K7T_HAVE_EMULATOR
#include "emulator/PtyTransceiver.h"
#endif

namespace cmd = k7t::cmd;

namespace {

void ClearSettings()
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ozra"), QStringLiteral("PR-K7T"));
    settings.clear();
    settings.sync();
}

void SetIni(const QString& key, const QVariant& value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ozra"), QStringLiteral("PR-K7T"));
    settings.setValue(key, value);
    settings.sync();
}

// The boxes shown, each with the status text at that moment; answered from a queue
// (OK / Yes when it runs dry).
struct Boxes {
    struct Shown {
        std::string text;
        QString status;
        bool tonesPlaying;
    };
    std::vector<Shown> shown;
    std::deque<int> answers;
    std::function<void()> onBox;

    void Attach(CK7TApp& app)
    {
        app.Ui().SetAnswerHook([this, &app](const std::string& text, unsigned style) {
            shown.push_back({text, app.Frame() ? app.Frame()->ColorStatusBar()->MessageText() : QString(),
                             app.Ui().Tones().IsPlaying()});
            if (onBox)
                onBox();
            if (!answers.empty()) {
                const int a = answers.front();
                answers.pop_front();
                return a;
            }
            const unsigned buttons = style & k7t::mb::ButtonMask;
            return buttons == k7t::mb::YesNo || buttons == k7t::mb::YesNoCancel ? k7t::answer::Yes : k7t::answer::Ok;
        });
    }
};

QString Loaded(int id)
{
    return QString::fromStdString(k7t::LoadString(id));
}

// The colour of `widget` at `at` (widget coordinates) as drawn.
QColor ColourAt(QWidget* widget, QPoint at)
{
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio));
}

// Whether `colour` is nearer to `near` than to `far` (the style may shade an item's fill).
bool Nearer(const QColor& colour, const QColor& near, const QColor& far)
{
    const auto distance = [&](const QColor& other) {
        return std::abs(colour.red() - other.red()) + std::abs(colour.green() - other.green()) +
               std::abs(colour.blue() - other.blue());
    };
    return distance(near) < distance(far);
}

std::string SaveNewFile(const QString& path, const char* comment)
{
    k7t::MemoryProfile profile;
    CK7TDoc doc(&k7t::NullUi::Instance(), &profile);
    doc.GetRoot()->GetPath({"COMMON", "NORMAL", "CloneComment"})->SetText(comment);
    doc.OnSaveDocument(path.toStdString());
    return path.toStdString();
}

}  // namespace

class DefectsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ClearSettings();
        QFile::remove(CK7TApp::LockFilePath());
    }

    // Tree and list both keep their selection shown; the one with the keys shows it in
    // the focused colours, the other in the palette's inactive ones.
    void theFocusedPaneStandsOut_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void theFocusedPaneStandsOut()
    {
        QFETCH(bool, dark);
        const QPalette before = QApplication::palette();
        if (dark)
            QApplication::setPalette(k7t::test::DarkPalette());
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        auto* tree = qobject_cast<QTreeWidget*>(frame.TreePane());
        auto* lists = qobject_cast<CK7TListFrame*>(frame.ListPane());
        QVERIFY(tree && lists);
        CListViewExs* list = lists->List(lists->ActiveIndex());
        list->SelectRow(2);

        const k7t::SelectionColors focused = k7t::SelectionColorsOf(list->palette(), true);
        const k7t::SelectionColors unfocused = k7t::SelectionColorsOf(list->palette(), false);
        QVERIFY(focused.fill != unfocused.fill);
        QVERIFY(unfocused.fill != list->TextBkColor());

        const auto treeFill = [&] {
            const QRect item = tree->visualItemRect(tree->currentItem());
            return ColourAt(tree->viewport(), QPoint(item.right() - 2, item.center().y()));
        };
        const auto listFill = [&] {
            const QRect row = list->visualRect(list->model()->index(2, 1));
            return ColourAt(list->viewport(), QPoint(list->viewport()->width() - 3, row.center().y()));
        };

        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(listFill(), focused.fill);
        QVERIFY(Nearer(treeFill(), unfocused.fill, focused.fill));

        tree->setFocus();
        QTRY_VERIFY(tree->hasFocus());
        QCOMPARE(listFill(), unfocused.fill);
        QVERIFY(Nearer(treeFill(), focused.fill, unfocused.fill));
        if (dark)
            QApplication::setPalette(before);
    }

    // A checked port reads in the menu (a check badge on its picture) and on the toolbar
    // (the badge and a pressed fill), at scale 1 and 2.
    void theCheckedPortIsPlain()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.Action(cmd::Com1 + 2)->trigger();
        QAction* checked = frame.Action(cmd::Com1 + 2);
        QAction* unchecked = frame.Action(cmd::Com1);
        QVERIFY(checked->isChecked() && !unchecked->isChecked());

        const QColor badge(0x1e, 0x8e, 0x3e);
        const auto hasBadge = [&](const QImage& image) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) == badge)
                        return true;
            return false;
        };
        for (qreal ratio : {1.0, 2.0}) {
            const QIcon icon = checked->icon();
            QVERIFY2(hasBadge(icon.pixmap(QSize(16, 16), ratio, QIcon::Normal, QIcon::On).toImage()),
                     qPrintable(QString::number(ratio)));
            QVERIFY(!hasBadge(icon.pixmap(QSize(16, 16), ratio, QIcon::Normal, QIcon::Off).toImage()));
        }

        QToolBar* bar = frame.findChild<QToolBar*>(QStringLiteral("ToolBar"));
        QVERIFY(bar);
        auto* on = qobject_cast<QToolButton*>(bar->widgetForAction(checked));
        auto* off = qobject_cast<QToolButton*>(bar->widgetForAction(unchecked));
        QVERIFY(on && off && on->isChecked() && !off->isChecked());
        const QImage onImage = on->grab().toImage();
        QVERIFY(hasBadge(onImage));
        QVERIFY(!hasBadge(off->grab().toImage()));
        // The pressed fill sits between the border and the picture.
        const QColor onFill = ColourAt(on, QPoint(3, on->height() / 2));
        const QColor offFill = ColourAt(off, QPoint(3, off->height() / 2));
        QVERIFY2(onFill != offFill, qPrintable(onFill.name() + QLatin1Char(' ') + offFill.name()));

        // The COM Port and Model menus mark their checked item the same way: the style's
        // check mark, which the unchecked items lack.
        const auto menuOf = [&](QAction* action) -> QMenu* {
            for (QAction* top : frame.menuBar()->actions())
                if (top->menu() && top->menu()->actions().contains(action))
                    return top->menu();
            return nullptr;
        };
        const auto checkArea = [&](QAction* action) {
            QMenu* menu = menuOf(action);
            menu->popup(frame.mapToGlobal(QPoint(10, 10)));
            if (!QTest::qWaitForWindowExposed(menu))
                return QImage();
            const QRect item = menu->actionGeometry(action);
            const QImage image = menu->grab(QRect(item.topLeft(), QSize(item.height(), item.height()))).toImage();
            menu->close();
            return image;
        };
        QVERIFY(menuOf(checked) && menuOf(frame.Action(cmd::ModelUsa)));
        QVERIFY(frame.Action(cmd::ModelUsa)->isChecked() && !frame.Action(cmd::ModelUk)->isChecked());
        // The mark's ink: pixels much darker than the item's background.
        const auto ink = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += qGray(image.pixel(x, y)) < 96;
            return count;
        };
        const int portOn = ink(checkArea(checked));
        const int portOff = ink(checkArea(unchecked));
        const int modelOn = ink(checkArea(frame.Action(cmd::ModelUsa)));
        const int modelOff = ink(checkArea(frame.Action(cmd::ModelUk)));
        QVERIFY2(portOn > portOff && modelOn > modelOff,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(portOn).arg(portOff).arg(modelOn).arg(modelOff)));
        QCOMPARE(portOn - portOff, modelOn - modelOff);
    }

    // The failure tones play on while the status text and the box show: tone first, then
    // the text, then the box, and the pattern completes behind the box.
    void failureTonesDoNotHoldTheWindow()
    {
        SetIni(QStringLiteral("CommPort/Device1"), QStringLiteral("/dev/k7t-no-such-device"));
        CK7TApp app;
        Boxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        QSignalSpy tones(&app.Ui().Tones(), &k7t::SignalTones::ToneStarted);
        QStringList statusAtTone;
        connect(&app.Ui().Tones(), &k7t::SignalTones::ToneStarted, this,
                [&] { statusAtTone << frame.ColorStatusBar()->MessageText(); });
        int tonesAtBox = -1;
        boxes.onBox = [&] { tonesAtBox = static_cast<int>(tones.size()); };

        frame.Action(cmd::CloneRead)->trigger();

        QCOMPARE(boxes.shown.size(), std::size_t{1});
        QCOMPARE(boxes.shown[0].status, Loaded(k7t::IDS_ERR_CANNOT_ACCESS_PORT));
        QVERIFY(boxes.shown[0].tonesPlaying);
        QCOMPARE(tonesAtBox, 1);
        QVERIFY(statusAtTone.constFirst() != Loaded(k7t::IDS_ERR_CANNOT_ACCESS_PORT));
        // The window takes input again before the pattern has ended.
        QVERIFY(frame.isEnabled());
        QVERIFY(app.Ui().Tones().IsPlaying());

        QTRY_VERIFY_WITH_TIMEOUT(!app.Ui().Tones().IsPlaying(), 6000);
        QCOMPARE(tones.size(), 4);
        for (const QList<QVariant>& tone : tones) {
            QCOMPARE(tone.at(0).toInt(), 500);
            QCOMPARE(tone.at(1).toInt(), 400);
        }
    }

#ifdef K7T_HAVE_EMULATOR
    // A cable pulled in the middle of a read: the error comes as soon as the exchange
    // ends, not after the tones. The figure is printed, not asserted.
    void aPulledCableIsReportedAtOnce()
    {
        k7t::emu::Options options;
        options.transceiver.faults.hangUpAtFrame = 100;
        k7t::emu::PtyTransceiver radio(options);
        std::string error;
        QVERIFY2(radio.Start(&error), error.c_str());
        SetIni(QStringLiteral("CommPort/Device1"), QString::fromStdString(radio.DevicePath()));

        CK7TApp app;
        Boxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();

        QElapsedTimer clock;
        clock.start();
        qint64 pulledAt = -1;
        qint64 boxAt = -1;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (pulledAt < 0 && radio.HungUp())
                pulledAt = clock.elapsed();
        });
        watch.start(1);
        boxes.onBox = [&] {
            if (boxes.shown.back().text.find("Check the following") != std::string::npos)
                boxAt = clock.elapsed();
        };
        frame.Action(cmd::CloneRead)->trigger();
        watch.stop();

        QVERIFY(radio.HungUp());
        QVERIFY(pulledAt >= 0 && boxAt >= pulledAt);
        const Boxes::Shown& last = boxes.shown.back();
        QCOMPARE(QString::fromStdString(last.text), Loaded(k7t::IDS_CHECK_PORT_CABLE_SOFTWARE));
        QCOMPARE(last.status, Loaded(k7t::IDS_ERR_CANNOT_READ));
        QVERIFY(last.tonesPlaying);
        qInfo("pulled cable to error box: %lld ms", boxAt - pulledAt);
    }
#endif

    // A box about a file with a very long name stays within the screen: the name is cut
    // in its middle, and the details hold it whole.
    void aLongPathKeepsTheBoxOnTheScreen()
    {
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        const std::string path = "/home/me/" + std::string(30000, 'a') + ".zcf";
        int width = 0;
        QString text;
        QString details;
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            width = box->width();
            text = box->text();
            details = box->detailedText();
            poll->stop();
            poll->deleteLater();
            box->button(QMessageBox::Ok)->click();
        });
        poll->start(20);
        app.Ui().MessageBox("Cannot write \"" + path + "\": File name too long", k7t::mb::Ok | k7t::mb::IconError);
        QVERIFY(width > 0);
        QVERIFY2(width < 1200, qPrintable(QString::number(width)));
        QVERIFY(text.startsWith(QStringLiteral("Cannot write \"/home/me/aaa")));
        QVERIFY(text.contains(QChar(0x2026)));
        QVERIFY(text.endsWith(QStringLiteral("aaa.zcf\": File name too long")));
        QVERIFY(details.contains(QString::fromStdString(path)));
    }

    // A second start with a file hands it over: the running program asks about its own
    // edits first, then opens the file; a relative name is the second start's.
    void aSecondStartHandsOverItsFile()
    {
        QTemporaryDir dir;
        SaveNewFile(dir.filePath(QStringLiteral("boat.zcf")), "BOAT");
        CK7TApp first;
        Boxes boxes;
        boxes.Attach(first);
        QCOMPARE(first.Start({}, false), CK7TApp::StartResult::Running);
        first.Document()->SetModifiedFlag(true);
        boxes.answers = {k7t::answer::No};  // do not save the edits

        const QString cwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        {
            CK7TApp second;
            QCOMPARE(second.Start({QStringLiteral("boat.zcf")}, false), CK7TApp::StartResult::SecondInstance);
            QVERIFY(second.Frame() == nullptr);
        }
        QDir::setCurrent(cwd);

        QTRY_COMPARE(QString::fromStdString(first.Document()->GetPathName()), dir.filePath(QStringLiteral("boat.zcf")));
        QCOMPARE(boxes.shown.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(boxes.shown[0].text),
                 QString::fromLatin1(k7t::kSaveChangesQuestion).arg(QLatin1String(k7t::kUntitled)));
        QCOMPARE(first.Document()->GetRoot()->GetPath({"COMMON", "NORMAL", "CloneComment"})->GetText(), "BOAT");
        QVERIFY(first.Frame()->windowTitle().startsWith(QStringLiteral("boat.zcf")));
    }

    // Without a file a second start brings the running window back; a file that arrives
    // while a clone runs (the window disabled) waits for it to end.
    void aSecondStartRaisesAndWaitsForABusyWindow()
    {
        QTemporaryDir dir;
        const QString later = dir.filePath(QStringLiteral("later.zcf"));
        SaveNewFile(later, "LATER");
        CK7TApp first;
        QCOMPARE(first.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *first.Frame();
        frame.showMinimized();
        QTRY_VERIFY(frame.isMinimized());
        QVERIFY(k7t::SingleInstance::HandOver({}));
        QTRY_VERIFY(!frame.isMinimized());

        frame.setEnabled(false);
        QVERIFY(k7t::SingleInstance::HandOver(later));
        QTest::qWait(600);
        QVERIFY(first.Document()->GetPathName().empty());
        frame.setEnabled(true);
        QTRY_COMPARE(QString::fromStdString(first.Document()->GetPathName()), later);
    }

    // A socket left by a program that crashed neither blocks the next start nor its
    // hand-over; with no program running, a hand-over reports that nobody took it.
    void aStaleSocketDoesNotBlock()
    {
        const QString name = k7t::SingleInstance::ServerName();
        QFile::remove(name);
        QVERIFY(!k7t::SingleInstance::HandOver({}));
        {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(fd >= 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray path = QFile::encodeName(name);
            QVERIFY(static_cast<std::size_t>(path.size()) < sizeof(address.sun_path));
            std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
            ::close(fd);  // the file stays, nobody listens
        }
        QVERIFY(QFile::exists(name));
        QVERIFY(!k7t::SingleInstance::HandOver({}));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("after-crash.zcf"));
        SaveNewFile(file, "AFTER");
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        QVERIFY(k7t::SingleInstance::HandOver(file));
        QTRY_COMPARE(QString::fromStdString(app.Document()->GetPathName()), file);
    }
};

QTEST_MAIN(DefectsTest)
#include "DefectsTest.moc"

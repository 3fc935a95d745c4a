// Clone > Write to Several Radios...: the window driven through simulated transceivers on
// pseudo-terminals, some of them faulty, while the main window stays open to look at.
#include <QSignalSpy>
#include <QTranslator>

#include <algorithm>

#include "DesktopTestSupport.h"
#include "app/MultiWriteWindow.h"
#include "app/SignalTones.h"
#include "platform/Translatable.h"
#include "platform/qt/CoreText.h"

namespace {

#ifdef K7T_HAVE_EMULATOR
constexpr const char* kWrittenAndVerified = "Cloning completed. Verified: the transceiver holds what was written.";

struct Radio {
    QString name;
    k7t::emu::TransceiverConfig config;
    int baud = 0;
};

// The simulated transceivers, started, as the window's port list.
struct RadioBench {
    std::vector<std::unique_ptr<k7t::emu::PtyTransceiver>> radios;
    std::vector<PortSettingsDialog::Port> ports;

    bool Start(const std::vector<Radio>& wanted)
    {
        for (const Radio& r : wanted) {
            k7t::emu::Options options;
            options.transceiver = r.config;
            options.baud = r.baud;
            auto radio = std::make_unique<k7t::emu::PtyTransceiver>(options);
            std::string error;
            if (!radio->Start(&error)) {
                qWarning("%s", error.c_str());
                return false;
            }
            ports.push_back({QString::fromStdString(radio->DevicePath()), r.name, "", "", "", -1, -1});
            radios.push_back(std::move(radio));
        }
        return true;
    }
    QString Device(std::size_t i) const { return ports[i].device; }
};

// Opens the window from the Clone menu and lists `bench`'s radios in it, all ticked.
MultiWriteWindow* OpenWindow(CMainFrame& frame, const RadioBench& bench)
{
    QAction* item = MenuAction(frame, cmd::CloneWriteSeveral);
    if (!item || !item->isEnabled())
        return nullptr;
    item->trigger();
    auto* window = frame.findChild<MultiWriteWindow*>();
    if (!window)
        return nullptr;
    const auto ports = bench.ports;
    window->SetPortList([ports] { return ports; });
    for (const auto& port : ports)
        window->SetChecked(port.device, true);
    return window;
}
#endif

}  // namespace

class MultiWriteTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetDesktopState(); }

    void menuItemAndPortList()
    {
        SetIni(QStringLiteral("CommPort/Device3"), QStringLiteral("/dev/ttyUSB7"));
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        // In the Clone menu, right after the single write.
        QAction* item = MenuAction(frame, cmd::CloneWriteSeveral);
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Write to &Several Radios\u2026"));
        QList<QAction*> clone;
        for (QAction* top : frame.menuBar()->actions()) {
            if (top->menu() && top->menu()->actions().contains(item))
                clone = top->menu()->actions();
        }
        const auto at = std::find(clone.begin(), clone.end(), item);
        QVERIFY(at != clone.begin() && at != clone.end());
        QCOMPARE(*(at - 1), frame.Action(cmd::CloneWrite));
        QVERIFY(!item->statusTip().isEmpty());
        QVERIFY(item->isEnabled());

        item->trigger();
        auto* window = frame.findChild<MultiWriteWindow*>();
        QVERIFY(window && window->isVisible());
        // A port that one of COM1 ... COM4 stands for is named as the COM Port menu names it.
        window->SetPortList([] {
            return std::vector<PortSettingsDialog::Port>{
                {"/dev/ttyUSB7", "CP2102 USB to UART", "Silicon Labs", "0001", "", 0x10c4, 0xea60},
                {"/dev/ttyACM4", "", "", "", "", -1, -1},
            };
        });
        QCOMPARE(window->Ports()->topLevelItemCount(), 2);
        QCOMPARE(window->CellText(0, MultiWriteWindow::PortColumn), QStringLiteral("COM3 (/dev/ttyUSB7)"));
        QCOMPARE(window->CellText(0, MultiWriteWindow::DescriptionColumn),
                 QStringLiteral("CP2102 USB to UART, Silicon Labs, 0001"));
        QCOMPARE(window->CellText(1, MultiWriteWindow::PortColumn), QStringLiteral("/dev/ttyACM4"));
        // Start waits for a tick; a tick survives a new look at the ports.
        QVERIFY(!window->StartButton()->isEnabled());
        QVERIFY(!window->CancelButton()->isEnabled());
        QVERIFY(window->SetChecked(QStringLiteral("/dev/ttyACM4"), true));
        QVERIFY(window->StartButton()->isEnabled());
        QTest::mouseClick(window->RefreshButton(), Qt::LeftButton);
        QCOMPARE(window->Ports()->topLevelItem(1)->checkState(MultiWriteWindow::PortColumn), Qt::Checked);
        QCOMPARE(window->Ports()->topLevelItem(0)->checkState(MultiWriteWindow::PortColumn), Qt::Unchecked);
        // The menu raises the same window.
        item->trigger();
        QCOMPARE(frame.findChildren<MultiWriteWindow*>().size(), 1);
        window->close();
    }

#ifdef K7T_HAVE_EMULATOR
    // Three good radios, one of another model, one of another destination and a silent
    // one: each row ends on its own, the document is neither changed nor marked while
    // they run, and each radio beeps.
    void writesGoodRadiosAndRefusesTheOthers()
    {
        k7t::emu::TransceiverConfig wrongModel;
        wrongModel.modelCode = 0x2321;
        k7t::emu::TransceiverConfig otherDestination;
        otherDestination.destination = 1;
        k7t::emu::TransceiverConfig silent;
        silent.faults.silent = true;
        RadioBench bench;
        QVERIFY(bench.Start({{"good 1", {}},
                             {"other model", wrongModel},
                             {"good 2", {}},
                             {"silent", silent},
                             {"good 3", {}},
                             {"UK radio", otherDestination}}));
        const PrivateDataHome home;

        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        CK7TDoc& doc = *app.Document();
        const std::vector<std::uint8_t> before = EncodedImage(doc);
        QVERIFY(!doc.IsModified());
        QSignalSpy tones(&app.Ui().Tones(), &k7t::SignalTones::ToneStarted);

        MultiWriteWindow* window = OpenWindow(frame, bench);
        QVERIFY(window);
        QTest::mouseClick(window->StartButton(), Qt::LeftButton);
        // One question for all, naming every port.
        QCOMPARE(boxes.shown.size(), std::size_t{1});
        QVERIFY(boxes.shown[0].starts_with(k7t::LoadString(k7t::IDS_WRITE_TO_TRANSCEIVER)));
        for (const auto& port : bench.ports)
            QVERIFY(QString::fromStdString(boxes.shown[0]).contains(port.device));
        QVERIFY(window->IsRunning());

        // Looking stays possible; whatever would change the document does not run.
        QVERIFY(frame.isEnabled());
        for (int id :
             {cmd::CloneWrite, cmd::CloneRead, cmd::CloneInformation, cmd::CloneWriteSeveral, cmd::FileOpen,
              cmd::FileNew, cmd::FileSave, cmd::CommonSetting, cmd::ModelUk, cmd::EditUndo, cmd::FileImportCsv})
            QVERIFY2(!frame.StateOf(id).enabled, qPrintable(QString::number(id)));
        QVERIFY(!frame.Action(cmd::ModelUk)->isEnabled());
        QVERIFY(frame.StateOf(cmd::FilePrintPreview).enabled);
        QVERIFY(frame.StateOf(cmd::FileCompare).enabled);
        QVERIFY(!frame.ExecuteCommand(cmd::ModelUk));
        bool edited = false;
        frame.RunUndoable(QStringLiteral("edit"), [&] { edited = true; });
        QVERIFY(!edited);
        // Closing asks them to stop; the window stays until they have.
        QVERIFY(!window->StartButton()->isEnabled());
        QVERIFY(window->CancelButton()->isEnabled());

        QTRY_VERIFY_WITH_TIMEOUT(!window->IsRunning(), 60000);
        struct Expected {
            const char* radio;
            const char* result;
            int progress;
        };
        const Expected expected[] = {
            {"USA", kWrittenAndVerified, 100},
            {"", "Err: Illegal information.", -1},
            {"USA", kWrittenAndVerified, 100},
            {"", "Err: Cannot write cloning data.", -1},
            {"USA", kWrittenAndVerified, 100},
            {"UK", "The transceiver reports the destination UK, the file is USA data: not written.", -1},
        };
        for (std::size_t i = 0; i < bench.ports.size(); ++i) {
            const int row = window->RowOf(bench.Device(i));
            QCOMPARE(window->CellText(row, MultiWriteWindow::ResultColumn), QString::fromUtf8(expected[i].result));
            if (*expected[i].radio)
                QCOMPARE(window->CellText(row, MultiWriteWindow::RadioColumn), QString::fromUtf8(expected[i].radio));
            if (expected[i].progress >= 0)
                QCOMPARE(window->ProgressOf(row), expected[i].progress);
        }
        // A refused radio's reason is the single write's box, on its row.
        for (std::size_t i : {1u}) {
            const QString refused =
                window->Ports()->topLevelItem(window->RowOf(bench.Device(i)))->toolTip(MultiWriteWindow::ResultColumn);
            QVERIFY2(refused.startsWith(QStringLiteral("The transceiver cannot be programmed.")), qPrintable(refused));
        }
        QCOMPARE(window->Summary()->text(), QStringLiteral("Radios written: 3 of 6. Failed: 2. Cancelled: 1."));

        // The good radios hold the document's data; the others were never written.
        const std::vector<std::uint8_t> after = RawImage(doc);
        for (std::size_t i : {0u, 2u, 4u}) {
            const auto memory = bench.radios[i]->GetMemory();
            QVERIFY(std::equal(after.begin(), after.begin() + 0xF00, memory.begin()));
        }
        for (std::size_t i : {1u, 3u, 5u}) {
            const auto requests = bench.radios[i]->Requests();
            QVERIFY(std::find(requests.begin(), requests.end(), 0xE3) == requests.end());
        }
        QCOMPARE(EncodedImage(doc), before);
        QVERIFY(!doc.IsModified());
        QCOMPARE(frame.UndoStack()->count(), 0);
        // One backup for each radio written, and the commands are back.
        QCOMPARE(QDir(home.backups).entryList(QDir::Files).size(), 3);
        QVERIFY(frame.Action(cmd::CloneWrite)->isEnabled());
        QVERIFY(frame.Action(cmd::CloneWriteSeveral)->isEnabled());
        QVERIFY(window->StartButton()->isEnabled());
        // A success signal for each good radio (two tones), a failure for each other (four).
        QTRY_COMPARE_WITH_TIMEOUT(tones.count(), 3 * 2 + 3 * 4, 20000);
        window->close();
    }

    // Ports the system does not list: one that COM2 stands for (a simulator here), and
    // a path the person adds, which is refused when the run starts, with the port message.
    void portsTheSystemDoesNotList()
    {
        RadioBench bench;
        QVERIFY(bench.Start({{"mapped", {}}}));
        SetIni(QStringLiteral("CommPort/Device2"), bench.Device(0));
        const PrivateDataHome home;
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        MultiWriteWindow* window = OpenWindow(frame, RadioBench{});
        QVERIFY(window);
        QCOMPARE(window->Ports()->topLevelItemCount(), 1);
        QCOMPARE(window->CellText(0, MultiWriteWindow::PortColumn), QStringLiteral("COM2 (%1)").arg(bench.Device(0)));
        QVERIFY(window->AddPortButton()->isEnabled());
        const QString missing = QStringLiteral("/dev/k7t-no-such-port");
        window->AddPort(missing);
        QCOMPARE(window->Ports()->topLevelItemCount(), 2);
        QCOMPARE(window->Ports()->topLevelItem(window->RowOf(missing))->checkState(MultiWriteWindow::PortColumn),
                 Qt::Checked);
        // Still offered after a new look at the ports.
        QTest::mouseClick(window->RefreshButton(), Qt::LeftButton);
        QVERIFY(window->RowOf(missing) >= 0);
        QVERIFY(window->SetChecked(bench.Device(0), true));

        QTest::mouseClick(window->StartButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->IsRunning(), 60000);
        QCOMPARE(window->CellText(window->RowOf(bench.Device(0)), MultiWriteWindow::ResultColumn),
                 QString::fromUtf8(kWrittenAndVerified));
        QCOMPARE(window->CellText(window->RowOf(missing), MultiWriteWindow::ResultColumn),
                 QString::fromUtf8(k7t::LoadString(k7t::IDS_ERR_CANNOT_ACCESS_PORT)).trimmed());
        window->close();
    }

    // In French, each row's result and its box text are the single write's, in French.
    void resultsInTheUsersLanguage()
    {
        const Catalogue french("fr");
        QVERIFY(french.Loaded());
        k7t::emu::TransceiverConfig wrongModel;
        wrongModel.modelCode = 0x2321;
        RadioBench bench;
        QVERIFY(bench.Start({{"wrong model", wrongModel}}));
        const PrivateDataHome home;
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        MultiWriteWindow* window = OpenWindow(*app.Frame(), bench);
        QVERIFY(window);
        const QString missing = QStringLiteral("/dev/k7t-no-such-port");
        window->AddPort(missing);
        QTest::mouseClick(window->StartButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->IsRunning(), 60000);

        const auto inFrench = [](k7t::StringId id) { return k7t::TrCore(k7t::LoadString(id)).trimmed(); };
        const int refused = window->RowOf(bench.Device(0));
        QCOMPARE(window->CellText(refused, MultiWriteWindow::ResultColumn), inFrench(k7t::IDS_ERR_ILLEGAL_INFORMATION));
        QCOMPARE(window->CellText(window->RowOf(missing), MultiWriteWindow::ResultColumn),
                 inFrench(k7t::IDS_ERR_CANNOT_ACCESS_PORT));
        QVERIFY(inFrench(k7t::IDS_ERR_CANNOT_ACCESS_PORT) !=
                QString::fromUtf8(k7t::LoadString(k7t::IDS_ERR_CANNOT_ACCESS_PORT)).trimmed());
        const QString box = window->Ports()->topLevelItem(refused)->toolTip(MultiWriteWindow::ResultColumn);
        QVERIFY2(box.startsWith(inFrench(k7t::IDS_CANNOT_BE_PROGRAMMED).section(QLatin1Char('\n'), 0, 0)),
                 qPrintable(box));
        // The port message's details name the device in a French template.
        const QString details =
            window->Ports()->topLevelItem(window->RowOf(missing))->toolTip(MultiWriteWindow::ResultColumn);
        QVERIFY2(details.contains(QStringLiteral("p\u00e9riph\u00e9rique ") + missing), qPrintable(details));
        window->close();
    }

    // In French, the question names the ticked ports after its French text, and a port that
    // is a plain file says so in French with its path as it is ("space" would be "espace").
    void frenchQuestionAndPortReasonKeepTheirValues()
    {
        const Catalogue french("fr");
        QVERIFY(french.Loaded());
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("space"));
        QFile file(plain);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        MultiWriteWindow* window = OpenWindow(*app.Frame(), RadioBench{});
        QVERIFY(window);
        window->AddPort(plain);
        QTest::mouseClick(window->StartButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window->IsRunning(), 60000);

        const QString question = k7t::TrCore(k7t::LoadString(k7t::IDS_WRITE_TO_TRANSCEIVER));
        QVERIFY(question != QString::fromUtf8(k7t::LoadString(k7t::IDS_WRITE_TO_TRANSCEIVER)));
        QVERIFY(std::find(boxes.shown.begin(), boxes.shown.end(),
                          (question + QStringLiteral("\n\n") + plain).toStdString()) != boxes.shown.end());
        const int row = window->RowOf(plain);
        QCOMPARE(window->CellText(row, MultiWriteWindow::ResultColumn),
                 k7t::TrCore(k7t::LoadString(k7t::IDS_ERR_CANNOT_ACCESS_PORT)).trimmed());
        const QString box = window->Ports()->topLevelItem(row)->toolTip(MultiWriteWindow::ResultColumn);
        QVERIFY2(box.contains(QStringLiteral("p\u00e9riph\u00e9rique ") + plain +
                              QStringLiteral(" : pas un p\u00e9riph\u00e9rique s\u00e9rie (un fichier ordinaire)")),
                 qPrintable(box));
        window->close();
    }

    // A cancel while radios at line speed are half way: every row ends as cancelled and
    // the document is free again.
    void cancelInTheMiddle()
    {
        RadioBench bench;
        QVERIFY(bench.Start({{"paced 1", {}, 9600}, {"paced 2", {}, 9600}}));
        const PrivateDataHome home;
        SetIni(QStringLiteral("Settings/VerifyAfterWrite"), QStringLiteral("0"));

        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        QPointer<MultiWriteWindow> window = OpenWindow(frame, bench);
        QVERIFY(window);
        QTest::mouseClick(window->StartButton(), Qt::LeftButton);
        QVERIFY(window->IsRunning());
        QTRY_VERIFY_WITH_TIMEOUT(window->ProgressOf(0) >= 10 && window->ProgressOf(1) >= 10, 30000);
        QCOMPARE(window->CellText(0, MultiWriteWindow::ResultColumn), QStringLiteral("Writing"));
        // Closing the window is a cancel too; it stays to show how each radio ended.
        window->close();
        QVERIFY(window->isVisible());
        QVERIFY(!window->CancelButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!window->IsRunning(), 10000);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(window->CellText(row, MultiWriteWindow::ResultColumn), QStringLiteral("Terminated cloning."));
            QVERIFY(window->ProgressOf(row) < 100);
        }
        QCOMPARE(window->Summary()->text(), QStringLiteral("Radios written: 0 of 2. Cancelled: 2."));
        QVERIFY(frame.Action(cmd::CloneWrite)->isEnabled());
        QVERIFY(frame.ExecuteCommand(cmd::ModelUk));
        window->close();
        QTRY_VERIFY(!window);
    }
#endif
};

QTEST_MAIN(MultiWriteTest)
#include "MultiWriteTest.moc"

// Grabs the desktop program's windows into PNG files, for looking at them at each scale
// and palette: scripts/screenshots.sh runs it. Not a test; nothing is compared.
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include "app/BackupsDialog.h"
#include "app/CAboutDialog.h"
#include "app/CCloneProgressDialog.h"
#include "app/InformationDialog.h"
#include "app/CK7TApp.h"
#include "document/CK7TDoc.h"
#include "app/CMainFrame.h"
#include "app/CompareDialog.h"
#include "app/MultiWriteWindow.h"
#include "app/PortSettingsDialog.h"
#include "app/PlanPrinter.h"
#include "app/CSplashDialog.h"
#include "document/CommandIds.h"
#include "app/ImportReportDialog.h"
#include "document/ImportPlan.h"
#include "app/QtUiServices.h"
#include "app/Translations.h"
#include "clone/BackupStore.h"
#include "model/CNode.h"
#include "model/K7TListImport.h"
#include "model/K7TListTables.h"
#include "platform/Profile.h"
#include "platform/Settings.h"
#include "platform/qt/CoreText.h"
#include "res/Strings.h"
#include "platform/UiServices.h"
#include "platform/qt/QtProfile.h"
#include "tests/support/DarkStyle.h"
#include "views/CEditChDialog.h"
#include "views/CEditWxChDialog.h"

#ifdef K7T_HAVE_EMULATOR
#include <QDeadlineTimer>

#include <memory>
#include <thread>

#include "emulator/PtyTransceiver.h"
#endif

namespace {

// Renders the widget off screen with grab() and writes it as name.png inside dir; the directory
// must exist, which main ensures for the output directory with mkpath.
void Save(QWidget* widget, const QString& dir, const QString& name)
{
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// A few backups as the clone commands keep them, for the backups window.
void WriteBackups(const std::string& dir)
{
    // One made-up backup: the file name it is saved under and the clone comment stored inside the
    // document.
    struct Backup {
        const char* name;
        const char* comment;
    };
    // The names cover the read, read-before-write and before-write kinds and several destinations,
    // and the last entry's empty comment shows how the window looks without one.
    const Backup backups[] = {
        {"2026-12-13T09-41-07_USA_read.zcf", "MARINA BAY 0001"},
        {"2026-12-13T09-41-07.2_USA_read-before-write.zcf", "MARINA BAY 0001"},
        {"2026-12-13T09-41-09_USA_before-write.zcf", "MARINA BAY 0002"},
        {"2026-12-11T16-05-30_HOLLAND_read.zcf", "DEN HELDER"},
        {"2026-11-28T08-12-44_UK_read.zcf", ""},
    };
    // mkpath creates every missing parent, so the saves below have a folder to write into.
    QDir().mkpath(QString::fromStdString(dir));
    for (const Backup& b : backups) {
        // Each backup is a fresh document on its own in-memory profile with the null UI, so no
        // question is asked and nothing is read from the person's settings; only the comment
        // differs between files.
        k7t::MemoryProfile profile;
        CK7TDoc doc(&k7t::NullUi::Instance(), &profile);
        // The clone comment lives at COMMON.NORMAL.CloneComment in the document tree.
        doc.GetRoot()->GetPath({"COMMON", "NORMAL", "CloneComment"})->SetText(b.comment);
        doc.OnSaveDocument(dir + "/" + b.name);
    }
}

// Grabs the next message box, then with its details unfolded, and closes it.
void GrabNextBox(QObject* context, const QString& dir, const QString& name)
{
    // The timer is parented to context so it goes with it if no box ever appears; it has to be
    // started before the command that opens the box, because the box's modal loop blocks the
    // caller and only timers get to run.
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, dir, name] {
        // Until a message box is the active modal widget the cast gives null and the poll simply
        // tries again on the next tick.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopping and scheduling deletion first keeps the slot from running again for the next
        // box.
        poll->stop();
        poll->deleteLater();
        // Letting pending events run gives the box its final layout before it is grabbed.
        QApplication::processEvents();
        Save(box, dir, name);
        // Every action-role button is clicked, which is how the details section gets unfolded for
        // the second grab.
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                button->click();
        }
        QApplication::processEvents();
        Save(box, dir, name + QStringLiteral("-details"));
        // Closing with OK ends the box's modal loop, so the command that opened it returns.
        box->button(QMessageBox::Ok)->click();
    });
    // Polls every 20 ms.
    poll->start(20);
}

}  // namespace

int main(int argc, char* argv[])
{
    // The backups shown are made up here, never taken from the person's own folder.
    QTemporaryDir data;
    // Set before QApplication is built, so the data locations the program derives, the backup
    // folder among them, point into the temporary directory, which is removed when main returns.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication application(argc, argv);
    // The language of the screenshots: K7T_LANG, else the desktop's.
    k7t::InstallLanguage(k7t::ChosenLanguage({}));
    // The organization and application names decide where settings and data are looked up, so they
    // must be set before CK7TApp starts.
    QApplication::setOrganizationName(QStringLiteral("Ozra"));
    QApplication::setApplicationName(QStringLiteral("PR-K7T"));
    const QStringList args = QApplication::arguments();
    // The first argument is the output directory, defaulting to the current one; the --dark and
    // --maker flags may appear anywhere.
    const QString out = args.value(1, QStringLiteral("."));
    QDir().mkpath(out);
    if (args.contains(QStringLiteral("--dark")))
        k7t::test::UseDarkStyle();

    CK7TApp app;
    QStringList startArgs;
    // With --maker the program starts with the -KESTREL argument and the hook answers 1 to every
    // question asked during start-up; the hook is cleared right after, so the boxes grabbed later
    // are really shown.
    if (args.contains(QStringLiteral("--maker"))) {
        startArgs << QStringLiteral("-KESTREL");
        app.Ui().SetAnswerHook([](const std::string&, unsigned) { return 1; });
    }
    // Exit code 1 when the program does not reach the running state.
    if (app.Start(startArgs, false) != CK7TApp::StartResult::Running)
        return 1;
    app.Ui().SetAnswerHook({});
    CMainFrame* frame = app.Frame();
    // A fixed size keeps the main window's grabs the same from run to run.
    frame->resize(900, 560);
    QApplication::processEvents();
    frame->SetMessageText(QStringLiteral(" Cloning completed."));
    Save(frame, out, QStringLiteral("main"));
    // The checked port and model in their menus, and the port pressed on the toolbar.
    frame->ExecuteCommand(k7t::cmd::Com1 + 1);
    // Only the menus holding the COM1 command or the USA model command are opened, and the file
    // name is chosen by which of the two the menu holds.
    for (QAction* top : frame->menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (!menu || !(menu->actions().contains(frame->Action(k7t::cmd::Com1)) ||
                       menu->actions().contains(frame->Action(k7t::cmd::ModelUsa))))
            continue;
        // The menu pops up at the frame's top-left corner; processing events lets it paint before
        // the grab, and closing it keeps menus from piling up.
        menu->popup(frame->mapToGlobal(QPoint(0, 0)));
        QApplication::processEvents();
        Save(menu, out,
             menu->actions().contains(frame->Action(k7t::cmd::Com1)) ? QStringLiteral("menu-com-port")
                                                                     : QStringLiteral("menu-model"));
        menu->close();
    }
    Save(frame->ToolBar(), out, QStringLiteral("toolbar-com2"));

    auto* splash = new CSplashDialog(frame);
    // A long timeout keeps the banner from closing itself before it is grabbed.
    splash->SetTimeout(60000);
    splash->ShowSplash();
    QApplication::processEvents();
    Save(splash, out, QStringLiteral("banner"));
    splash->close();

    CAboutDialog about("KESTREL", {}, frame);
    about.show();
    QApplication::processEvents();
    Save(&about, out, QStringLiteral("about"));
    about.hide();

    CCloneProgressDialog progress(frame);
    // Begin, a position of 60 and End show the dialog half way through a clone and then take it
    // down.
    progress.Begin();
    progress.SetPos(60);
    QApplication::processEvents();
    Save(&progress, out, QStringLiteral("progress"));
    progress.End();

    InformationDialog info(QStringLiteral("USA"),
                           QStringLiteral("MARINA BAY 0001\n\n  ! ! !  It has been WET  ! ! !\n"
                                          "  ! ! !  It has been supplied over volt  ! ! !\n"
                                          " ( Option unit SX-41 #02 or \n               SX-507 included. )"),
                           frame);
    info.show();
    QApplication::processEvents();
    Save(&info, out, QStringLiteral("information"));
    info.hide();
    {
        // An import with a change, a correction and two refusals.
        const std::vector<k7t::ListRow> table = k7t::ListTable(app.Document()->GetRoot(), k7t::ListId::Int);
        // Records are numbered from 1, one for each row of the INT table as the document holds it
        // now.
        std::vector<k7t::TableRecord> records;
        for (std::size_t r = 0; r < table.size(); ++r)
            records.push_back({static_cast<int>(r) + 1, table[r]});
        // Three rows are edited in different columns, giving the report its change, correction and
        // refusal entries.
        records[41].fields[6] = "PIER 7";
        records[43].fields[6] = "HARBOR,1";
        records[45].fields[2] = "MAYBE";
        // Channel 20 once more, at the end.
        records.push_back({static_cast<int>(records.size()) + 1, records[41].fields});
        // The plan is worked out against the live document and only reported on; the report takes
        // the plan's entries and target.
        k7t::ImportPlan plan(*app.Document(), "int.csv", {k7t::NamedTable{"INT", std::move(records)}}, false, false);
        ImportReportDialog report(ImportReportModel::Entries(plan), QStringLiteral("int.csv"),
                                  QString::fromStdString(plan.Target()), false, frame);
        report.show();
        QApplication::processEvents();
        Save(&report, out, QStringLiteral("import-report"));
        report.hide();
    }
    {
        // "Edit CH" and "Edit WXCH" on several rows: partly checked where the rows differ,
        // the roles out of reach, the comment a hint where the rows hold different ones.
        CNode* root = app.Document()->GetRoot();
        // Four rows at once, so the check boxes can show the partly checked state where the rows
        // differ.
        CEditChDialog several(root, 1, std::vector<int>{30, 31, 32, 33}, frame);
        several.show();
        QApplication::processEvents();
        Save(&several, out, QStringLiteral("edit-ch-several"));
        several.hide();
        CEditWxChDialog weather(root, std::vector<int>{0, 1, 2}, frame);
        weather.show();
        QApplication::processEvents();
        Save(&weather, out, QStringLiteral("edit-wxch-several"));
        weather.hide();
    }
    // File > Compare with File, against a file with a few edits.
    CompareDialog compare({{"USA 16", "COMMENT", "CALLING", "HARBOR"},
                           {"USA 16A", "TAG", "TAG", "(none)"},
                           {"INT 72", "CH ATR", "(none)", "P"},
                           {"F3", "RX", "156.05000", "156.10000"},
                           {"WX2", "CH ATR", "Appear", "Disappear"},
                           {"COMMON.NORMAL.Beep", "", "ON", "OFF"}},
                          QStringLiteral("marina-2026.zcf"), frame);
    compare.show();
    QApplication::processEvents();
    Save(&compare, out, QStringLiteral("compare"));
    compare.close();

    // COM Port > Port Settings, over a made-up list of adapters.
    PortSettingsDialog ports(
        app.Profile(),
        {{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART"), QStringLiteral("FTDI"),
          QStringLiteral("A50285BI"), QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"),
          0x0403, 0x6001},
         {QStringLiteral("/dev/ttyACM0"), QStringLiteral("CP2102 USB to UART Bridge"), QStringLiteral("Silicon Labs"),
          QStringLiteral("0001"), QStringLiteral("/dev/serial/by-id/usb-Silicon_Labs_CP2102-if00-port0"), 0x10c4,
          0xea60},
         {QStringLiteral("/dev/ttyS0"), {}, {}, {}, {}, -1, -1}},
        frame);
    ports.SetDeviceFor(1, QStringLiteral("/dev/ttyUSB0"));
    ports.show();
    QApplication::processEvents();
    Save(&ports, out, QStringLiteral("port-settings"));
    ports.close();

    // The backups are written before the command runs, so the backups window lists them when it
    // opens.
    WriteBackups(k7t::BackupStore::DefaultDirectory());
    frame->ExecuteCommand(k7t::cmd::FileBackups);
    BackupsDialog* backups = frame->ShowBackups();
    QApplication::processEvents();
    Save(backups, out, QStringLiteral("backups"));
    backups->close();
    // A second window over a folder that does not exist, which gives the empty view.
    BackupsDialog none(data.filePath(QStringLiteral("none")).toStdString(), app.Profile(), app.Ui(), frame);
    none.show();
    QApplication::processEvents();
    Save(&none, out, QStringLiteral("backups-empty"));
    none.close();

#ifdef K7T_HAVE_EMULATOR
    // Clone > Write to Several Radios..., written to simulated radios: two quick ones, one
    // of another model and one at line speed, grabbed half way and after its cancel.
    {
        std::vector<std::unique_ptr<k7t::emu::PtyTransceiver>> radios;
        std::vector<PortSettingsDialog::Port> list;
        // Each entry is a description and a model value: 0 keeps the simulator's defaults, a
        // positive value becomes its model code, and a negative one selects 9600 baud; so the
        // fourth radio is the slow one grabbed half way.
        const std::pair<const char*, int> wanted[] = {
            {"FT232R USB UART", 0}, {"CP2102 USB to UART Bridge", 0}, {"", 0x2321}, {"FT232R USB UART", -1}};
        for (const auto& [description, model] : wanted) {
            k7t::emu::Options options;
            if (model > 0)
                options.transceiver.modelCode = static_cast<std::uint16_t>(model);
            if (model < 0)
                options.baud = 9600;
            auto radio = std::make_unique<k7t::emu::PtyTransceiver>(options);
            // A simulator that fails to start ends the loop; with fewer than four radios the
            // window part below is skipped.
            if (!radio->Start())
                break;
            list.push_back(
                {QString::fromStdString(radio->DevicePath()), QString::fromUtf8(description), {}, {}, {}, -1, -1});
            radios.push_back(std::move(radio));
        }
        frame->ExecuteCommand(k7t::cmd::CloneWriteSeveral);
        if (auto* several = frame->findChild<MultiWriteWindow*>(); several && radios.size() == 4) {
            several->SetPortList([list] { return list; });
            // All but the last radio are ticked for the first grab; the slow one is ticked
            // afterwards.
            for (std::size_t i = 0; i + 1 < list.size(); ++i)
                several->SetChecked(list[i].device, true);
            QApplication::processEvents();
            Save(several, out, QStringLiteral("write-several-ports"));
            several->SetChecked(list.back().device, true);
            // A port that nothing answers on.
            several->AddPort(QStringLiteral("/dev/ttyUSB7"));
            // The maker-reserve caution (Yes) and the question (OK).
            app.Ui().SetAnswerHook([](const std::string&, unsigned style) {
                // Yes-No boxes get Yes and every other box gets OK; the hook is cleared once Start
                // returns, so it only answers the questions asked at the start of the run.
                return (style & k7t::mb::ButtonMask) == k7t::mb::YesNo ? k7t::answer::Yes : k7t::answer::Ok;
            });
            several->Start();
            app.Ui().SetAnswerHook({});
            const QDeadlineTimer deadline(60000);
            // Comparing against the translated completion text keeps the check working in every
            // language.
            const auto written = [several](int row) {
                return several->CellText(row, MultiWriteWindow::ResultColumn)
                    .startsWith(k7t::TrCore(k7t::LoadString(k7t::IDS_CLONING_COMPLETED)).trimmed());
            };
            // Waits, up to 60 seconds, until the slow radio in row 3 passes 30% and rows 0 and 1
            // have completed; the short sleep between event passes keeps the loop from spinning.
            while (!deadline.hasExpired() && (several->ProgressOf(3) < 30 || !written(0) || !written(1))) {
                QApplication::processEvents(QEventLoop::AllEvents, 50);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            Save(several, out, QStringLiteral("write-several-running"));
            // After the cancel the loop waits for every row to end, with no deadline.
            several->Cancel();
            while (several->IsRunning()) {
                QApplication::processEvents(QEventLoop::AllEvents, 50);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            Save(several, out, QStringLiteral("write-several-done"));
            several->close();
        }
    }
    // Clone > Write to a radio of another destination: the question after the write's own
    // ones (answered OK and Yes), grabbed and answered No.
    {
        k7t::emu::Options options;
        // A destination of 1 makes the simulator report UK, so the write stops at the destination
        // question.
        options.transceiver.destination = 1;
        k7t::emu::PtyTransceiver radio(options);
        if (radio.Start()) {
            // The simulator's path is stored as port device 1 and the COM1 command is selected
            // before the write runs.
            k7t::settings::kPortDevice.Write(app.Profile(), 1, radio.DevicePath());
            frame->ExecuteCommand(k7t::cmd::Com1);
            auto* poll = new QTimer(&application);
            QObject::connect(poll, &QTimer::timeout, &application, [poll, out] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                // The write's question and the maker-reserve caution go on; the question
                // names the radio's destination, UK, in every language.
                if (!box->text().contains(QStringLiteral("UK"))) {
                    // A box with an OK button gets OK, otherwise Yes, which answers both the
                    // write's question and the maker-reserve caution.
                    QAbstractButton* yes = box->button(QMessageBox::Ok);
                    box->button(yes ? QMessageBox::Ok : QMessageBox::Yes)->click();
                    return;
                }
                poll->stop();
                poll->deleteLater();
                QApplication::processEvents();
                Save(box, out, QStringLiteral("write-other-destination"));
                // No declines the write, so nothing is written to the simulator and the command
                // returns.
                box->button(QMessageBox::No)->click();
            });
            poll->start(20);
            // The poll is already running, since the write's boxes are modal and block here until
            // answered.
            frame->ExecuteCommand(k7t::cmd::CloneWrite);
        }
    }
#endif

    // A port that is not there: the box of the failure and its details.
    k7t::settings::kPortDevice.Write(app.Profile(), 1, "/dev/ttyUSB7");
    // Started before the command, because the failure box blocks the command until the poll closes
    // it.
    GrabNextBox(&application, out, QStringLiteral("port-failure"));
    frame->ExecuteCommand(k7t::cmd::CloneInformation);

    // The channel plan is also written as a PDF next to the images.
    k7t::ExportChannelPlanPdf(*app.Document(), QDir(out).filePath(QStringLiteral("plan.pdf")));
    // The program ends without running its own event loop; every window was painted through
    // processEvents.
    frame->close();
    return 0;
}

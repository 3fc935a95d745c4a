// Grabs the desktop program's windows into PNG files, for looking at them at each scale
// and palette: scripts/screenshots.sh runs it. Not a test; nothing is compared.
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyleFactory>
#include <QTimer>

#include "app/CAboutDialog.h"
#include "app/CCloneProgressDialog.h"
#include "app/CInformationDialog.h"
#include "app/CK7TApp.h"
#include "app/CK7TDoc.h"
#include "app/CMainFrame.h"
#include "app/PlanPrinter.h"
#include "app/CSplashDialog.h"
#include "app/ImportReportDialog.h"
#include "app/QtUiServices.h"
#include "model/K7TListImport.h"
#include "model/K7TListTables.h"

namespace {

QPalette DarkPalette()
{
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230), button(55, 55, 58);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    return p;
}

void Save(QWidget* widget, const QString& dir, const QString& name)
{
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ozra"));
    QApplication::setApplicationName(QStringLiteral("PR-K7T"));
    const QStringList args = QApplication::arguments();
    const QString out = args.value(1, QStringLiteral("."));
    QDir().mkpath(out);
    if (args.contains(QStringLiteral("--dark"))) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }

    CK7TApp app;
    QStringList startArgs;
    if (args.contains(QStringLiteral("--maker"))) {
        startArgs << QStringLiteral("-KESTREL");
        app.Ui().SetAnswerHook([](const std::string&, unsigned) { return 1; });
    }
    if (app.Start(startArgs, false) != CK7TApp::StartResult::Running)
        return 1;
    app.Ui().SetAnswerHook({});
    CMainFrame* frame = app.Frame();
    frame->resize(900, 560);
    QApplication::processEvents();
    frame->SetMessageText(QStringLiteral(" Cloning completed."));
    Save(frame, out, QStringLiteral("main"));

    auto* splash = new CSplashDialog(frame);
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
    progress.Begin();
    progress.SetPos(60);
    QApplication::processEvents();
    Save(&progress, out, QStringLiteral("progress"));
    progress.End();

    CInformationDialog info(QStringLiteral("USA"),
                            QStringLiteral("MARINA BAY 0001\n\n  ! ! !  It has been WET  ! ! !\n"
                                           "  ! ! !  It has been supplied over volt  ! ! !\n"
                                           " ( Option unit SX-41 #02 or \n               SX-507 included. )"),
                            frame);
    info.show();
    QApplication::processEvents();
    Save(&info, out, QStringLiteral("information"));
    info.hide();
    {
        // An import with a change, a correction and a refusal.
        const std::vector<k7t::ListRow> table = k7t::ListTable(app.Document()->GetRoot(), k7t::ListId::Int);
        std::vector<k7t::TableRecord> records;
        for (std::size_t r = 0; r < table.size(); ++r)
            records.push_back({static_cast<int>(r) + 1, table[r]});
        records[41].fields[6] = "PIER 7";
        records[43].fields[6] = "HARBOR,1";
        records[45].fields[2] = "MAYBE";
        k7t::ListImport import(app.Document()->GetRoot());
        import.AddList(k7t::ListId::Int, records);
        ImportReportDialog report(ImportReportModel::Entries(import), QStringLiteral("int.csv"),
                                  QStringLiteral("the INT list"), false, frame);
        report.show();
        QApplication::processEvents();
        Save(&report, out, QStringLiteral("import-report"));
        report.hide();
    }
    k7t::ExportChannelPlanPdf(*app.Document(), QDir(out).filePath(QStringLiteral("plan.pdf")));
    frame->close();
    return 0;
}

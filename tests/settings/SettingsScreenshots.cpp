// Grabs every page of the settings sheet, with three pages and with four (maker-reserve
// mode), as PNG files into a directory, for a person to look at. Run through
// scripts/screenshots.sh settings, which sets the scale and the palette.
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyleFactory>
#include <QTest>

#include "settings/CTabSelchkPropSheet.h"
#include "settings/PropertyPage.h"
#include "tests/settings/FakeViewHost.h"

namespace {

QPalette DarkPalette()
{
    const QColor window(45, 45, 48), base(30, 30, 30), button(60, 60, 64), text(230, 230, 230);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(80, 80, 84));
    p.setColor(QPalette::Midlight, QColor(70, 70, 74));
    p.setColor(QPalette::Mid, QColor(50, 50, 54));
    p.setColor(QPalette::Dark, QColor(25, 25, 28));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    return p;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: settings_screenshots OUTDIR [--dark]\n");
        return 64;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (args.contains(QStringLiteral("--dark")))
        QApplication::setPalette(DarkPalette());
    const QDir out(args.at(1));
    QDir().mkpath(out.path());

    for (bool makerReserve : {false, true}) {
        k7t::test::FakeViewHost host;
        host.SetMakerReserve(makerReserve);
        const int pages = makerReserve ? 4 : 3;
        for (int page = 0; page < pages; ++page) {
            host.page = page;
            CTabSelchkPropSheet sheet(host);
            sheet.show();
            if (!QTest::qWaitForWindowExposed(&sheet))
                return 1;
            QTest::qWait(20);
            const QString name = QStringLiteral("settings-%1pages-%2-%3.png")
                                     .arg(pages)
                                     .arg(page)
                                     .arg(sheet.Page(page)->Caption().trimmed().replace(' ', '-'));
            if (!sheet.grab().save(out.filePath(name)))
                return 1;
            std::printf("%s\n", qPrintable(out.filePath(name)));
        }
    }
    return 0;
}

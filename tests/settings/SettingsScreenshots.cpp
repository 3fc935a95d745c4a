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
#include "app/Translations.h"
#include "settings/PropertyPage.h"
#include "tests/settings/FakeViewHost.h"
#include "tests/support/DarkStyle.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The language of the screenshots: K7T_LANG, else the desktop's.
    k7t::InstallLanguage(k7t::ChosenLanguage({}));
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: settings_screenshots OUTDIR [--dark]\n");
        return 64;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (args.contains(QStringLiteral("--dark")))
        k7t::test::UseDarkStyle();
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

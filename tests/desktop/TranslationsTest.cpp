// The desktop in other languages: the catalogues compiled in, the language chosen, the
// View > Language menu, and the pseudo-language reaching menus, the settings sheet and
// the messages the core fills with values. Translators are process-wide, so the test
// that installs one runs last.
#include <QLibraryInfo>
#include <QTranslator>

#include <cerrno>
#include <cstring>

#include "DesktopTestSupport.h"
#include "app/CommandRouter.h"
#include "app/Translations.h"
#include "document/ChannelPlan.h"
#include "document/CompareWorkflow.h"
#include "document/ImportPlan.h"
#include "model/K7TCompare.h"
#include "model/K7TNodeCheck.h"
#include "platform/PortDiagnosis.h"
#include "platform/Translatable.h"
#include "res/Strings.h"

namespace {

QMenu* LanguageMenu(CMainFrame& frame)
{
    return frame.findChild<QMenu*>(QStringLiteral("LanguageMenu"));
}

QString IniText(const QString& key)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ozra"), QStringLiteral("PR-K7T"));
    return settings.value(key, QStringLiteral("<absent>")).toString();
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetDesktopState(); }

    void cataloguesAreCompiledInAndQtsOwnAreInstalled()
    {
        for (const char* code : {"fr", "nl", "de", "ja"}) {
            QTranslator own;
            QVERIFY2(own.load(QStringLiteral("pr-k7t_%1").arg(QLatin1String(code)), QStringLiteral(":/i18n")), code);
            QTranslator qt;
            QVERIFY2(qt.load(QStringLiteral("qtbase_%1").arg(QLatin1String(code)),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                     code);
        }
    }

    void environmentThenSettingChooseTheLanguage()
    {
        {
            ScopedEnv forced("K7T_LANG", QStringLiteral("pseudo"));
            QCOMPARE(k7t::ChosenLanguage(QStringLiteral("de")), QStringLiteral("pseudo"));
        }
        ScopedEnv none("K7T_LANG", QString());
        QCOMPARE(k7t::ChosenLanguage(QStringLiteral("ja")), QStringLiteral("ja"));
        // Empty follows the desktop: one of the offered languages, English otherwise.
        const QString followed = k7t::ChosenLanguage(QString());
        const auto languages = k7t::Languages();
        QVERIFY(std::any_of(languages.begin(), languages.end(),
                            [&](const k7t::Language& l) { return followed == QLatin1String(l.code); }));
    }

    void pseudoTextKeepsWhatTheProgramReads_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("mnemonic and shortcut")
            << QStringLiteral("&Edit Memory...\tEnter") << QStringList{QStringLiteral("&E"), QStringLiteral("\tEnter")};
        QTest::newRow("placeholders") << QStringLiteral("What %1 changes in %2: %L3, %n cell(s)")
                                      << QStringList{QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%L3"),
                                                     QStringLiteral("%n")};
        QTest::newRow("file pattern") << QStringLiteral("Data Files (*.ZCF *.zcf)")
                                      << QStringList{QStringLiteral("(*.ZCF *.zcf)")};
        QTest::newRow("rich text") << QStringLiteral("<b>Bold</b> text")
                                   << QStringList{QStringLiteral("<b>"), QStringLiteral("</b>")};
        QTest::newRow("literal ampersand") << QStringLiteral("Read && Write") << QStringList{QStringLiteral("&&")};
    }

    void pseudoTextKeepsWhatTheProgramReads()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, kept);
        const QString pseudo = k7t::PseudoText(source);
        for (const QString& part : kept)
            QVERIFY2(pseudo.contains(part), qPrintable(pseudo + QStringLiteral(" lacks ") + part));
        // Twice as long, marked at both ends so that a clipped text shows.
        const QString shown = pseudo.section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(shown.startsWith(QLatin1Char('[')) && shown.endsWith(QLatin1Char(']')), qPrintable(pseudo));
        QVERIFY2(shown.size() >= 2 * source.section(QLatin1Char('\t'), 0, 0).size(), qPrintable(pseudo));
        QVERIFY(pseudo != source);
    }

    void pseudoTextOfLinesAndBlanks()
    {
        QCOMPARE(k7t::PseudoText(QString()), QString());
        // Nothing a person reads: left alone.
        QCOMPARE(k7t::PseudoText(QStringLiteral("   ")), QStringLiteral("   "));
        // Each line of a box is marked on its own; the line breaks stay.
        const QStringList lines = k7t::PseudoText(QStringLiteral(" Check:\n\n - Power")).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(QLatin1Char('[')) && lines[2].endsWith(QLatin1Char(']')));
        QVERIFY(lines[1].isEmpty());
    }

    void languageMenuStoresTheChoiceForTheNextStart()
    {
        SetIni(QStringLiteral("Settings/Language"), QStringLiteral("nl"));
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        QMenu* menu = LanguageMenu(*app.Frame());
        QVERIFY(menu);
        QStringList texts;
        QString checked;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            texts << action->text();
            QVERIFY(action->isCheckable());
            if (action->isChecked())
                checked = action->text();
        }
        QCOMPARE(texts, (QStringList{QStringLiteral("Follow the Desktop"), QStringLiteral("English"),
                                     QStringLiteral("Fran\u00e7ais"), QStringLiteral("Nederlands"),
                                     QStringLiteral("Deutsch"), QStringLiteral("\u65e5\u672c\u8a9e")}));
        QCOMPARE(checked, QStringLiteral("Nederlands"));

        const auto choose = [&](const QString& text) {
            for (QAction* action : menu->actions()) {
                if (action->text() == text)
                    action->trigger();
            }
        };
        choose(QStringLiteral("Deutsch"));
        QCOMPARE(IniText(QStringLiteral("Settings/Language")), QStringLiteral("de"));
        QCOMPARE(boxes.shown.size(), std::size_t{1});
        QCOMPARE(boxes.shown.back(), std::string("The language changes when PR-K7T is started again."));
        QVERIFY(menu->actions().at(5)->isChecked());
        // The menus stay as they were until then.
        QCOMPARE(app.Frame()->Action(cmd::FileOpen)->text(), QStringLiteral("&Open..."));

        choose(QStringLiteral("Follow the Desktop"));
        QCOMPARE(IniText(QStringLiteral("Settings/Language")), QString());
        QCOMPARE(boxes.shown.size(), std::size_t{2});
    }

    // A key shown in a menu has the name the desktop gives it in the user's language.
    void keyNamesInMenusAreTheDesktops()
    {
        QTranslator qt;
        QVERIFY(qt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&qt);
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        const QString enter = QCoreApplication::translate("QShortcut", "Enter");
        QVERIFY2(enter != QLatin1String("Enter"), qPrintable(enter));
        const QString item = MenuAction(*app.Frame(), cmd::EditMemory)->text();
        QVERIFY2(item.endsWith(QLatin1Char('\t') + enter), qPrintable(item));
        QCoreApplication::removeTranslator(&qt);
    }

    // Texts the core fills with file names and reasons reach a French user in French: the
    // file layer's refusals (also as a comparison's error) and an import's notes and
    // refusals. The names, the system's reasons and the cells' texts stay as they are.
    void frenchFileAndImportMessagesKeepTheirValues()
    {
        const Catalogue french("fr");
        QVERIFY(french.Loaded());
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();

        QVERIFY(!app.Document()->OnOpenDocument(folder));
        const std::string cannotOpen =
            "Impossible d'ouvrir \u00ab " + folder + " \u00bb : " + std::string(std::strerror(EISDIR));
        QCOMPARE(QString::fromStdString(boxes.shown.back()), QString::fromStdString(cannotOpen));
        QCOMPARE(QString::fromStdString(k7t::CompareWithFile(*app.Document(), folder).error),
                 QString::fromStdString(cannotOpen));
        const std::string missing = folder + "/%1 absent.zcf";
        QVERIFY(!app.Document()->OnOpenDocument(missing));
        QCOMPARE(QString::fromStdString(boxes.shown.back()),
                 QString::fromStdString(missing + "\nFichier introuvable.\nV\u00e9rifiez que le chemin et le nom du "
                                                  "fichier sont corrects."));

        const auto csv = [&](const char* name, const char* text) {
            QFile file(dir.filePath(QLatin1String(name)));
            file.open(QIODevice::WriteOnly);
            file.write(text);
            return file.fileName().toStdString();
        };
        // A comment cut to the radio's ten characters, and a channel flag it cannot take.
        k7t::ImportPlan cut(*app.Document(), csv("wx.csv", "WX,Comment\r\n1,ABCDEFGHIJKL\r\n"), "WX", false);
        QCOMPARE(QString::fromStdString(cut.Target()), QStringLiteral("la liste WX"));
        QCOMPARE(cut.Rows().size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(cut.Rows().front().note),
                 QStringLiteral("\"ABCDEFGHIJKL\" enregistr\u00e9 comme \u00ab ABCDEFGHIJ \u00bb : plus de 10 "
                                "caract\u00e8res"));
        k7t::ImportPlan refused(*app.Document(), csv("int.csv", "CH,TAG\r\n16,XX\r\n"), "INT", false);
        QCOMPARE(refused.Verdict(), k7t::ImportVerdict::Refused);
        QCOMPARE(QString::fromStdString(refused.Rows().front().note),
                 QStringLiteral("\"XX\" refus\u00e9 : ni TAG ni vide"));
        const std::string other = csv("other.csv", "CH,COMMENT\r\n16,X\r\n");
        k7t::ImportPlan elsewhere(*app.Document(), other, "WX", false);
        QCOMPARE(QString::fromStdString(elsewhere.Error()),
                 QString::fromStdString(other) +
                     QStringLiteral(" contient les colonnes de la liste INT, USA ou CAN, pas la liste WX"));
    }

    // The import's refusals that the core fills with numbers, names and cells, in French:
    // the template translated, every value as the file gives it. "space" is a word of the
    // catalogue, so a value translated by mistake would show as "espace".
    void frenchImportRefusalsKeepTheirValues_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("expected");  // %1: the CSV's path
        QTest::newRow("cells against the header")
            << QByteArray("CH,TAG\r\n16,,\r\n") << "INT"
            << QStringLiteral("Refus\u00e9 : 3 cellules alors que l'en-t\u00eate en nomme 2");
        QTest::newRow("no such channel") << QByteArray("CH,TAG\r\nspace,\r\n") << "USA"
                                         << QStringLiteral(
                                                "\"space\" refus\u00e9 : pas de tel canal dans la liste USA");
        QTest::newRow("a second column")
            << QByteArray("CH,TAG,TAG\r\n16,,\r\n") << "INT"
            << QStringLiteral(
                   "\"TAG\" refus\u00e9 : une deuxi\u00e8me colonne de ce titre (la premi\u00e8re est la colonne 2)");
        QTest::newRow("a number's range")
            << QByteArray("Table,Path,Text\r\nSettings,COMMON.NORMAL.ScramCode,space\r\n") << "INT"
            << QStringLiteral("\"space\" refus\u00e9 : 'space' n'est pas un nombre de 0..255");
        QTest::newRow("a choice's labels")
            << QByteArray("Table,Path,Text\r\nSettings,COMMON.NORMAL.Beep,space\r\n") << "INT"
            << QStringLiteral("\"space\" refus\u00e9 : 'space' n'est pas l'un de OFF|ON");
        QTest::newRow("no such table")
            << QByteArray("Table,CH,TAG\r\nspace,16,\r\n") << "INT"
            << QStringLiteral("%1 : ligne 1 : pas de table \u00ab space \u00bb (INT, USA, CAN, FREE, WX, Settings)");
    }

    void frenchImportRefusalsKeepTheirValues()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, list);
        QFETCH(QString, expected);
        const Catalogue french("fr");
        QVERIFY(french.Loaded());
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("space.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(csv);
        file.close();

        k7t::ImportPlan plan(*app.Document(), file.fileName().toStdString(), list.toStdString(), false);
        const QString shown = plan.Error().empty()
                                  ? (plan.Rows().empty() ? QString() : QString::fromStdString(plan.Rows().front().note))
                                  : QString::fromStdString(plan.Error());
        QCOMPARE(shown, expected.arg(file.fileName()));
    }

    // A character rule as the core words it, in French: the positions and the kept and
    // changed characters go in as they are.
    void frenchCharacterRuleKeepsItsCharacters()
    {
        const Catalogue french("fr");
        QVERIFY(french.Loaded());
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        const CNode* name = app.Document()->GetRoot()->GetPath({"FREECH", "CH0", "NAME"});
        QVERIFY(name);
        QCOMPARE(
            QString::fromStdString(k7t::DescribeNode(name).allowed),
            QStringLiteral("jusqu'\u00e0 3 caract\u00e8res : positions 1-2 : espace - 0-9 = A C E-J L N-P S U a-d h "
                           "i n o r t u y (B>b D>d R>r T>t Y>y e>E f>F g>G j>J l>L p>P s>S); position 3 : "
                           "espace A b (B>b a>A)"));
    }

    // Installs the pseudo-language for the rest of the process: keep it last.
    // Japanese menus put their mnemonic in a "(&X)" suffix; Edit > Undo names the command
    // without it, as the other languages name theirs without the "&".
    void undoTextsLeaveOutTheMnemonicSuffix()
    {
        QTranslator japanese;
        QVERIFY(japanese.load(QStringLiteral("pr-k7t_ja"), QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&japanese);
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        auto* router = app.Frame()->findChild<k7t::CommandRouter*>();
        QVERIFY(router);
        const QString menu = k7t::TrCore("&Inhibit ON/OFF");
        QVERIFY2(menu.endsWith(QStringLiteral("(&I)")), qPrintable(menu));
        // The list adds the row it acts on after the command's text.
        const QString step = router->StepText(cmd::ChInhibit);
        QVERIFY2(step.startsWith(menu.chopped(4)) && !step.contains(QLatin1String("(I)")), qPrintable(step));
        QCoreApplication::removeTranslator(&japanese);
    }

    void zPseudoLanguageReachesMenusSettingsAndFilledMessages()
    {
        k7t::InstallLanguage(QStringLiteral("pseudo"));
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        // The core's command table, through the router: text, status prompt and tip.
        QAction* open = frame.Action(cmd::FileOpen);
        QCOMPARE(open->text(), k7t::PseudoText(QStringLiteral("&Open...")));
        QCOMPARE(open->statusTip(), k7t::PseudoText(QStringLiteral("Open an existing document")));
        QCOMPARE(open->toolTip(), k7t::PseudoText(QStringLiteral("Open")));
        QStringList titles;
        for (QAction* top : frame.menuBar()->actions())
            titles << top->text();
        QVERIFY(titles.contains(k7t::PseudoText(QStringLiteral("&File"))));
        QVERIFY(frame.windowTitle().startsWith(k7t::PseudoText(QLatin1String(k7t::kUntitled))));
        // A string-table label of an edit dialog.
        QVERIFY(k7t::TrCore(k7t::LoadString(k7t::IDS_EDITCH_COMMENT)).startsWith(QLatin1Char('[')));

        // A message the core fills in: its template is translated, the value is not.
        app.Document()->SetModifiedFlag(true);
        boxes.answers = {k7t::answer::Cancel};
        frame.ExecuteCommand(cmd::FileNew);
        QVERIFY(!boxes.shown.empty());
        const QString expected = k7t::PseudoText(QLatin1String(k7t::kSaveChangesQuestion))
                                     .replace(QStringLiteral("%1"), k7t::PseudoText(QLatin1String(k7t::kUntitled)));
        QCOMPARE(QString::fromStdString(boxes.shown.front()), expected);
        // The printed plan names a new document as the main window does.
        QCOMPARE(QString::fromStdString(k7t::ChannelPlanHeaderOf(*app.Document()).fileName),
                 k7t::PseudoText(QLatin1String(k7t::kUntitled)));
        // The port message's details: templates translated, the device and the group not.
        k7t::PortDiagnosis busy;
        busy.device = "/dev/ttyUSB0";
        busy.error = EBUSY;
        busy.reason = "in use by another program";
        busy.group = "dialout";
        const auto details = k7t::DescribeDiagnosis(busy, 1);
        QCOMPARE(details.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(details[0]),
                 k7t::PseudoText(QStringLiteral("device %1: %2"))
                     .replace(QStringLiteral("%1"), QStringLiteral("/dev/ttyUSB0 (COM1)"))
                     .replace(QStringLiteral("%2"), k7t::PseudoText(QStringLiteral("in use by another program"))));
        QVERIFY(QString::fromStdString(details[1]).contains(QStringLiteral("sudo usermod -aG dialout $USER")));
        QVERIFY(QString::fromStdString(details[1]).contains(QStringLiteral("/dev/ttyUSB0 ")));
        // What a run of bytes is, in a comparison.
        QCOMPARE(k7t::TrCore(k7t::kNotWritten), k7t::PseudoText(QLatin1String(k7t::kNotWritten)));
        app.Document()->SetModifiedFlag(false);
        k7t::SetTextTranslator(nullptr);
    }
};

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"

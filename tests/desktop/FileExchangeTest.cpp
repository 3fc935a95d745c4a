// The document carried to other files: the channel plan as a PDF, a comparison with
// another file, and the lists and settings as CSV and back.
#include "DesktopTestSupport.h"

#include <QTabBar>

// Each slot starts its own CK7TApp and drives it through the file hook, the scripted boxes and the
// timers from the shared test support. Files are written to a QTemporaryDir that is removed when
// the slot returns.
class FileExchangeTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before every slot, so each test starts with no stored settings and no
    // single-instance lock file left by the slot before it.
    void init() { ResetDesktopState(); }

    // Exports the plan to a PDF and reads it back as plain text through pdftotext, with "-"
    // sending the text to standard output. The test is skipped, not failed, when pdftotext is not
    // found on the PATH.
    void channelPlanAsPdf()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        CK7TApp app;
        // Starts with no arguments; every check below needs the app to report Running.
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CK7TDoc& doc = *app.Document();
        CNode* root = doc.GetRoot();
        // A comment of our own on a channel in use, to find in the text.
        int row = -1;
        // The loop stops at the first row in use, because the row < 0 condition fails once one is
        // found. If rows 0 to 2 are unused and row 3 is used, row becomes 3.
        for (int r = 0; r < k7t::kRegularChannelRows && row < 0; ++r) {
            if (k7t::IsChannelInUse(root, 0, r))
                row = r;
        }
        QVERIFY(row >= 0);
        // The comment is set only in the in-memory document, never saved, so finding it in the
        // text shows that the export reads the live nodes.
        root->GetPath({"CHCOMMENT", k7t::ChannelName(row)})->SetText("HARBOURMST");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
        QVERIFY(k7t::ExportChannelPlanPdf(doc, pdf));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Waits up to 30 seconds. waitForFinished returns false on a timeout or when pdftotext
        // could not be started, and either case fails the test.
        QVERIFY(text.waitForFinished(30000));
        const QString plain = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(plain.contains(QStringLiteral("HARBOURMST")));
        QVERIFY(plain.contains(QStringLiteral("Destination: USA")));
        // Every INT channel in use is there with its comment, and no channel that is not.
        int inUse = 0;
        // Counts every row in use of list 0 and checks that each non-empty comment appears in the
        // text. That count is then the number the section heading must carry.
        for (int r = 0; r < k7t::kMemoryChannelRows; ++r) {
            if (!k7t::IsChannelInUse(root, 0, r))
                continue;
            ++inUse;
            const k7t::ListRow cells = k7t::MemoryChannelRow(root, 0, r);
            // Cell 6 of a row is its comment. It is trimmed so that padding in the cell cannot
            // stop a match against the extracted text.
            const QString comment = QString::fromStdString(cells[6]).trimmed();
            if (!comment.isEmpty())
                QVERIFY2(plain.contains(comment), qPrintable(comment));
        }
        // With, say, 57 rows in use, the text must contain "INT CH (57 in use)".
        QVERIFY(plain.contains(QStringLiteral("INT CH (%1 in use)").arg(inUse)));
    }

    // Saves the factory document as same.zcf, flips one weather-channel flag and saves that as
    // other.zcf. It then reopens same.zcf and compares the open document with each file.
    void compareWithFile()
    {
        QTemporaryDir dir;
        const QString same = dir.filePath(QStringLiteral("same.zcf"));
        const QString other = dir.filePath(QStringLiteral("other.zcf"));
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CK7TDoc& doc = *app.Document();
        QVERIFY(doc.OnSaveDocument(same.toStdString()));
        doc.GetRoot()
            ->GetPath({"WXCH", "CH1", "ATR"})
            ->SetValue(doc.GetRoot()->GetPath({"WXCH", "CH1", "ATR"})->GetValue() ? 0 : 1);
        QVERIFY(doc.OnSaveDocument(other.toStdString()));
        // After reopening, the document equals same.zcf again, so the flipped flag is the only
        // difference from other.zcf.
        QVERIFY(doc.OnOpenDocument(same.toStdString()));

        CompareDialog* equal = app.Frame()->CompareWith(same);
        QVERIFY(equal);
        QCOMPARE(equal->Lines()->topLevelItemCount(), 0);
        equal->close();

        CompareDialog* changed = app.Frame()->CompareWith(other);
        QVERIFY(changed);
        QCOMPARE(changed->Lines()->topLevelItemCount(), 1);
        // The single line's first column is the dialog's label for the changed weather channel.
        // Column 3's header names the compared file, and columns 2 and 3 hold the two values,
        // which must differ.
        QCOMPARE(changed->Lines()->topLevelItem(0)->text(0), QStringLiteral("WX2"));
        QCOMPARE(changed->Lines()->headerItem()->text(3), QStringLiteral("other.zcf"));
        QVERIFY(changed->Lines()->topLevelItem(0)->text(2) != changed->Lines()->topLevelItem(0)->text(3));
        changed->close();

        // A file that is not clone data says so and shows nothing.
        const QString bad = dir.filePath(QStringLiteral("bad.zcf"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("nonsense\r\n");
        file.close();
        // CompareWith returns null for a file that is not clone data, and the box says why. The
        // document's path is still same.zcf, so a failed comparison leaves the open document in
        // place.
        QVERIFY(!app.Frame()->CompareWith(bad));
        QCOMPARE(boxes.shown.back(), std::string("Unexpected file format."));
        QCOMPARE(QString::fromStdString(doc.GetPathName()), same);
    }

    // A comparison's place leads to its channel in its list, or to the settings page that
    // shows the setting.
    void comparisonPlacesLeadToTheirPage()
    {
        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("other.zcf"));
        CK7TApp app;
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        // The document is saved unchanged; the dialog is opened only so its placeActivated signal
        // can be emitted directly.
        QVERIFY(app.Document()->OnSaveDocument(other.toStdString()));
        CompareDialog* dialog = frame.CompareWith(other);
        QVERIFY(dialog);

        // "INT 20" in the COMMENT column must show the INT list with row 40 selected, the row that
        // holds channel 20.
        emit dialog->placeActivated(QStringLiteral("INT 20"), QStringLiteral("COMMENT"));
        QCOMPARE(frame.Lists()->ActiveIndex(), static_cast<int>(k7t::kIntList));
        QCOMPARE(frame.Lists()->List(k7t::kIntList)->SelectedRow(), 40);

        struct Place {
            const char* path;
            int page;
        };
        // Each setting path must open a modal settings sheet on the given tab. The zero timer is
        // queued before the emit and fires inside the sheet's own event loop. There it reads the
        // tab bar's index and closes the sheet so the emit can return. If no sheet opens, shown
        // stays -1 and the check fails.
        for (const Place& p : {Place{"COMMON.EXPERT.Dual/TriWatch", 2}, Place{"ATIS.IDCode", 1},
                               Place{"COMMON.NORMAL.CloneComment", 0}}) {
            int shown = -1;
            QTimer::singleShot(0, [&] {
                if (QWidget* sheet = QApplication::activeModalWidget()) {
                    if (auto* tabs = sheet->findChild<QTabBar*>())
                        shown = tabs->currentIndex();
                    sheet->close();
                }
            });
            emit dialog->placeActivated(QString::fromLatin1(p.path), {});
            QVERIFY2(shown == p.page, p.path);
        }
        dialog->close();
    }

    void listAsCsvExportedAndImported()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("int.csv"));
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QString answer;
        // The hook stands in for the file dialog and returns whatever answer holds when a command
        // asks. An empty string acts as a cancelled dialog, as csvThatCannotBeImported shows.
        app.Ui().SetFileHook([&](bool, const QString&) { return answer; });
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        CK7TDoc& doc = *app.Document();
        auto* lists = qobject_cast<CK7TListFrame*>(frame.ListPane());
        QVERIFY(lists);
        QCOMPARE(MenuAction(frame, cmd::FileExportCsv)->text(), QStringLiteral("&Export List as CSV..."));
        QCOMPARE(MenuAction(frame, cmd::FileImportCsv)->text(), QStringLiteral("&Import List from CSV..."));
        QCOMPARE(frame.Action(cmd::FileExportCsv)->statusTip(), QStringLiteral("Save the list shown as a CSV file"));

        // The list chosen in the tree, as the command line's dump writes it.
        frame.RebuildTree(k7t::kFreeList);
        QCOMPARE(lists->ActiveIndex(), k7t::kFreeList);
        QVERIFY(frame.Action(cmd::FileExportCsv)->isEnabled());
        // The hook answers without an extension and the export adds ".csv", so the file written is
        // free.csv.
        answer = dir.filePath(QStringLiteral("free"));  // ".csv" is added
        QVERIFY(frame.ExecuteCommand(cmd::FileExportCsv));
        QFile free(dir.filePath(QStringLiteral("free.csv")));
        QVERIFY(free.open(QIODevice::ReadOnly));
        // The bytes must equal k7t::ListCsv for the shown list, the same text the command line's
        // dump writes.
        QCOMPARE(free.readAll().toStdString(), k7t::ListCsv(doc.GetRoot(), k7t::ListId::Free));
        frame.RebuildTree(k7t::kIntList);
        QCOMPARE(lists->ActiveIndex(), k7t::kIntList);
        answer = csv;
        QVERIFY(frame.ExecuteCommand(cmd::FileExportCsv));
        QFile exported(csv);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QCOMPARE(exported.readAll().toStdString(), k7t::ListCsv(doc.GetRoot(), k7t::ListId::Int));

        // Taken back unchanged: nothing to apply.
        const auto factory = RawImage(doc);
        answer = csv;
        ReportVisit same;
        // Expect queues its visit before the command, so the zero timer fires inside the report's
        // modal loop. With nothing to apply, Apply is disabled and the visit clicks Cancel even
        // though apply is true.
        same.Expect(true);
        QVERIFY(frame.ExecuteCommand(cmd::FileImportCsv));
        QVERIFY(same.seen);
        QVERIFY(same.entries.empty());
        QVERIFY(!same.applyEnabled);
        QCOMPARE(same.summary, QStringLiteral("The file changes nothing."));
        // An import that changes nothing leaves no undo step and does not mark the document
        // modified.
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());
        QVERIFY(!doc.IsModified());

        // Channel 20 (row 40, line 42) gets a comment and loses its scan tag.
        std::vector<k7t::TableRecord> records = ReadRecords(csv);
        records[41].fields[2] = "";
        records[41].fields[6] = "PIER 7";
        WriteRecords(csv, records);
        ReportVisit edited;
        edited.Expect(true);
        QVERIFY(frame.ExecuteCommand(cmd::FileImportCsv));
        QVERIFY(edited.seen);
        QVERIFY(edited.applyEnabled);
        // Two cells change, TAG and COMMENT, and the report lists the TAG change first.
        QCOMPARE(edited.summary,
                 QStringLiteral("2 cells change. Apply makes the import one step that Edit > Undo takes back."));
        QCOMPARE(edited.entries.size(), std::size_t(2));
        const ImportReportModel::Entry& tag = edited.entries[0];
        QCOMPARE(tag.line, 42);
        QCOMPARE(tag.table, QStringLiteral("INT"));
        QCOMPARE(tag.row, QStringLiteral("20"));
        QCOMPARE(tag.title, QStringLiteral("TAG"));
        QCOMPARE(tag.before.trimmed(), QStringLiteral("TAG"));
        QCOMPARE(tag.after.trimmed(), QString());
        QCOMPARE(edited.entries[1].title, QStringLiteral("COMMENT"));
        QCOMPARE(edited.entries[1].before.trimmed(), QStringLiteral("PORT OPR"));
        QCOMPARE(edited.entries[1].after.trimmed(), QStringLiteral("PIER 7"));

        // The bytes the core's import stores on the same data, one undo step, the list shown.
        CK7TDoc reference(nullptr, nullptr);
        // A second document, built without a UI or profile and freshly initialised, starts from
        // the same factory bytes as the app's document.
        reference.OnNewDocument();
        QVERIFY(RawImage(reference) == factory);
        {
            std::vector<k7t::NamedTable> tables;
            bool whole = false;
            k7t::CsvError error;
            // Runs the core's own import on the same file, with "INT" as the table a list file
            // holds. The desktop's import must leave exactly these bytes.
            QVERIFY(k7t::ReadCsvTables(csv.toStdString(), "INT", tables, whole, error));
            k7t::ListImport import(reference.GetRoot());
            QVERIFY(k7t::AddTables(import, std::move(tables), error));
            // Apply runs inside a NodeEdit that is committed afterwards. RawImage does not encode
            // the nodes, so the committed image is what gets compared.
            k7t::NodeEdit edit(*reference.GetCloneManager());
            QVERIFY(import.Apply());
            edit.Commit();
        }
        QVERIFY(RawImage(doc) == RawImage(reference));
        QVERIFY(RawImage(doc) != factory);
        QVERIFY(frame.isWindowModified());
        QCOMPARE(lists->List(k7t::kIntList)->CellText(40, 6).trimmed(), QStringLiteral("PIER 7"));
        // The undo text names the import. Undoing it restores the factory bytes and clears both
        // modified flags. Undo then becomes disabled, because the import was the only step.
        QCOMPARE(frame.Action(cmd::EditUndo)->text(), QStringLiteral("&Undo Import List from CSV"));
        QVERIFY(frame.ExecuteCommand(cmd::EditUndo));
        QVERIFY(RawImage(doc) == factory);
        QVERIFY(!doc.IsModified());
        QVERIFY(!frame.isWindowModified());
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());
        QCOMPARE(lists->List(k7t::kIntList)->CellText(40, 6).trimmed(), QStringLiteral("PORT OPR"));

        // A refused cell is named with its reason; Cancel leaves every byte and node.
        records[41].fields[2] = "MAYBE";
        WriteRecords(csv, records);
        // EncodedImage encodes the nodes first. Matching both RawImage and a fresh EncodedImage
        // after Cancel shows that neither the bytes nor the nodes changed.
        const auto encoded = EncodedImage(doc);
        ReportVisit refused;
        // Cancel is clicked whatever the report shows, because Apply is not wanted here.
        refused.Expect(false);
        QVERIFY(frame.ExecuteCommand(cmd::FileImportCsv));
        QVERIFY(refused.seen);
        QVERIFY(!refused.applyEnabled);
        const auto refusal = std::find_if(refused.entries.begin(), refused.entries.end(),
                                          [](const auto& e) { return e.kind == ImportReportModel::Kind::Refused; });
        QVERIFY(refusal != refused.entries.end());
        QCOMPARE(refusal->line, 42);
        QCOMPARE(refusal->row, QStringLiteral("20"));
        QCOMPARE(refusal->title, QStringLiteral("TAG"));
        QCOMPARE(refusal->note, QStringLiteral("\"MAYBE\" refused: not TAG or empty"));
        QCOMPARE(refused.summary,
                 QStringLiteral("1 cell refused. Nothing can be imported until the file is corrected."));
        QVERIFY(RawImage(doc) == encoded);
        QVERIFY(EncodedImage(doc) == encoded);
        QVERIFY(!doc.IsModified());
        QVERIFY(!frame.Action(cmd::EditUndo)->isEnabled());
    }

    // A list's file imported while another list is shown: one line says which list the
    // file holds, and Yes shows that list and imports there.
    void csvOfAnotherList()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("boat-int.csv"));
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        // Every file dialog answers with the same INT list file.
        app.Ui().SetFileHook([&](bool, const QString&) { return csv; });
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        CK7TDoc& doc = *app.Document();
        std::vector<k7t::TableRecord> records;
        k7t::CsvError error;
        // The file is built from the INT list's own CSV with one comment changed, so the report
        // should hold one entry.
        QVERIFY(k7t::ParseCsv(k7t::ListCsv(doc.GetRoot(), k7t::ListId::Int), records, error));
        records[41].fields[6] = "PIER 7";
        WriteRecords(csv, records);

        // No first, then Yes. Each pass shows the FREE list again, and the single queued answer
        // goes to the box about the mismatched list.
        for (const int answer : {k7t::answer::No, k7t::answer::Yes}) {
            frame.RebuildTree(k7t::kFreeList);
            QCOMPARE(frame.Lists()->ActiveIndex(), k7t::kFreeList);
            boxes.shown.clear();
            boxes.answers = {answer};
            ReportVisit report;
            report.Expect(true);
            QVERIFY(frame.ExecuteCommand(cmd::FileImportCsv));
            // Exactly one box appears, the question about the list. Any later box would have been
            // recorded by ScriptedBoxes and would break this count.
            QCOMPARE(boxes.shown.size(), std::size_t(1));
            QVERIFY2(
                boxes.shown.front().find("boat-int.csv holds the INT list, not the FREE list") != std::string::npos,
                boxes.shown.front().c_str());
            if (answer == k7t::answer::No) {
                QVERIFY(!report.seen);
                QCOMPARE(frame.Lists()->ActiveIndex(), k7t::kFreeList);
                QVERIFY(!doc.IsModified());
                continue;
            }
            QVERIFY(report.seen);
            QCOMPARE(report.entries.size(), std::size_t(1));
            QCOMPARE(report.entries.front().table, QStringLiteral("INT"));
            QCOMPARE(frame.Lists()->ActiveIndex(), k7t::kIntList);
            QCOMPARE(frame.Lists()->List(k7t::kIntList)->CellText(40, 6).trimmed(), QStringLiteral("PIER 7"));
            QVERIFY(doc.IsModified());
        }
    }

    void csvThatCannotBeImported()
    {
        QTemporaryDir dir;
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QString answer;
        app.Ui().SetFileHook([&](bool, const QString&) { return answer; });
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        const auto before = RawImage(*app.Document());

        // A file that is not there, and one that is not CSV: a box names the file and the
        // reason, and no report opens.
        const QString bad = dir.filePath(QStringLiteral("bad.csv"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("CH,TAG\r\n\"16,TAG\r\n");
        file.close();
        struct Case {
            QString path;
            std::string box;
        };
        // Each expected box is the path, a colon and the reason, then a blank line and "Nothing
        // was imported."
        const Case cases[] = {
            {dir.filePath(QStringLiteral("gone.csv")), dir.filePath(QStringLiteral("gone.csv")).toStdString() +
                                                           ": No such file or directory\n\nNothing was imported."},
            {bad, bad.toStdString() + ": line 2: a quoted cell that is never closed\n\nNothing was imported."},
        };
        for (const Case& c : cases) {
            answer = c.path;
            boxes.shown.clear();
            QVERIFY(frame.ExecuteCommand(cmd::FileImportCsv));
            QCOMPARE(boxes.shown.size(), std::size_t(1));
            QCOMPARE(boxes.shown.back(), c.box);
        }
        // Cancelled dialogs do nothing.
        answer.clear();
        boxes.shown.clear();
        // With an empty answer both import and export stop silently: no box appears and the image
        // stays as it was.
        QVERIFY(frame.ExecuteCommand(cmd::FileImportCsv));
        QVERIFY(frame.ExecuteCommand(cmd::FileExportCsv));
        QVERIFY(boxes.shown.empty());
        QVERIFY(RawImage(*app.Document()) == before);

        // A directory cannot be written over: the box names it and why.
        answer = dir.filePath(QStringLiteral("sub.csv"));
        // A directory named sub.csv sits at the export path, so the export cannot write there and
        // its box must contain that path.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.csv")));
        QVERIFY(frame.ExecuteCommand(cmd::FileExportCsv));
        QCOMPARE(boxes.shown.size(), std::size_t(1));
        QVERIFY2(QString::fromStdString(boxes.shown.back()).contains(answer), boxes.shown.back().c_str());
    }

    void settingsAndWholeDocumentTables()
    {
        QTemporaryDir dir;
        CK7TApp app;
        ScriptedBoxes boxes;
        boxes.Attach(app);
        QString answer;
        app.Ui().SetFileHook([&](bool, const QString&) { return answer; });
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        CK7TDoc& doc = *app.Document();

        // The tree's root chosen (the settings sheet kept shut): the settings are exported,
        // in the whole-document form that has a table for them.
        auto* tree = qobject_cast<CK7TTreeView*>(frame.TreePane());
        QVERIFY(tree);
        // Signals are blocked while the root is selected, so the selection does not open the
        // settings sheet. The export still follows the tree's current item.
        tree->blockSignals(true);
        tree->setCurrentItem(tree->Root());
        tree->blockSignals(false);
        answer = dir.filePath(QStringLiteral("settings.csv"));
        QVERIFY(frame.ExecuteCommand(cmd::FileExportCsv));
        std::vector<k7t::TableRecord> records = ReadRecords(answer);
        QVERIFY(records.size() > 2);
        // The whole-document form starts with a Table, Path, Text header, and its first data
        // record belongs to the Settings table.
        QCOMPARE(records[0].fields, (std::vector<std::string>{"Table", "Path", "Text"}));
        QCOMPARE(records[1].fields[0], std::string("Settings"));
        // The INT list is shown before the import, to show that a settings row goes to the
        // settings whichever list is on screen.
        frame.RebuildTree(k7t::kIntList);

        // A whole-document file as the command line's dump --all writes it, one setting
        // changed: it goes into the settings whichever list is shown.
        const QString all = dir.filePath(QStringLiteral("all.csv"));
        QFile file(all);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file holds the whole document in the form AllTablesCsv writes, then one record is
        // changed.
        file.write(QByteArray::fromStdString(k7t::AllTablesCsv(doc.GetRoot())));
        file.close();
        records = ReadRecords(all);
        const auto beep = std::find_if(records.begin(), records.end(),
                                       [](const k7t::TableRecord& r) { return r.fields[1] == "COMMON.NORMAL.Beep"; });
        QVERIFY(beep != records.end());
        const std::string old = beep->fields[2];
        // ON becomes OFF, and any other value becomes ON, so the record always differs from the
        // document.
        beep->fields[2] = old == "ON" ? "OFF" : "ON";
        WriteRecords(all, records);
        answer = all;
        ReportVisit report;
        report.Expect(true);
        QVERIFY(frame.ExecuteCommand(cmd::FileImportCsv));
        QVERIFY(report.seen);
        QCOMPARE(report.entries.size(), std::size_t(1));
        QCOMPARE(report.entries[0].table, QStringLiteral("Settings"));
        // The report's line must match the line the CSV reader gave that record.
        QCOMPARE(report.entries[0].line, beep->line);
        QCOMPARE(report.entries[0].row, QStringLiteral("COMMON.NORMAL.Beep"));
        QCOMPARE(report.entries[0].before.toStdString(), old);
        // After Apply the node holds the new text, so the change reached the document and not only
        // the report.
        QCOMPARE(doc.GetRoot()->GetPath({"COMMON", "NORMAL", "Beep"})->GetText(), beep->fields[2]);
    }
};

// QTEST_MAIN supplies main, creating the application object the widgets need and running the
// slots. The moc include is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(FileExchangeTest)
#include "FileExchangeTest.moc"

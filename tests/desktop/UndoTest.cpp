// Every kind of edit that the desktop program offers, made as a user makes it (the list's
// commands, the edit dialogs, the settings sheet, the model question, a clone read), then
// undone and redone: the image bytes must be exactly those before and after the edit,
// and undoing back to the saved state must leave the document unmodified.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <string>
#include <vector>

#include "app/CK7TApp.h"
#include "document/CK7TDoc.h"
#include "app/CMainFrame.h"
#include "document/CommandIds.h"
#include "app/QtUiServices.h"
#include "model/CEepromImage.h"
#include "model/CK7TCloneManager.h"
#include "platform/UiServices.h"
#include "views/CK7TListFrame.h"
#include "views/CListViewExs.h"
#include "views/K7TLists.h"

#ifdef K7T_HAVE_EMULATOR
#include "emulator/PtyTransceiver.h"
#endif

namespace cmd = k7t::cmd;

namespace {

// Snapshots the document as bytes: the clone manager encodes its node tree into the EEPROM image
// first, then the whole image is copied out, so the vector stays fixed while later edits change
// the image.
std::vector<std::uint8_t> EncodedImage(CK7TDoc& document)
{
    document.GetCloneManager()->EncodeNodes();
    const CEepromImage& image = *document.GetCloneManager()->GetImage();
    return {image.Data(), image.Data() + image.GetSize()};
}

// Runs `fill` on the next modal dialog once it is up, then presses its OK.
void AnswerNextDialog(std::function<void(QDialog&)> fill)
{
    // A zero-delay single shot runs only when the event loop next turns, which is inside the modal
    // dialog's own loop once the triggered action opens it, so it must be armed before the
    // trigger.
    QTimer::singleShot(0, qApp, [fill = std::move(fill)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A failed QVERIFY here records the failure and returns from this lambda, not from the
        // test function.
        QVERIFY(dialog);
        fill(*dialog);
        // The button box's OK is pressed where there is one, as a user would press it; a dialog
        // without a box is accepted directly.
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
            buttons->button(QDialogButtonBox::Ok)->click();
        else
            dialog->accept();
    });
}

void SetField(QDialog& dialog, const char* name, const QString& text)
{
    // The line edit is found by object name among all of the dialog's descendants, and its whole
    // text is replaced.
    auto* field = dialog.findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY2(field, name);
    field->setText(text);
}

// Shows list `n` with row `row` selected, as a click in the tree and the list would.
void SelectListRow(CMainFrame& frame, int n, int row)
{
    frame.ShowList(n);
    auto* lists = qobject_cast<CK7TListFrame*>(frame.ListPane());
    QVERIFY(lists);
    // The active list is checked before the row is selected, so a row is never selected in a list
    // other than the one asked for.
    QCOMPARE(lists->ActiveIndex(), n);
    lists->List(n)->SelectRow(row);
}

// Every question answered Yes or OK: the model change, the read's confirmation.
int AnswerYes(const std::string&, unsigned style)
{
    // Only the button bits of the style decide: a YesNo or YesNoCancel question gets Yes, and
    // anything else, such as a plain OK box, gets Ok.
    const unsigned buttons = style & k7t::mb::ButtonMask;
    return buttons == k7t::mb::YesNo || buttons == k7t::mb::YesNoCancel ? k7t::answer::Yes : k7t::answer::Ok;
}

struct EditCase {
    const char* name;
    std::function<void(CMainFrame&)> edit;
    const char* undoText;  // what Edit > Undo names after "Undo "
};

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Clears the program's stored INI settings, so the test starts from defaults whatever an
        // earlier run left.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ozra"), QStringLiteral("PR-K7T")).clear();
    }

    void eachEditKindUndoesToTheBytesBefore()
    {
        CK7TApp app;
        // Every message box is answered through AnswerYes instead of waiting for a click, so the
        // model question and any confirmation go ahead.
        app.Ui().SetAnswerHook(AnswerYes);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        CK7TDoc& doc = *app.Document();
        frame.show();

        const std::vector<EditCase> cases = {
            {"list toggle",
             [](CMainFrame& f) {
                 SelectListRow(f, k7t::kUsaList, 20);
                 f.Action(cmd::ChScanTag)->trigger();
             },
             "Scan TAG, USA 10"},
            {"Edit CH dialog",
             [](CMainFrame& f) {
                 SelectListRow(f, k7t::kUsaList, 32);
                 // The answer is queued before the action opens the dialog; only the comment field
                 // changes.
                 AnswerNextDialog([](QDialog& d) { SetField(d, "comment", QStringLiteral("HARBOR")); });
                 f.Action(cmd::EditMemory)->trigger();
             },
             "Edit Memory, USA 16"},
            {"Edit WX CH dialog",
             [](CMainFrame& f) {
                 SelectListRow(f, k7t::kWxList, 1);
                 AnswerNextDialog([](QDialog& d) {
                     SetField(d, "comment", QStringLiteral("COAST"));
                     // The comment and the appear box change in one dialog, yet the case still
                     // expects a single undo step.
                     d.findChild<QCheckBox*>(QStringLiteral("appear"))->toggle();
                 });
                 f.Action(cmd::EditMemory)->trigger();
             },
             "Edit Memory, WX2"},
            {"Edit FreeCH dialog",
             [](CMainFrame& f) {
                 SelectListRow(f, k7t::kFreeList, 2);
                 AnswerNextDialog([](QDialog& d) {
                     SetField(d, "rxFrequency", QStringLiteral("156.05000"));
                     SetField(d, "txFrequency", QStringLiteral("156.05000"));
                     SetField(d, "name", QStringLiteral("F01"));
                 });
                 f.Action(cmd::EditMemory)->trigger();
             },
             "Edit Memory, FREE F3"},
            {"settings sheet OK",
             [](CMainFrame& f) {
                 AnswerNextDialog([](QDialog& d) {
                     // Two settings on the first page: the sheet's OK is one step.
                     int toggled = 0;
                     // Toggles the first two visible, enabled check boxes in the order
                     // findChildren returns them; any others keep their state.
                     for (QCheckBox* box : d.findChildren<QCheckBox*>()) {
                         if (box->isVisible() && box->isEnabled() && toggled < 2) {
                             box->toggle();
                             ++toggled;
                         }
                     }
                     QCOMPARE(toggled, 2);
                 });
                 f.Action(cmd::CommonSetting)->trigger();
             },
             "Common Setting"},
            {"model change", [](CMainFrame& f) { f.Action(cmd::ModelHolland)->trigger(); }, "Model HOLLAND"},
        };

        for (const EditCase& c : cases) {
            const QByteArray what(c.name);
            // Each case starts from an unmodified document with the undo stack clean at this step,
            // so undoing the one new step must give back an unmodified document.
            doc.SetModifiedFlag(false);
            frame.UndoStack()->setClean();
            const auto before = EncodedImage(doc);
            // Counted so the edit can be shown to add exactly one step: the settings sheet's two
            // toggles must give steps + 1, not steps + 2.
            const int steps = frame.UndoStack()->count();

            c.edit(frame);
            const auto after = EncodedImage(doc);
            QVERIFY2(after != before, what);
            QVERIFY2(doc.IsModified(), what);
            QCOMPARE(frame.UndoStack()->count(), steps + 1);
            // The Undo action reads "&Undo " followed by the step's text; on a mismatch the case
            // name and the actual text are printed.
            QVERIFY2(frame.Action(cmd::EditUndo)->text() == QStringLiteral("&Undo ") + QLatin1String(c.undoText),
                     qPrintable(what + ": " + frame.Action(cmd::EditUndo)->text()));

            QVERIFY(frame.ExecuteCommand(cmd::EditUndo));
            QVERIFY2(EncodedImage(doc) == before, what);
            QVERIFY2(!doc.IsModified(), what);
            QVERIFY2(!frame.isWindowModified(), what);

            // Redo must restore exactly the bytes recorded after the edit and mark the document
            // modified again.
            QVERIFY(frame.ExecuteCommand(cmd::EditRedo));
            QVERIFY2(EncodedImage(doc) == after, what);
            QVERIFY2(doc.IsModified(), what);
        }
        frame.ShowList(k7t::kUsaList);
    }

#ifdef K7T_HAVE_EMULATOR
    // A read replaces everything; undoing it gives back the edited data, not the radio's.
    void cloneReadIsOneStep()
    {
        k7t::emu::PtyTransceiver radio;
        std::string error;
        // The emulated transceiver is started and its device path stored under CommPort/Device2
        // before the app is created.
        QVERIFY2(radio.Start(&error), error.c_str());
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ozra"), QStringLiteral("PR-K7T"))
            .setValue(QStringLiteral("CommPort/Device2"), QString::fromStdString(radio.DevicePath()));

        CK7TApp app;
        app.Ui().SetAnswerHook(AnswerYes);
        QCOMPARE(app.Start({}, false), CK7TApp::StartResult::Running);
        CMainFrame& frame = *app.Frame();
        CK7TDoc& doc = *app.Document();
        frame.show();
        // Picks the port command one after Com1; the test relies on it opening the device stored
        // under CommPort/Device2.
        frame.Action(cmd::Com1 + 1)->trigger();

        // An edit first, so the bytes before the read differ from the radio's and the undo can be
        // told apart from a fresh read.
        SelectListRow(frame, k7t::kUsaList, 20);
        frame.Action(cmd::ChScanTag)->trigger();
        const auto edited = EncodedImage(doc);
        frame.Action(cmd::CloneRead)->trigger();
        const auto read = EncodedImage(doc);
        // The read must change the bytes; otherwise the undo check below would pass without
        // undoing anything.
        QVERIFY(read != edited);

        QVERIFY(frame.ExecuteCommand(cmd::EditUndo));
        QVERIFY(EncodedImage(doc) == edited);
        QVERIFY(frame.ExecuteCommand(cmd::EditRedo));
        QVERIFY(EncodedImage(doc) == read);
    }
#endif
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"

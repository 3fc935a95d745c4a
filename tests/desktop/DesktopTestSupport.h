// What the desktop tests share: scripted boxes and lists, private folders, the settings
// file, and the images and tables the tests compare.
#pragma once

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTranslator>
#include <QTreeWidget>
#include <QToolBar>
#include <QUndoStack>

#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/BackupListModel.h"
#include "app/BackupsDialog.h"
#include "app/CAboutDialog.h"
#include "app/CCloneProgressDialog.h"
#include "app/CColorStatusBar.h"
#include "app/CK7TApp.h"
#include "app/CK7TCommandLineInfo.h"
#include "document/CK7TDoc.h"
#include "app/CMainFrame.h"
#include "app/CSplashDialog.h"
#include "document/Commands.h"
#include "app/HelpWindow.h"
#include "app/CompareDialog.h"
#include "app/ImportReportDialog.h"
#include "app/ImportReportModel.h"
#include "app/PlanPrinter.h"
#include "app/PortSettingsDialog.h"
#include "document/CommandIds.h"
#include "app/QtUiServices.h"
#include "clone/CCloneRsIoManager.h"
#include "model/CK7TCloneManager.h"
#include "model/CEepromImage.h"
#include "model/CModelManager.h"
#include "model/CNode.h"
#include "model/K7TListImport.h"
#include "model/K7TListRows.h"
#include "model/K7TListTables.h"
#include "model/NodeEdit.h"
#include "platform/Csv.h"
#include "platform/Settings.h"
#include "platform/Translatable.h"
#include "platform/qt/CoreText.h"
#include "platform/qt/QtProfile.h"
#include "res/Strings.h"
#include "views/CK7TListFrame.h"
#include "views/CListViewExs.h"
#include "views/CK7TTreeView.h"

#ifdef K7T_HAVE_EMULATOR
#include "emulator/PtyTransceiver.h"
#endif

namespace cmd = k7t::cmd;

namespace k7t::desktop_test {

// The boxes the program showed, answered from a queue (OK / Yes when it runs dry).
struct ScriptedBoxes {
    std::vector<std::string> shown;
    std::deque<int> answers;

    void Attach(CK7TApp& app)
    {
        app.Ui().SetAnswerHook([this](const std::string& text, unsigned style) {
            shown.push_back(text);
            if (!answers.empty()) {
                const int a = answers.front();
                answers.pop_front();
                return a;
            }
            switch (style & k7t::mb::ButtonMask) {
            case k7t::mb::YesNo:
            case k7t::mb::YesNoCancel:
                return k7t::answer::Yes;
            default:
                return k7t::answer::Ok;
            }
        });
    }
};

// The texts of the navigation tree's group items, trimmed ("INT CH", ...).
inline QStringList TreeGroups(CMainFrame& frame)
{
    QStringList groups;
    auto* tree = qobject_cast<QTreeWidget*>(frame.TreePane());
    if (tree && tree->topLevelItemCount() > 0) {
        for (int i = 0; i < tree->topLevelItem(0)->childCount(); ++i)
            groups << tree->topLevelItem(0)->child(i)->text(0).trimmed();
    }
    return groups;
}

inline void ClearSettings()
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ozra"), QStringLiteral("PR-K7T"));
    settings.clear();
    settings.sync();
}

// Before each test: no settings and no single-instance lock left by the one before.
inline void ResetDesktopState()
{
    ClearSettings();
    QFile::remove(CK7TApp::LockFilePath());
}

inline int IniInt(const QString& key)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ozra"), QStringLiteral("PR-K7T"));
    return settings.value(key, -1).toInt();
}

inline void SetIni(const QString& key, const QVariant& value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ozra"), QStringLiteral("PR-K7T"));
    settings.setValue(key, value);
    settings.sync();
}

inline QAction* MenuAction(CMainFrame& frame, int id)
{
    for (QAction* top : frame.menuBar()->actions()) {
        if (!top->menu())
            continue;
        for (QAction* item : top->menu()->actions()) {
            if (item->data().toInt() == id && !item->isSeparator())
                return item;
        }
    }
    return nullptr;
}

// A list whose one command tags USA channel row 12 for scanning.
class TaggingList final : public k7t::CommandTarget {
public:
    explicit TaggingList(CNode* root) : m_root(root) {}
    bool HandlesCommand(int id) const override { return id == cmd::ChScanTag; }
    void OnCommand(int) override
    {
        CNode* skip = m_root->GetPath({"CH", "USA", "CH12", "SKIP"});
        skip->SetValue(skip->GetValue() ? 0 : 1);
    }
    std::string DescribeSelection() const override { return "USA 12"; }

private:
    CNode* m_root;
};

inline std::vector<std::uint8_t> EncodedImage(CK7TDoc& document)
{
    document.GetCloneManager()->EncodeNodes();
    const CEepromImage& image = *document.GetCloneManager()->GetImage();
    return {image.Data(), image.Data() + image.GetSize()};
}

// An environment variable set for one test, and put back as it was afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// The desktop's catalogue of `language` for the desktop's texts and the core's, for one
// test: removed again when the test ends, also when a check fails half way.
class Catalogue {
public:
    explicit Catalogue(const char* language)
    {
        m_loaded = m_translator.load(QStringLiteral("pr-k7t_") + QLatin1String(language), QStringLiteral(":/i18n"));
        QCoreApplication::installTranslator(&m_translator);
        k7t::SetTextTranslator([](std::string_view text) { return k7t::TrCore(text).toStdString(); });
    }
    ~Catalogue()
    {
        k7t::SetTextTranslator(nullptr);
        QCoreApplication::removeTranslator(&m_translator);
    }
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    bool Loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// A data folder of the test's own (XDG_DATA_HOME), where the program keeps its backups.
struct PrivateDataHome {
    QTemporaryDir data;
    const ScopedEnv env{"XDG_DATA_HOME", data.path()};
    const QString backups = data.filePath(QStringLiteral("Ozra/PR-K7T/backups"));
};

// Receives the URLs the program asks the desktop to open, in place of a file manager.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void Open(const QUrl& url) { urls << url; }
};

// A backup file as the clone commands name it, holding factory data of USA with
// `comment` as its clone comment and weather channel 1's appearance flipped when `flip`.
inline void WriteBackup(const QString& dir, const QString& name, const std::string& comment, bool flip)
{
    k7t::MemoryProfile profile;
    CK7TDoc doc(&k7t::NullUi::Instance(), &profile);
    CNode* root = doc.GetRoot();
    root->GetPath({"COMMON", "NORMAL", "CloneComment"})->SetText(comment);
    if (flip) {
        CNode* atr = root->GetPath({"WXCH", "CH1", "ATR"});
        atr->SetValue(atr->GetValue() ? 0 : 1);
    }
    QVERIFY(doc.OnSaveDocument(QDir(dir).filePath(name).toStdString()));
}

// The text of a cell as the backups window shows it.
inline QString Cell(BackupsDialog& window, int row, int column)
{
    return window.List()->model()->index(row, column).data().toString();
}

// Answers the next QMessageBox the program shows with OK, keeping what it said.
struct ModalBoxReader {
    QString text;
    QString details;
    bool seen = false;

    void Arm(QObject* context)
    {
        auto* poll = new QTimer(context);
        QObject::connect(poll, &QTimer::timeout, context, [this, poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            text = box->text();
            details = box->detailedText();
            poll->stop();
            poll->deleteLater();
            box->button(QMessageBox::Ok)->click();
        });
        poll->start(20);
    }
};

// A list that claims Edit Memory and one document command, to show who is asked first.
class ClaimingList final : public k7t::CommandTarget {
public:
    bool HandlesCommand(int id) const override { return id == cmd::EditMemory || id == cmd::CloneInformation; }
    void OnCommand(int id) override { ran.push_back(id); }
    std::vector<int> ran;
};

// The image as it stands, without encoding the nodes first.
inline std::vector<std::uint8_t> RawImage(CK7TDoc& document)
{
    const CEepromImage& image = *document.GetCloneManager()->GetImage();
    return {image.Data(), image.Data() + image.GetSize()};
}

// A CSV file's records, and the file written back from them.
inline std::vector<k7t::TableRecord> ReadRecords(const QString& path)
{
    std::vector<k7t::TableRecord> records;
    k7t::CsvError error;
    if (!k7t::ReadCsvFile(path.toStdString(), records, error))
        qWarning("%s", error.message.c_str());
    return records;
}

inline void WriteRecords(const QString& path, const std::vector<k7t::TableRecord>& records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const k7t::TableRecord& record : records)
        file.write(QByteArray::fromStdString(k7t::CsvRecord(record.fields)));
}

// Hands the import report that the next command opens to `inspect`, then closes it
// with Apply (when `apply` and enabled) or Cancel. A missing report fails the test
// instead of blocking it.
struct ReportVisit {
    bool seen = false;
    std::vector<ImportReportModel::Entry> entries;
    QString summary;
    bool applyEnabled = false;

    void Expect(bool apply)
    {
        QTimer::singleShot(0, [this, apply] {
            auto* report = qobject_cast<ImportReportDialog*>(QApplication::activeModalWidget());
            if (!report) {
                if (QWidget* other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            seen = true;
            QAbstractItemModelTester tester(report->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            for (int r = 0; r < report->Model()->rowCount(); ++r)
                entries.push_back(report->Model()->At(r));
            summary = report->Summary()->text();
            applyEnabled = report->ApplyButton()->isEnabled();
            QTest::mouseClick(apply && applyEnabled ? report->ApplyButton() : report->CancelButton(), Qt::LeftButton);
        });
    }
};

}  // namespace k7t::desktop_test

using namespace k7t::desktop_test;

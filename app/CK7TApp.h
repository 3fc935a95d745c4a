#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <string>

#include "document/ViewHost.h"

class CK7TDoc;
class CMainFrame;
class QLockFile;

namespace k7t {
class CommandHandlers;
class CommandTarget;
class QtProfile;
class QtUiServices;
class SingleInstance;
}  // namespace k7t

// The application: one running instance, the settings store, the document and its main
// frame, the About box and the switch into maker-reserve mode. It is the last link of
// the command chain.
class CK7TApp : public QObject {
    Q_OBJECT
public:
    enum class StartResult { Running, Answered, SecondInstance, Failed };

    explicit CK7TApp(QObject* parent = nullptr);
    ~CK7TApp() override;

    // Start-up from the command line (without the program name). `splash` false skips
    // the banner (tests).
    StartResult Start(const QStringList& arguments, bool splash = true);
    // The exit status for a start that did not run.
    static int ExitStatus(StartResult result);

    CMainFrame* Frame() const { return m_frame.get(); }
    CK7TDoc* Document() const { return m_document.get(); }
    k7t::QtUiServices& Ui() const { return *m_ui; }
    k7t::QtProfile& Profile() const { return *m_profile; }

    // Asks for the caution and, on OK, shows the mode pane; nothing when the mode is on.
    void ActivateMakerReserve();
    void ShowAbout();
    // Where the single-instance lock lives.
    static QString LockFilePath();

    // The application's commands, the last link of the chain.
    k7t::CommandTarget& Commands() const;

private:
    std::unique_ptr<k7t::CommandHandlers> MakeCommands();

    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<k7t::CommandHandlers> m_commands;
    std::unique_ptr<k7t::QtProfile> m_profile;
    std::unique_ptr<k7t::QtUiServices> m_ui;
    std::unique_ptr<CK7TDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<k7t::SingleInstance> m_instance;
};

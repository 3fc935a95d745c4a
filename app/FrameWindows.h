#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class BackupsDialog;
class CompareDialog;
class HelpWindow;
class MultiWriteWindow;

namespace k7t {
class FrameHost;
}

// The main frame's modeless windows: the help page, the backups and the comparisons, and
// the way from a comparison's place back to a list row or a settings page.
class FrameWindows : public QObject {
    Q_OBJECT
public:
    explicit FrameWindows(k7t::FrameHost& frame);

    void ShowHelp();
    HelpWindow* Help() const { return m_help; }
    // File > Backups...: the window made or raised and listed afresh.
    BackupsDialog* ShowBackups();
    // The backups window lists anew after an exchange, which may have kept backups.
    void ReloadBackups();
    // File > Compare with File... once the file is chosen; null when it cannot be read.
    CompareDialog* CompareWith(const QString& path, const QString& name = {});
    // A place of a comparison: a channel in its list, or a setting's page.
    void GoToPlace(const QString& place, const QString& item);
    // Clone > Write to Several Radios...: the window made or raised.
    MultiWriteWindow* ShowWriteSeveral();
    // Whether that window is writing to radios now.
    bool WritingSeveral() const;
    void CloseAll();

private:
    k7t::FrameHost& m_frame;
    QPointer<HelpWindow> m_help;
    QPointer<BackupsDialog> m_backups;
    QPointer<MultiWriteWindow> m_writeSeveral;
};

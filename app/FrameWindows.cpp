/*
 * Keeps the main frame's modeless windows: the help page, the backups list, the comparisons and
 * the several-radios writer, all reaching the main window only through FrameHost. The help window
 * is made once and kept, since closing it only hides it. The backups and several-radios windows
 * delete themselves on close, so their QPointer reads null afterwards and the next request builds
 * them anew. The backups window sends its requests back here: open goes to the frame's OpenBackup,
 * compare to CompareWith, and the read-first switch to the running document's clone commands. A
 * comparison sends each activated place to GoToPlace, which turns the place's text into a list row
 * or a settings page.
 */
#include "app/FrameWindows.h"

#include <QFileInfo>

#include "app/BackupsDialog.h"
#include "app/FrameHost.h"
#include "app/CompareDialog.h"
#include "app/HelpWindow.h"
#include "app/MultiWriteWindow.h"
#include "app/PortSettingsDialog.h"
#include "clone/BackupStore.h"
#include "clone/CCloneRsIoManager.h"
#include "document/CK7TDoc.h"
#include "document/CompareWorkflow.h"
#include "document/CommandIds.h"
#include "document/SettingsLayout.h"
#include "model/CK7TCloneManager.h"
#include "model/K7TListImport.h"
#include "model/K7TNodePath.h"
#include "platform/Profile.h"
#include "platform/UiServices.h"
#include "res/Strings.h"
#include "views/CK7TListFrame.h"
#include "views/CListViewExs.h"

// Parented on the frame's window, so this object is deleted with it.
FrameWindows::FrameWindows(k7t::FrameHost& frame) : QObject(frame.Window()), m_frame(frame) {}

void FrameWindows::ShowHelp()
{
    // Built on the first request only. Without delete-on-close, a closed help window is merely
    // hidden, so later requests show the same browser, on the same page.
    if (!m_help)
        m_help = new HelpWindow(m_frame.Window());
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void FrameWindows::CloseAll()
{
    // Only the help window is closed here; the other windows are left as they are.
    if (m_help)
        m_help->close();
}

BackupsDialog* FrameWindows::ShowBackups()
{
    CK7TDoc& document = m_frame.Document();
    // A closed backups window has deleted itself and the pointer reads null, so it is built again
    // with the directory as it stands now. An open one only lists afresh, since backups may have
    // been written since it was shown.
    if (!m_backups) {
        // Where the clone commands keep them, so that the window lists what they wrote.
        const CCloneRsIoManager* commands = document.GetCloneManager()->GetCloneRsIoManager();
        const std::string directory = commands ? commands->GetBackupDirectory() : k7t::BackupStore::DefaultDirectory();
        m_backups = new BackupsDialog(directory, m_frame.Settings(), m_frame.Ui(), m_frame.Window());
        m_backups->setAttribute(Qt::WA_DeleteOnClose);
        // The main window comes forward only when OpenBackup reports the backup opened; otherwise
        // the backups window stays in front.
        connect(m_backups, &BackupsDialog::openRequested, this, [this](const QString& path) {
            if (m_frame.OpenBackup(path)) {
                m_frame.Window()->raise();
                m_frame.Window()->activateWindow();
            }
        });
        connect(m_backups, &BackupsDialog::compareRequested, this,
                [this](const QString& path, const QString& name) { CompareWith(path, name); });
        connect(m_backups, &BackupsDialog::readFirstChanged, this, [this](bool on) {
            // The running document's writes follow at once, not only after a restart.
            if (CCloneRsIoManager* commands = m_frame.Document().GetCloneManager()->GetCloneRsIoManager())
                commands->SetBackupBeforeWrite(on);
        });
    } else {
        m_backups->Reload();
    }
    m_backups->show();
    m_backups->raise();
    m_backups->activateWindow();
    return m_backups;
}

void FrameWindows::ReloadBackups()
{
    if (m_backups)
        m_backups->Reload();
}

CompareDialog* FrameWindows::CompareWith(const QString& path, const QString& name)
{
    // The file is read and compared with the document as it is now. When it cannot be read, its
    // error is shown and no dialog is made.
    k7t::FileComparison comparison = k7t::CompareWithFile(m_frame.Document(), path.toStdString());
    if (!comparison.opened) {
        m_frame.Ui().MessageBox(comparison.error, k7t::mb::Ok | k7t::mb::IconExclamation);
        return nullptr;
    }
    std::vector<k7t::Difference> differences = std::move(comparison.differences);
    auto* dialog =
        new CompareDialog(std::move(differences), name.isEmpty() ? QFileInfo(path).fileName() : name, m_frame.Window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &CompareDialog::placeActivated, this, &FrameWindows::GoToPlace);
    dialog->show();
    return dialog;
}

// Address forms are tried in order: a weather channel gives list 4, a free channel list 3, and
// otherwise text is split at its first space into a group and a memory row. The group is matched
// against the three channel group names to give list 0, 1 or 2. A space at position 0, or no space
// at all, skips the group form.
void FrameWindows::GoToPlace(const QString& place, const QString& /*item*/)
{
    const std::string text = place.toStdString();
    int list = -1;
    int row = -1;
    if (auto w = k7t::WeatherChannelFromAddress(text)) {
        list = 4;
        row = *w;
    } else if (auto f = k7t::FreeChannelFromAddress(text)) {
        list = 3;
        row = *f;
    } else if (const auto space = place.indexOf(QLatin1Char(' ')); space > 0) {
        const QString group = place.left(space);
        if (auto r = k7t::MemoryRowFromAddress(place.mid(space + 1).toStdString())) {
            row = *r;
            for (int g = 0; g < 3; ++g) {
                if (group == QLatin1String(k7t::kChannelGroupNames[static_cast<std::size_t>(g)].data()))
                    list = g;
            }
            // A comment the three groups share: the INT list shows it.
            if (list < 0)
                list = 0;
        }
    }
    // The row is selected only if the list frame now shows the list asked for; otherwise the list
    // switch alone stands.
    if (list >= 0) {
        m_frame.SelectList(list);
        CK7TListFrame* lists = m_frame.Lists();
        if (lists && lists->ActiveIndex() == list && lists->List(list))
            lists->List(list)->SelectRow(row);
        return;
    }
    // A setting: the sheet opens on the page that holds it.
    const int page = k7t::SettingsPageOf(text);
    // A place that is neither a channel nor a known setting does nothing.
    if (page >= 0) {
        // The page is set before the command runs, so the sheet opens on it.
        m_frame.SetSettingsPage(page);
        m_frame.ExecuteCommand(k7t::cmd::CommonSetting);
    }
}

MultiWriteWindow* FrameWindows::ShowWriteSeveral()
{
    if (!m_writeSeveral) {
        // The port list is read through the callback whenever the window asks for it, not once
        // here.
        m_writeSeveral = new MultiWriteWindow(m_frame, [] { return PortSettingsDialog::SystemPorts(); });
        m_writeSeveral->setAttribute(Qt::WA_DeleteOnClose);
        // The frame's commands follow the run: the document's edits are off while it goes.
        connect(m_writeSeveral, &MultiWriteWindow::runningChanged, m_frame.Window(),
                [this] { m_frame.UpdateCommandStates(); });
    }
    m_writeSeveral->show();
    m_writeSeveral->raise();
    m_writeSeveral->activateWindow();
    return m_writeSeveral;
}

bool FrameWindows::WritingSeveral() const
{
    // False when the window was never made or has closed and deleted itself.
    return m_writeSeveral && m_writeSeveral->IsRunning();
}

/*
 * Saves the clone manager's protocol trace to a text file the user picks. HasProtocolTrace decides
 * whether there is anything to save. SaveProtocolTrace asks for a path through QtUiServices' file
 * dialog (or its test hook), writes the trace with ProtocolTrace::WriteFile and reports a write
 * failure in a message box.
 */
#include "app/ProtocolTraceFile.h"

#include <QCoreApplication>

#include "app/QtUiServices.h"
#include "clone/CCloneRsIoManager.h"
#include "clone/ProtocolTrace.h"
#include "platform/UiServices.h"

namespace k7t {

bool HasProtocolTrace(const CCloneRsIoManager& commands)
{
    // A missing trace and an empty trace both count as nothing to save.
    return commands.GetTrace() && !commands.GetTrace()->Empty();
}

bool SaveProtocolTrace(QtUiServices& ui, const CCloneRsIoManager& commands)
{
    if (!HasProtocolTrace(commands))
        return false;
    const QString path = ui.PromptFilePath(true, QCoreApplication::translate("CMainFrame", "Save Protocol Trace"),
                                           QCoreApplication::translate("CMainFrame", "Text files (*.txt)"),
                                           QStringLiteral("pr-k7t-trace.txt"));
    // An empty path means the dialog was cancelled, so nothing is written and no box is shown.
    if (path.isEmpty())
        return false;
    std::string error;
    if (ProtocolTrace::WriteFile(path.toStdString(), commands.GetTrace()->Text(), error))
        return true;
    // The message from WriteFile is shown as-is in an OK box with an exclamation icon.
    ui.MessageBox(error, mb::Ok | mb::IconExclamation);
    return false;
}

}  // namespace k7t

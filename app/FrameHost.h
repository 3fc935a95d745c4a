#pragma once

#include <QString>

#include "document/ViewHost.h"

class CK7TListFrame;
class QWidget;

namespace k7t {

class DocumentHistory;
class QtUiServices;

// What the frame's windows and file commands use of the main window beyond the view
// host: the window to parent dialogs on, the history, the status line and a few of its
// commands. They hold this, never the main window itself.
class FrameHost : public ViewHost {
public:
    virtual QWidget* Window() = 0;
    virtual DocumentHistory& History() const = 0;
    virtual QtUiServices& QtUi() const = 0;
    virtual void SetMessageText(const QString& text) = 0;
    // Routes a command along the chain; false when no link handles it (or it is disabled).
    virtual bool ExecuteCommand(int id) = 0;
    // A backup's data as a new untitled document (the save question first).
    virtual bool OpenBackup(const QString& path) = 0;
    // The table shown: a list 0 .. 4, 5 for the settings (the tree's root), or -1.
    virtual int VisibleTable() const = 0;
    virtual CK7TListFrame* Lists() const = 0;
};

}  // namespace k7t

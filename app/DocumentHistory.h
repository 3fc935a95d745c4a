#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "document/Commands.h"
#include "document/DocumentChange.h"

class CK7TDoc;
class QUndoStack;

namespace k7t {

// The document's history: every command and dialog edit runs through it, each change
// becomes one step of Edit > Undo, and one "document changed" event tells the lists,
// the tree, the actions, the title and the frame's windows what to show anew. The
// document is captured once per command: the state after the last one is kept.
class DocumentHistory : public QObject {
    Q_OBJECT
public:
    DocumentHistory(CK7TDoc& document, QObject* parent = nullptr);
    ~DocumentHistory() override;

    // Runs `edit` under `rule`. Recorded commands that change the document become a step
    // named `text`; a new or another file clears the steps (and counts as a change of
    // file, even for the same path); a save marks the clean step.
    // `also` adds to what the event names (changed::Exchange for a clone command).
    void Run(CommandHistory rule, const QString& text, const std::function<void()>& edit, unsigned also = 0);
    void Undo();
    void Redo();
    // The document changed outside a command (the core's request to show its data anew,
    // a change the person made in a window): followers hear of it, no step is made.
    void Sync(unsigned also = 0);

    // While the radios are written from a copy of the document, nothing may change it:
    // commands that would make a step, start anew or save do not run, nor undo and redo.
    void SetLocked(bool locked) { m_locked = locked; }
    bool IsLocked() const { return m_locked; }
    // Whether a command under `rule` may run now.
    bool Allows(CommandHistory rule) const { return !m_locked || rule == CommandHistory::None; }

    bool CanUndo() const;
    bool CanRedo() const;
    QString UndoText() const;
    QString RedoText() const;
    QUndoStack* Stack() const { return m_stack; }

signals:
    // `what` is a mask of k7t::changed bits.
    void documentChanged(unsigned what);

private:
    // Compares the document with the state kept, keeps the new one and returns the change.
    DocumentChange Settle(unsigned& what);
    void SettleModified();

    CK7TDoc& m_document;
    QUndoStack* m_stack;
    // Taken at the first command, not while the window is being built.
    std::optional<DocumentChange::Capture> m_state;
    std::string m_path;
    bool m_modified = false;
    int m_depth = 0;
    bool m_locked = false;
};

}  // namespace k7t

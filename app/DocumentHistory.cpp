#include "app/DocumentHistory.h"

#include <QUndoStack>

#include <algorithm>

#include "document/CK7TDoc.h"
#include "model/CEepromImage.h"
#include "model/CK7TCloneManager.h"

namespace k7t {

namespace {

// One step of Edit > Undo: the document's change made by one command or dialog.
class DocumentChangeCommand final : public QUndoCommand {
public:
    DocumentChangeCommand(const QString& text, DocumentChange change, CK7TDoc& document)
        : QUndoCommand(text), m_change(std::move(change)), m_document(document)
    {
    }

    void undo() override { m_change.ApplyBefore(m_document); }

    void redo() override
    {
        // The edit has already happened when the step is pushed.
        if (std::exchange(m_pushed, true))
            m_change.ApplyAfter(m_document);
    }

private:
    DocumentChange m_change;
    CK7TDoc& m_document;
    bool m_pushed = false;
};

}  // namespace

DocumentHistory::DocumentHistory(CK7TDoc& document, QObject* parent)
    : QObject(parent), m_document(document), m_stack(new QUndoStack(this)), m_path(document.GetPathName()),
      m_modified(document.IsModified())
{
}

DocumentHistory::~DocumentHistory() = default;

DocumentChange DocumentHistory::Settle(unsigned& what)
{
    DocumentChange::Capture now = DocumentChange::Take(m_document);
    DocumentChange change;
    // Without a state kept, anything may have changed.
    if (m_state)
        change = DocumentChange::Between(*m_state, now);
    else
        what |= changed::Data;
    m_state = std::move(now);
    what |= change.Kinds();
    if (m_document.GetPathName() != m_path) {
        m_path = m_document.GetPathName();
        what |= changed::File;
    }
    if (m_document.IsModified() != m_modified) {
        m_modified = !m_modified;
        what |= changed::Modified;
    }
    return change;
}

void DocumentHistory::Run(CommandHistory rule, const QString& text, const std::function<void()>& edit, unsigned also)
{
    if (!Allows(rule))
        return;
    if (rule == CommandHistory::None || m_depth > 0) {
        edit();
        return;
    }
    // Bytes written outside a command (an encode for a look at the image) are no part of
    // this command's step: the kept state catches up first. Comparing the image is cheap;
    // node edits outside a command go through Sync.
    const CEepromImage& image = *m_document.GetCloneManager()->GetImage();
    if (!m_state)
        m_state = DocumentChange::Take(m_document);
    else if (!std::equal(m_state->image.begin(), m_state->image.end(), image.Data(), image.Data() + image.GetSize()))
        Sync();
    ++m_depth;
    edit();
    --m_depth;
    unsigned what = also;
    const std::string pathBefore = m_path;
    DocumentChange change = Settle(what);
    switch (rule) {
    case CommandHistory::StartsAnew:
        // A new or another file starts a history of its own.
        if (!change.IsEmpty() || m_path != pathBefore) {
            m_stack->clear();
            what |= changed::History | changed::File;
        }
        break;
    case CommandHistory::Saves:
        if (!m_document.IsModified()) {
            m_stack->setClean();
            what |= changed::History;
        }
        break;
    case CommandHistory::Record:
        // Bytes and flags that a command made anew in an unmodified document (a write's
        // preparation) are no step to undo.
        if (change.ChangesData() || (!change.IsEmpty() && m_document.IsModified())) {
            m_stack->push(new DocumentChangeCommand(text, std::move(change), m_document));
            what |= changed::History;
        }
        break;
    case CommandHistory::None:
        break;
    }
    if (what != 0)
        emit documentChanged(what);
}

void DocumentHistory::Sync(unsigned also)
{
    // Inside a command the command's own event follows.
    if (m_depth > 0)
        return;
    unsigned what = also;
    Settle(what);
    if (what != 0)
        emit documentChanged(what);
}

void DocumentHistory::SettleModified()
{
    // Back at the saved state the document is unmodified; anywhere else it is modified,
    // whatever flags the restored nodes carry.
    if (m_stack->isClean())
        m_document.SetModifiedFlag(false);
    else if (!m_document.IsModified())
        m_document.SetModifiedFlag(true);
    unsigned what = changed::History;
    Settle(what);
    emit documentChanged(what);
}

void DocumentHistory::Undo()
{
    if (!CanUndo())
        return;
    m_stack->undo();
    SettleModified();
}

void DocumentHistory::Redo()
{
    if (!CanRedo())
        return;
    m_stack->redo();
    SettleModified();
}

bool DocumentHistory::CanUndo() const
{
    return !m_locked && m_stack->canUndo();
}

bool DocumentHistory::CanRedo() const
{
    return !m_locked && m_stack->canRedo();
}

QString DocumentHistory::UndoText() const
{
    return m_stack->undoText();
}

QString DocumentHistory::RedoText() const
{
    return m_stack->redoText();
}

}  // namespace k7t

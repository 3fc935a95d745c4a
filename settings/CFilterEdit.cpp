/*
 * Routes every way text can enter the line edit through the CharFilter: typed keys, input-method
 * commits, the paste shortcut, the context menu's paste and the X11 middle-button paste all call
 * Filtered. Any refusal calls Reject, which beeps and emits CharacterRejected. A key or commit
 * carrying a refused character is dropped or trimmed before QLineEdit sees it, while a paste
 * inserts only the characters that pass. Until SetAllowedCharacters or SetClassMask replaces it,
 * the filter is a default CharFilter, which accepts every character.
 */
#include "settings/CFilterEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

// The default beep is the desktop bell; SetBeep may replace it, and an empty function makes Reject
// silent.
CFilterEdit::CFilterEdit(QWidget* parent) : QLineEdit(parent), m_beep([] { QApplication::beep(); })
{
    // Dropped text would pass no filter.
    setAcceptDrops(false);
}

void CFilterEdit::SetAllowedCharacters(std::string_view characters)
{
    m_filter = k7t::CharFilter::Allowing(characters);
}

void CFilterEdit::SetClassMask(unsigned mask)
{
    m_filter = k7t::CharFilter::OfClasses(mask);
}

QString CFilterEdit::Filtered(const QString& text, bool& rejected) const
{
    QString kept;
    rejected = false;
    // Works on UCS-4 code points, so a character outside the BMP is tested once, not as two
    // surrogate halves.
    for (char32_t c : text.toUcs4()) {
        if (m_filter.Accepts(c))
            kept.append(QString::fromUcs4(&c, 1));
        else
            rejected = true;
    }
    return kept;
}

void CFilterEdit::Reject()
{
    if (m_beep)
        m_beep();
    emit CharacterRejected();
}

void CFilterEdit::InsertFiltered(const QString& text)
{
    bool rejected = false;
    const QString kept = Filtered(text, rejected);
    if (rejected)
        Reject();
    // The characters that pass are inserted even after a refusal, so pasting "a1" into a
    // digits-only field keeps "1".
    if (!kept.isEmpty() && !isReadOnly())
        insert(kept);
}

void CFilterEdit::PasteFiltered(QClipboard::Mode mode)
{
    if (const QClipboard* clipboard = QGuiApplication::clipboard())
        InsertFiltered(clipboard->text(mode));
}

void CFilterEdit::keyPressEvent(QKeyEvent* event)
{
    // The paste shortcut is taken over here, before QLineEdit's own handling can insert the
    // clipboard text unfiltered.
    if (event->matches(QKeySequence::Paste)) {
        PasteFiltered(QClipboard::Clipboard);
        event->accept();
        return;
    }
    // Keys with Ctrl, Alt or Meta never insert their text; they pass as they are.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && !event->text().isEmpty()) {
        bool rejected = false;
        // Unlike a paste, a key whose text holds any refused character is dropped whole, and the
        // event is accepted so it goes no further.
        Filtered(event->text(), rejected);
        if (rejected) {
            Reject();
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void CFilterEdit::inputMethodEvent(QInputMethodEvent* event)
{
    bool rejected = false;
    const QString kept = Filtered(event->commitString(), rejected);
    // A commit with no refused character passes untouched, preedit and all.
    if (!rejected) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    Reject();
    // Rebuilds the event with the same preedit, attributes and replacement range, but with only
    // the kept part of the commit.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void CFilterEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The standard menu's paste is the action wired to paste() (by name in Qt 6.4, by
    // member in other versions); it gets the filtered paste instead.
    for (QAction* action : menu->actions()) {
        // Only the action whose connection to paste could be removed gets the filtered paste;
        // every other action keeps its own connections.
        if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
            disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this, [this] { PasteFiltered(QClipboard::Clipboard); });
    }
    // popup returns at once; WA_DeleteOnClose frees the menu when it closes.
    menu->popup(event->globalPos());
}

void CFilterEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection on X11.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // Only a release inside the field pastes, and the cursor moves to the click point first.
    if (event->button() == Qt::MiddleButton && clipboard && clipboard->supportsSelection() && !isReadOnly() &&
        rect().contains(event->position().toPoint())) {
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        PasteFiltered(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CFilterEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The Common page runs its scrambler code rules on this signal.
    emit FocusLost();
}

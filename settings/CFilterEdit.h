#pragma once

#include <functional>
#include <string_view>

#include <QClipboard>
#include <QLineEdit>

#include "settings/CharFilter.h"

// An edit field that takes only the characters its filter allows, whether typed, put
// in by an input method or pasted. A refused character is not inserted: the desktop
// beeps and the field tells its parent through CharacterRejected().
class CFilterEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CFilterEdit(QWidget* parent = nullptr);

    // Only these characters (any class).
    void SetAllowedCharacters(std::string_view characters);
    // Only characters of these classes (k7t::CharFilter::Class bits).
    void SetClassMask(unsigned mask);
    // What a refused character sounds like; the desktop bell unless replaced.
    void SetBeep(std::function<void()> beep) { m_beep = std::move(beep); }

signals:
    void CharacterRejected();
    void FocusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The characters of `text` that pass; `rejected` tells whether any did not.
    QString Filtered(const QString& text, bool& rejected) const;
    void InsertFiltered(const QString& text);
    void PasteFiltered(QClipboard::Mode mode);
    void Reject();

    k7t::CharFilter m_filter;
    std::function<void()> m_beep;
};

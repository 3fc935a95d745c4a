/*
 * Shows the program's icon, name and Qt version, and counts key presses against an access code it
 * is given. While the dialog is shown, an event filter on the whole application sees key events
 * sent to widgets of this window; a key matching the next character of the code, in either case,
 * advances m_matched and is swallowed. Reaching the code's length calls the activate callback
 * once. showEvent resets the count and installs the filter; the destructor removes it.
 */
#include "app/CAboutDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppIcons.h"

CAboutDialog::CAboutDialog(std::string accessCode, std::function<void()> activate, QWidget* parent)
    : QDialog(parent), m_code(std::move(accessCode)), m_activate(std::move(activate))
{
    setWindowTitle(tr("About PR-K7T"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* icon = new QLabel(this);
    icon->setPixmap(k7t::ProgramIcon().pixmap(48, 48));
    auto* title = new QLabel(tr("PR-K7T Revision 1.1"), this);
    auto* second = new QLabel(tr("Cloning software for the OZ-K7T marine VHF transceiver\n"
                                 "Qt %1 on Linux")
                                  .arg(QString::fromLatin1(qVersion())),
                              this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(second);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The dialog keeps the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
}

CAboutDialog::~CAboutDialog()
{
    // The filter sits on the application object, so it is removed before this dialog goes away.
    qApp->removeEventFilter(this);
}

void CAboutDialog::showEvent(QShowEvent* event)
{
    // The count starts afresh with every opening.
    m_matched = 0;
    m_activated = false;
    qApp->installEventFilter(this);
    QDialog::showEvent(event);
}

bool CAboutDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys for other windows, such as a message box opened over this one, and keys while hidden
    // pass through untouched.
    if (!widget || widget->window() != this || !isVisible())
        return QDialog::eventFilter(watched, event);
    // After the code is complete, or when the code is empty, nothing more is counted or swallowed.
    if (m_activated || m_matched >= static_cast<int>(m_code.size()))
        return QDialog::eventFilter(watched, event);

    const auto* key = static_cast<QKeyEvent*>(event);
    const char expected = m_code[static_cast<std::size_t>(m_matched)];
    // Both cases of the expected character are accepted, so "a" in the code matches a key reported
    // as "A".
    const int upper = QChar::fromLatin1(expected).toUpper().unicode();
    const int lower = QChar::fromLatin1(expected).toLower().unicode();
    // Qt reports letter keys by their upper-case code; the text carries the case typed.
    const QString text = key->text();
    const bool match = key->key() == upper || key->key() == lower ||
                       (text.size() == 1 && (text[0].unicode() == upper || text[0].unicode() == lower));
    if (!match)
        return QDialog::eventFilter(watched, event);
    // The ShortcutOverride of a matching key is claimed without counting; only its KeyPress
    // advances the count, so each key counts once.
    if (event->type() == QEvent::ShortcutOverride) {
        // Claim the key so that no mnemonic or shortcut takes it.
        event->accept();
        return true;
    }
    ++m_matched;
    if (m_matched == static_cast<int>(m_code.size())) {
        m_activated = true;
        // Runs at most once per showing, since m_activated stops further counting.
        if (m_activate)
            m_activate();
    }
    // A matched letter is used up here: the dialog's own key handling never sees it.
    return true;
}

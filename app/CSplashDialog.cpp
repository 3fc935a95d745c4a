/*
 * Builds a non-modal banner, deleted on close, with the program icon and two texts. ShowSplash
 * records it as the showing banner, installs it as an application-wide event filter and starts a
 * single-shot timer. Any press or shortcut anywhere cuts the timer to 1 ms without swallowing the
 * event. The timeout runs Finish, which removes the filter, clears the static pointer and closes
 * the banner; the destructor repeats that cleanup for a banner destroyed some other way.
 */
#include "app/CSplashDialog.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/AppIcons.h"

CSplashDialog* CSplashDialog::s_showing = nullptr;

CSplashDialog::CSplashDialog(QWidget* frame) : QDialog(frame), m_frame(frame)
{
    setWindowTitle(tr("Cloning Software For OZ-K7T"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);
    // Closing in Finish deletes the banner, so whoever holds it needs a guarded pointer.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* icon = new QLabel(this);
    icon->setPixmap(k7t::ProgramIcon().pixmap(48, 48));
    auto* title = new QLabel(tr("PR-K7T Rev.1.1"), this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    auto* second = new QLabel(tr("Programming software for the OZ-K7T marine VHF transceiver"), this);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(second);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 20, 24, 20);
    row->setSpacing(16);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts);
    // The dialog takes its layout's size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CSplashDialog::Finish);
}

CSplashDialog::~CSplashDialog()
{
    qApp->removeEventFilter(this);
    if (s_showing == this)
        s_showing = nullptr;
}

bool CSplashDialog::IsShowing()
{
    return s_showing != nullptr;
}

void CSplashDialog::ShowSplash()
{
    s_showing = this;
    // The filter sees the events of every object in the program, not only the banner's.
    qApp->installEventFilter(this);
    show();
    // Centred once its size is known, i.e. after it is shown.
    if (m_frame) {
        const QRect over = m_frame->frameGeometry();
        const QSize size = frameGeometry().size();
        // A frame whose centre is (500, 400) and a 400 by 120 banner give the banner's corner at
        // (300, 340).
        move(over.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    m_timer.start(m_timeout);
}

bool CSplashDialog::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::KeyPress:
    // A key that is a shortcut arrives as this, and never as a key press.
    case QEvent::ShortcutOverride:
        // Restart with 1 ms: the banner goes almost at once, and the event goes on.
        if (m_timer.interval() != 1)
            m_timer.start(1);
        break;
    default:
        break;
    }
    // The base class normally returns false here, so the event still reaches its target.
    return QDialog::eventFilter(watched, event);
}

void CSplashDialog::Finish()
{
    qApp->removeEventFilter(this);
    // The pointer is cleared only if this banner set it.
    if (s_showing == this)
        s_showing = nullptr;
    close();
    // Repaints at once the part of the frame that the banner covered.
    if (m_frame)
        m_frame->repaint();
}

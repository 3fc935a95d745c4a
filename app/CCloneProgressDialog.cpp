/*
 * Shows a bar from 0 to 100 for a clone exchange that drives it step by step: Begin disables the
 * owner window and shows this one, SetPos moves the bar, TakeCancel reports and clears a cancel
 * request, and End hides the window and enables the owner again. reject and closeEvent only set
 * the flag, so the window stays up until the exchange calls End.
 */
#include "app/CCloneProgressDialog.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Translations.h"
#include "res/Strings.h"

CCloneProgressDialog::CCloneProgressDialog(QWidget* frame)
    : QDialog(frame), m_frame(frame), m_bar(new QProgressBar(this)), m_cancel(new QPushButton(tr("Cancel"), this)),
      m_percent(new QLabel(QStringLiteral(" 0 %"), this))
{
    setWindowTitle(k7t::TrCore(k7t::LoadString(k7t::IDS_CLONING_CAPTION)));
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    // Forty digit widths keep the bar from shrinking to its contents.
    m_bar->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 40);
    // The button and the percentage exist but stay hidden: Escape and the close box cancel.
    m_cancel->setVisible(false);
    m_cancel->setEnabled(false);
    m_percent->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    layout->addWidget(m_percent);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CCloneProgressDialog::Begin()
{
    if (m_frame)
        m_frame->setEnabled(false);
    // The progress window itself stays usable: it belongs to the disabled frame only
    // as its transient parent.
    setEnabled(true);
    // Raised and activated so that Escape reaches this window rather than the disabled frame.
    show();
    raise();
    activateWindow();
}

void CCloneProgressDialog::SetPos(int percent)
{
    m_bar->setValue(percent);
    m_percent->setText(QStringLiteral(" %1 %").arg(percent));
}

int CCloneProgressDialog::Pos() const
{
    return m_bar->value();
}

bool CCloneProgressDialog::TakeCancel()
{
    const bool cancel = m_cancelRequested;
    // Cleared on reading, so one request cancels one exchange only.
    m_cancelRequested = false;
    return cancel;
}

void CCloneProgressDialog::End()
{
    hide();
    if (m_frame)
        m_frame->setEnabled(true);
}

void CCloneProgressDialog::reject()
{
    // The base reject is not called, so the dialog stays open; the exchange decides when to End.
    m_cancelRequested = true;
}

void CCloneProgressDialog::closeEvent(QCloseEvent* event)
{
    m_cancelRequested = true;
    // Ignoring the event keeps the window open.
    event->ignore();
}

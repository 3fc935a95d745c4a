#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The modeless window of a clone read or write: a bar from 0 to 100 in steps of 10.
// The main window is disabled while it shows. Escape or closing the window does not
// close it: it raises a cancel flag that the exchange collects at its next update.
class CCloneProgressDialog : public QDialog {
    Q_OBJECT
public:
    explicit CCloneProgressDialog(QWidget* frame);

    void Begin();
    void SetPos(int percent);
    int Pos() const;
    // Reads and clears the cancel flag.
    bool TakeCancel();
    void End();

    // What Escape and the window's close button do.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_frame;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    QLabel* m_percent;
    bool m_cancelRequested = false;
};

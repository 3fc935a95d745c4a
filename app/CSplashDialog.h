#pragma once

#include <QDialog>
#include <QTimer>

// The start-up banner: shows for a while over the main window and goes at once when the
// person presses a key or a mouse button anywhere in the program; that key or click
// still reaches what it was aimed at.
class CSplashDialog : public QDialog {
    Q_OBJECT
public:
    explicit CSplashDialog(QWidget* frame);
    ~CSplashDialog() override;

    void SetTimeout(int milliseconds) { m_timeout = milliseconds; }
    // Shows the banner centred over the frame and starts its timer.
    void ShowSplash();
    int RemainingTime() const { return m_timer.remainingTime(); }
    int Interval() const { return m_timer.interval(); }

    // Whether a banner is showing now.
    static bool IsShowing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish();

    QWidget* m_frame;
    QTimer m_timer;
    int m_timeout = 5000;
    static CSplashDialog* s_showing;
};

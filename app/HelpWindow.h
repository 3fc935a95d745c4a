#pragma once

#include <QMainWindow>

class QTextBrowser;

// The program's own user guide, shipped inside it so that it works offline. A main
// window of its own, so that a screen reader meets it as a window, not a bare pane.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    QTextBrowser* Browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

#pragma once

#include <QWidget>

class QTextBrowser;

// The program's own user guide, shipped inside it so that it works offline.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    QTextBrowser* Browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

/*
 * Builds the help window: a text browser that reads the guide from the program's resources, closes
 * on the platform's close key or Escape, and is sized from its font.
 */
#include "app/HelpWindow.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>

#include "app/AppIcons.h"

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent), m_browser(new QTextBrowser(this))
{
    setWindowTitle(tr("PR-K7T Help"));
    setWindowIcon(k7t::ProgramIcon());
    m_browser->setAccessibleName(windowTitle());
    m_browser->setOpenExternalLinks(false);
    // Relative links and images in the pages resolve inside the ":/help" resources.
    m_browser->setSearchPaths({QStringLiteral(":/help")});
    m_browser->setSource(QUrl(QStringLiteral("qrc:/help/index.html")));
    setCentralWidget(m_browser);
    auto* close = new QShortcut(QKeySequence::Close, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // About 48 widths of "M" by 36 lines, so the size follows the font.
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    resize(48 * em, 36 * fontMetrics().lineSpacing());
}

#include "app/HelpWindow.h"

#include <QFile>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>

#include "app/AppIcons.h"
#include "app/Translations.h"

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent), m_browser(new QTextBrowser(this))
{
    setWindowTitle(tr("PR-K7T Help"));
    setWindowIcon(k7t::ProgramIcon());
    m_browser->setAccessibleName(windowTitle());
    m_browser->setOpenExternalLinks(false);
    m_browser->setSearchPaths({QStringLiteral(":/help")});
    // The page in the program's language where there is one, else the English page.
    const QString translated = QStringLiteral("/help/index.%1.html").arg(k7t::InstalledLanguage());
    const bool hasTranslated = QFile::exists(QLatin1Char(':') + translated);
    m_browser->setSource(QUrl(QStringLiteral("qrc") +
                              (hasTranslated ? QLatin1Char(':') + translated : QStringLiteral(":/help/index.html"))));
    setCentralWidget(m_browser);
    auto* close = new QShortcut(QKeySequence::Close, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    resize(48 * em, 36 * fontMetrics().lineSpacing());
}

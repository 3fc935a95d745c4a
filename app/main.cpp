#include <QApplication>

#include "app/CK7TApp.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ozra"));
    QApplication::setApplicationName(QStringLiteral("PR-K7T"));
    QApplication::setApplicationVersion(QStringLiteral("1.1"));
    QApplication::setDesktopFileName(QStringLiteral("org.ozra.PRK7T"));

    CK7TApp app;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    const CK7TApp::StartResult started = app.Start(arguments);
    if (started != CK7TApp::StartResult::Running)
        return CK7TApp::ExitStatus(started);
    return QApplication::exec();
}

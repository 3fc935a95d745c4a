/*
 * Starts the desktop program. Answers that need no display come first, then the application
 * object, translations and the app's Start, then the event loop. FirstPaintProbe is installed on
 * the main frame when a bench launch time or the start-up trace is set: it marks the first paint
 * and, under the bench, prints timing and memory and quits.
 */
#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>

#include "app/CK7TApp.h"
#include "app/CK7TCommandLineInfo.h"
#include "app/CMainFrame.h"
#include "app/FontWarmUp.h"
#include "app/StartupTrace.h"
#include "app/Translations.h"
#include "platform/qt/QtProfile.h"

namespace {

// For bench/gui_start.sh: K7T_BENCH_LAUNCH_NS holds the wall-clock time at which the
// script launched the program; at the main window's first paint the program prints the
// time since then and its resident memory, and quits. Without it (0) the probe only marks
// the start-up trace.
class FirstPaintProbe final : public QObject {
public:
    explicit FirstPaintProbe(qint64 launchNs) : m_launchNs(launchNs) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // m_done lets only the first paint schedule anything, and the work is posted to the event
        // loop so that it runs after the paint has been handled.
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, [this] {
                k7t::TraceStartup("first paint");
                if (m_launchNs != 0)
                    Report();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Report()
    {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        // Example: tv_sec 2 and tv_nsec 500 give 2000000500 ns; the launch time is subtracted and
        // the difference divided by 1e6 is printed in milliseconds.
        const qint64 nowNs = static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
        QFile status(QStringLiteral("/proc/self/status"));
        QByteArray rss = "?";
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmRSS:"))
                    rss = line.mid(6).trimmed().split(' ').value(0);
            }
        }
        std::printf("first-paint-ms=%.2f rss-kb=%s\n", static_cast<double>(nowNs - m_launchNs) / 1e6, rss.constData());
        std::fflush(stdout);
        QApplication::closeAllWindows();
        QApplication::quit();
    }

    qint64 m_launchNs;
    bool m_done = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    k7t::TraceStartup("main");
    // --help and --version answer from a terminal or a build machine without a display,
    // so before QApplication, which cannot be made without one.
    QStringList early;
    for (int i = 1; i < argc; ++i)
        early.append(QString::fromLocal8Bit(argv[i]));
    if (const QString answer = CK7TCommandLineInfo::ImmediateAnswer(early, QStringLiteral(K7T_VERSION));
        !answer.isEmpty()) {
        std::fputs(answer.toLocal8Bit().constData(), stdout);
        // Status 1 when the answer could not be fully written to standard output.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }

    // Made before QApplication; ApplicationReady is called once the application exists, and Wait
    // after Start, before either the exit or the event loop.
    k7t::FontWarmUp fonts;
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ozra"));
    QApplication::setApplicationName(QStringLiteral("PR-K7T"));
    QApplication::setApplicationVersion(QStringLiteral(K7T_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.ozra.PRK7T"));
    k7t::TraceStartup("QApplication");
    fonts.ApplicationReady();

    CK7TApp app;
    k7t::TraceStartup("app object");
    k7t::InstallTranslations(app.Profile());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    std::unique_ptr<FirstPaintProbe> probe;
    const QByteArray launch = qgetenv("K7T_BENCH_LAUNCH_NS");
    if (!launch.isEmpty() || k7t::StartupTraceEnabled())
        probe = std::make_unique<FirstPaintProbe>(launch.toLongLong());
    // The second argument is false only when K7T_BENCH_LAUNCH_NS is set.
    const CK7TApp::StartResult started = app.Start(arguments, launch.isEmpty());
    fonts.Wait();
    // A Start that does not leave the program running ends here with its exit status, before any
    // probe is installed.
    if (started != CK7TApp::StartResult::Running)
        return CK7TApp::ExitStatus(started);
    if (probe) {
        app.Frame()->installEventFilter(probe.get());
        // Asks for a new paint, since the frame may have painted before the filter was installed.
        app.Frame()->update();
    }
    return QApplication::exec();
}

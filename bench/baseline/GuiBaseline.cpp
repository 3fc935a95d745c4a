// The smallest Qt Widgets program with a main window of the same size, measured the same
// way as pr-k7t (bench/gui_start.sh), so that the figures of a loaded machine can be read
// side by side.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

class FirstPaint final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, qApp, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                const qint64 ns = static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
                QByteArray rss = "?";
                QFile status(QStringLiteral("/proc/self/status"));
                if (status.open(QIODevice::ReadOnly)) {
                    for (const QByteArray& line : status.readAll().split('\n')) {
                        if (line.startsWith("VmRSS:"))
                            rss = line.mid(6).trimmed().split(' ').value(0);
                    }
                }
                std::printf("first-paint-ms=%.2f rss-kb=%s\n",
                            static_cast<double>(ns - qgetenv("K7T_BENCH_LAUNCH_NS").toLongLong()) / 1e6,
                            rss.constData());
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setGeometry(5, 5, 500, 300);
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}

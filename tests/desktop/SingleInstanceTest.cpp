// The single instance among neighbours: its lock and socket in a folder no other user can
// put a name in, the user at the other end of the socket checked on both sides, idle and
// surplus connections that cannot make it spin, and a start on another display that hands
// its file over all the same.
#include <QDataStream>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/CK7TApp.h"
#include "app/SingleInstance.h"
#include "document/CK7TDoc.h"
#include "model/CNode.h"
#include "platform/Profile.h"
#include "platform/RuntimeFolder.h"
#include "platform/UiServices.h"

namespace k7t::test {
// This build's desktop program (written by the build).
extern const char* const kGuiBinary;
}  // namespace k7t::test

namespace {

constexpr uid_t kNobody = 65534;

sockaddr_un Address(const QString& name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    std::memcpy(address.sun_path, path.constData(),
                std::min(static_cast<std::size_t>(path.size()), sizeof(address.sun_path) - 1));
    return address;
}

// A hand-over message as a later start sends it.
QByteArray HandOverMessage(const QString& file)
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << quint32(0x4B375431) << file;
    return message;
}

// In a forked child: from here on the user nobody.
void BecomeNobody()
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        _exit(125);
}

double ProcessSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::string SaveNewFile(const QString& path, const char* comment)
{
    k7t::MemoryProfile profile;
    CK7TDoc doc(&k7t::NullUi::Instance(), &profile);
    doc.GetRoot()->GetPath({"COMMON", "NORMAL", "CloneComment"})->SetText(comment);
    doc.OnSaveDocument(path.toStdString());
    return path.toStdString();
}

}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QFile::remove(CK7TApp::LockFilePath()); }

    // A runtime folder that is not ours (sudo keeps the invoking user's) is never used:
    // the lock and the socket go to a private folder of this user, not to a shared name.
    void theLockAndSocketLiveInAPrivateFolder()
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir open;
        QVERIFY(open.isValid());
        QVERIFY(QFile::setPermissions(open.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner | QFileDevice::WriteOther |
                                                       QFileDevice::ExeOther | QFileDevice::ReadOther));
        QTemporaryDir tmp;
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        for (const QByteArray& runtime : {QFile::encodeName(open.path()), QByteArray()}) {
            if (runtime.isEmpty())
                qunsetenv("XDG_RUNTIME_DIR");
            else
                qputenv("XDG_RUNTIME_DIR", runtime);
            const QString lock = CK7TApp::LockFilePath();
            const QString socket = k7t::SingleInstance::ServerName();
            QCOMPARE(QFileInfo(lock).path(), QFileInfo(socket).path());
            QCOMPARE(QFileInfo(lock).path(), tmp.path() + QStringLiteral("/pr-k7t-") + QString::number(::getuid()));
            QVERIFY(k7t::IsPrivateFolder(QFile::encodeName(QFileInfo(lock).path()).toStdString(), true));
        }
        qputenv("XDG_RUNTIME_DIR", saved);
        qunsetenv("TMPDIR");
    }

    // The running program takes no file from another user's process, and a later start
    // hands none to a socket that another user listens on. Needs root to be two users.
    void theUserAtTheOtherEndIsChecked()
    {
        if (::getuid() != 0)
            QSKIP("needs root to run a process as another user");
        QWidget window;
        QStringList opened;
        auto server = std::make_unique<k7t::SingleInstance>();
        QVERIFY(server->Serve(&window, [&](const QString& file) { opened << file; }));
        const QString name = k7t::SingleInstance::ServerName();
        const QString folder = QFileInfo(name).path();
        // As if the folder and socket had been opened to others by mistake.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0711), 0);
        QCOMPARE(::chmod(QFile::encodeName(name).constData(), 0666), 0);
        const QByteArray message = HandOverMessage(QStringLiteral("/tmp/from-nobody.zcf"));
        const sockaddr_un address = Address(name);
        const pid_t sender = fork();
        if (sender == 0) {
            BecomeNobody();
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
                _exit(3);
            _exit(::send(fd, message.constData(), static_cast<std::size_t>(message.size()), 0) == message.size() ? 0
                                                                                                                 : 4);
        }
        int status = -1;
        QCOMPARE(::waitpid(sender, &status, 0), sender);
        QCOMPARE(WEXITSTATUS(status), 0);  // it did reach the socket
        QTest::qWait(500);
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QLatin1Char(' '))));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        server.reset();
        QVERIFY(!QFile::exists(name));

        // Another user's socket under our name: bound while the folder was open.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        int ready[2];
        int heard[2];
        QCOMPARE(::pipe(ready), 0);
        QCOMPARE(::pipe(heard), 0);
        const pid_t listener = fork();
        if (listener == 0) {
            BecomeNobody();
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                ::chmod(address.sun_path, 0666) != 0 || ::listen(fd, 4) != 0)
                _exit(3);
            (void)!::write(ready[1], "r", 1);
            pollfd wait{fd, POLLIN, 0};
            long bytes = 0;
            if (::poll(&wait, 1, 5000) == 1) {
                const int peer = ::accept(fd, nullptr, nullptr);
                char buffer[4096];
                for (ssize_t n; (n = ::recv(peer, buffer, sizeof buffer, 0)) > 0;)
                    bytes += n;
            }
            (void)!::write(heard[1], &bytes, sizeof bytes);
            _exit(0);
        }
        char byte = 0;
        QCOMPARE(::read(ready[0], &byte, 1), ssize_t{1});
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
        QVERIFY(!k7t::SingleInstance::HandOver(QStringLiteral("/tmp/secret.zcf")));
        long bytes = -1;
        QCOMPARE(::read(heard[0], &bytes, sizeof bytes), static_cast<ssize_t>(sizeof bytes));
        QCOMPARE(bytes, 0L);
        ::waitpid(listener, nullptr, 0);
        for (int fd : {ready[0], ready[1], heard[0], heard[1]})
            ::close(fd);
        QFile::remove(name);
    }

    // Connections that never send a thing are dropped after a while; with no descriptor
    // left to accept the next one, the program waits instead of spinning; then it takes
    // a hand-over again.
    void idleConnectionsAndAcceptFailuresDoNotSpin()
    {
        QWidget window;
        QStringList opened;
        k7t::SingleInstance server;
        QVERIFY(server.Serve(&window, [&](const QString& file) { opened << file; }));
        const sockaddr_un address = Address(k7t::SingleInstance::ServerName());
        const auto connectOne = [&address] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? fd : -1;
        };

        const int idle = connectOne();
        QVERIFY(idle >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            [idle] {
                char c;
                return ::recv(idle, &c, 1, MSG_DONTWAIT) == 0;  // closed by the program
            }(),
            10000);
        ::close(idle);

        // Every descriptor taken, with connections waiting to be accepted.
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
        rlimit low = saved;
        low.rlim_cur = 256;
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
        std::vector<int> held;
        for (int i = 0; i < 8; ++i)
            held.push_back(connectOne());
        for (int fd; (fd = ::dup(0)) >= 0;)
            held.push_back(fd);
        QCOMPARE(errno, EMFILE);
        const double before = ProcessSeconds();
        QTest::qWait(1500);
        const double spent = ProcessSeconds() - before;
        for (int fd : held)
            ::close(fd);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &saved), 0);
        qInfo("processor time while no descriptor was left: %.3f s in 1.5 s", spent);
        // A loop on the failing accept takes the whole 1.5 s; pauses take next to nothing.
        QVERIFY2(spent < 0.5, qPrintable(QString::number(spent)));

        QVERIFY(k7t::SingleInstance::HandOver(QStringLiteral("/tmp/after.zcf")));
        QTRY_COMPARE_WITH_TIMEOUT(opened, QStringList{QStringLiteral("/tmp/after.zcf")}, 10000);
    }

    // A start on another display hands its file over too, and says where it went.
    void aStartOnAnotherDisplayHandsItsFileOver()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("boat.zcf"));
        SaveNewFile(file, "BOAT");
        CK7TApp first;
        QCOMPARE(first.Start({}, false), CK7TApp::StartResult::Running);
        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
        second.setProcessEnvironment(environment);
        second.start(QString::fromUtf8(k7t::test::kGuiBinary), {file});
        QVERIFY(second.waitForStarted());
        // The running program answers from its event loop.
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
        const QString said = QString::fromLocal8Bit(second.readAllStandardError());
        QCOMPARE(second.exitCode(), 1);
        QVERIFY2(said.contains(QStringLiteral("already running on display ") + k7t::SingleInstance::DisplayName() +
                               QStringLiteral("; it opens ") + file),
                 qPrintable(said));
        QTRY_COMPARE(QString::fromStdString(first.Document()->GetPathName()), file);
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"

#include "app/SingleInstance.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/RuntimeFolder.h"

namespace k7t {

namespace {

// Tells our requests from anything else that finds the socket.
constexpr quint32 kMagic = 0x4B375431;  // "K7T1"
constexpr int kHandOverWaitMs = 2000;
constexpr int kRetryMs = 250;
// A hand-over is one small message: a connection that has not brought it by then is
// dropped, and no more than a few are served at once.
constexpr int kIdleMs = 3000;
constexpr std::size_t kMaxConnections = 16;
// When accept fails for want of descriptors or memory, it is tried again after a pause
// (doubling up to a second) instead of in a loop that would take a whole core.
constexpr int kAcceptPauseMs = 50;
constexpr int kAcceptPauseMaxMs = 1000;
// A path and its length field: far more than a message of ours needs.
constexpr qsizetype kMaxMessage = 64 * 1024;

// The socket's address; false when the path does not fit.
bool AddressOf(const QString& name, sockaddr_un& address)
{
    const QByteArray path = QFile::encodeName(name);
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// Whether the process at the other end of `fd` runs as this user: the socket's folder
// is private, but a name given to us (a link, a folder opened by mistake) must not hand a
// path to someone else or take one from them.
bool PeerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::getuid();
}

}  // namespace

QString SingleInstance::DisplayName()
{
    const QString platform = QGuiApplication::platformName();
    QString display;
    if (platform == QLatin1String("xcb"))
        display = qEnvironmentVariable("DISPLAY");
    else if (platform.startsWith(QLatin1String("wayland")))
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = platform;
    return display;
}

SingleInstance::SingleInstance(QObject* parent) : QObject(parent)
{
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &SingleInstance::OpenWhenFree);
    m_idle.setInterval(kIdleMs / 3);
    connect(&m_idle, &QTimer::timeout, this, &SingleInstance::DropIdle);
    m_acceptPause.setSingleShot(true);
    connect(&m_acceptPause, &QTimer::timeout, this, [this] {
        if (m_accept)
            m_accept->setEnabled(true);
        Accept();
    });
}

SingleInstance::~SingleInstance()
{
    Close();
}

QString SingleInstance::ServerName()
{
    // One a user, whatever the display: the lock beside it is one a user too, so a start
    // on a second display finds the running program and hands its file over.
    const QString dir = QFile::decodeName(QByteArray::fromStdString(PrivateRuntimeFolder()));
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QStringLiteral("pr-k7t.socket"));
}

bool SingleInstance::Serve(QWidget* window, OpenFile open)
{
    m_window = window;
    m_open = std::move(open);
    Close();
    const QString name = ServerName();
    sockaddr_un address{};
    if (!AddressOf(name, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // We hold the lock: a socket of that name is a crashed holder's, and nobody listens.
    ::unlink(address.sun_path);
    // Only this user may hand over; nobody can connect before listen().
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_path = name;
    m_accept = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_accept.get(), &QSocketNotifier::activated, this, &SingleInstance::Accept);
    return true;
}

void SingleInstance::Close()
{
    while (!m_connections.empty())
        Drop(m_connections.begin()->first);
    m_accept.reset();
    m_acceptPause.stop();
    m_idle.stop();
    if (m_listener >= 0) {
        ::close(m_listener);
        m_listener = -1;
        QFile::remove(m_path);
    }
}

bool SingleInstance::HandOver(const QString& file, QString* display)
{
    sockaddr_un address{};
    if (!AddressOf(ServerName(), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const timeval wait{kHandOverWaitMs / 1000, (kHandOverWaitMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof(wait));
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << kMagic << (file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath());
    // A socket file with nobody listening (a crashed holder's) refuses the connection;
    // one that another user listens on gets nothing.
    bool sent = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && PeerIsThisUser(fd);
    for (qsizetype done = 0; sent && done < message.size();) {
        const ssize_t n =
            ::send(fd, message.constData() + done, static_cast<std::size_t>(message.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        sent = n > 0;
        done += n > 0 ? n : 0;
    }
    // The running program answers with its display once it has taken the message; one
    // that is busy for longer still gets it, as what was sent is delivered after the close.
    if (sent && display) {
        ::shutdown(fd, SHUT_WR);
        char reply[256];
        qsizetype got = 0;
        for (ssize_t n; got < qsizetype(sizeof reply) &&
                        ((n = ::recv(fd, reply + got, sizeof reply - static_cast<std::size_t>(got), 0)) > 0 ||
                         (n < 0 && errno == EINTR));)
            got += n > 0 ? n : 0;
        *display = QString::fromUtf8(reply, got);
    }
    ::close(fd);
    return sent;
}

void SingleInstance::Accept()
{
    while (m_listener >= 0) {
        if (m_connections.size() >= kMaxConnections) {
            // The rest wait in the listen queue until a connection ends or times out.
            m_accept->setEnabled(false);
            return;
        }
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO)
                continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                m_accept->setEnabled(false);
                m_acceptPauseMs = std::min(m_acceptPauseMs ? m_acceptPauseMs * 2 : kAcceptPauseMs, kAcceptPauseMaxMs);
                m_acceptPause.start(m_acceptPauseMs);
            }
            return;
        }
        m_acceptPauseMs = 0;
        if (!PeerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        Connection& connection = m_connections[fd];
        connection.since.start();
        if (!m_idle.isActive())
            m_idle.start();
        connection.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(connection.notifier.get(), &QSocketNotifier::activated, this, [this, fd] { Read(fd); });
        // The whole message may have come with the connection.
        Read(fd);
    }
}

void SingleInstance::Read(int fd)
{
    const auto it = m_connections.find(fd);
    if (it == m_connections.end())
        return;
    QByteArray& received = it->second.received;
    char buffer[4096];
    bool ended = false;
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            received.append(buffer, n);
            if (received.size() > kMaxMessage) {
                ended = true;
                break;
            }
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    QDataStream in(received);
    quint32 magic = 0;
    QString file;
    in >> magic >> file;
    if (in.status() == QDataStream::Ok) {
        if (magic == kMagic) {
            // Tells the later start where its file went (it may be on another display).
            const QByteArray where = DisplayName().toUtf8();
            (void)!::send(fd, where.constData(), static_cast<std::size_t>(where.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
            Drop(fd);
            Take(file);
        } else {
            Drop(fd);
        }
        return;
    }
    // Otherwise the rest is still on its way, unless the sender has gone.
    if (ended)
        Drop(fd);
}

void SingleInstance::Drop(int fd)
{
    const auto it = m_connections.find(fd);
    if (it == m_connections.end())
        return;
    it->second.notifier.reset();
    ::close(fd);
    m_connections.erase(it);
    if (m_connections.empty())
        m_idle.stop();
    // A place is free again.
    if (m_accept && !m_acceptPause.isActive())
        m_accept->setEnabled(true);
}

void SingleInstance::DropIdle()
{
    std::vector<int> idle;
    for (const auto& [fd, connection] : m_connections)
        if (connection.since.hasExpired(kIdleMs))
            idle.push_back(fd);
    for (const int fd : idle)
        Drop(fd);
}

void SingleInstance::Take(const QString& file)
{
    if (m_window) {
        m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }
    if (file.isEmpty())
        return;
    // The latest file wins; one that came before it was never shown. Opened from the
    // event loop, not from inside the socket's signal: the open may ask a question.
    m_pending = file;
    QTimer::singleShot(0, this, &SingleInstance::OpenWhenFree);
}

void SingleInstance::OpenWhenFree()
{
    if (m_pending.isEmpty()) {
        m_retry.stop();
        return;
    }
    // Not in the middle of a dialog, a menu or a clone exchange: the open asks its save
    // question in a box of its own.
    const bool busy =
        !m_window || !m_window->isEnabled() || QApplication::activeModalWidget() || QApplication::activePopupWidget();
    if (busy) {
        m_retry.start();
        return;
    }
    m_retry.stop();
    const QString file = std::exchange(m_pending, QString());
    if (m_open)
        m_open(file);
}

}  // namespace k7t

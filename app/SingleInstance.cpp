#include "app/SingleInstance.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace k7t {

namespace {

// Tells our requests from anything else that finds the socket.
constexpr quint32 kMagic = 0x4B375431;  // "K7T1"
constexpr int kHandOverWaitMs = 2000;
constexpr int kRetryMs = 250;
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

QString DisplayName()
{
    const QString platform = QGuiApplication::platformName();
    QString display;
    if (platform == QLatin1String("xcb"))
        display = qEnvironmentVariable("DISPLAY");
    else if (platform.startsWith(QLatin1String("wayland")))
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = platform;
    display.replace(QLatin1Char('/'), QLatin1Char('_'));
    return display;
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent)
{
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &SingleInstance::OpenWhenFree);
}

SingleInstance::~SingleInstance()
{
    Close();
}

QString SingleInstance::ServerName()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("PR-K7T-%1-%2.socket").arg(::getuid()).arg(DisplayName()));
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
    if (m_listener >= 0) {
        ::close(m_listener);
        m_listener = -1;
        QFile::remove(m_path);
    }
}

bool SingleInstance::HandOver(const QString& file)
{
    sockaddr_un address{};
    if (!AddressOf(ServerName(), address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const timeval wait{kHandOverWaitMs / 1000, (kHandOverWaitMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof(wait));
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << kMagic << (file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath());
    // A socket file with nobody listening (a crashed holder's) refuses the connection.
    bool sent = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    for (qsizetype done = 0; sent && done < message.size();) {
        const ssize_t n =
            ::send(fd, message.constData() + done, static_cast<std::size_t>(message.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        sent = n > 0;
        done += n > 0 ? n : 0;
    }
    // What was sent is delivered after the close: the running program may be busy.
    ::close(fd);
    return sent;
}

void SingleInstance::Accept()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        Connection& connection = m_connections[fd];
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
        Drop(fd);
        if (magic == kMagic)
            Take(file);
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

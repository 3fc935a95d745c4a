#include "app/SingleInstance.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

#include <utility>

#include <unistd.h>

namespace k7t {

namespace {

// Tells our requests from anything else that finds the socket.
constexpr quint32 kMagic = 0x4B375431;  // "K7T1"
constexpr int kHandOverWaitMs = 2000;
constexpr int kRetryMs = 250;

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
    if (m_server)
        m_server->close();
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
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::Accept);
    }
    const QString name = ServerName();
    // We hold the lock: a socket of that name is a crashed holder's, and nobody listens.
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

bool SingleInstance::HandOver(const QString& file)
{
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(kHandOverWaitMs))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << kMagic << (file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath());
    socket.write(message);
    if (!socket.waitForBytesWritten(kHandOverWaitMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kHandOverWaitMs);
    return true;
}

void SingleInstance::Accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The whole message may have come with the connection.
        if (socket->bytesAvailable() > 0)
            Read(socket);
    }
}

void SingleInstance::Read(QLocalSocket* socket)
{
    QDataStream in(socket);
    in.startTransaction();
    quint32 magic = 0;
    QString file;
    in >> magic >> file;
    if (!in.commitTransaction())
        return;  // the rest is still on its way
    if (magic == kMagic)
        Take(file);
    socket->disconnectFromServer();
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

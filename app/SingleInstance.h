#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;
class QWidget;

namespace k7t {

// The running program's door for later starts: a later start hands over its file (or
// nothing) through a local socket named per user and display, and goes; the running one
// raises its window and opens the file as File > Open does. The socket lives in the
// user's runtime directory, beside the single-instance lock that decides who serves.
// Plain POSIX sockets: Qt's network library and what it loads (Kerberos, proxies) would
// cost every start some milliseconds and a megabyte for this one small message.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    using OpenFile = std::function<void(const QString& path)>;

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // Serves later starts for `window`, opening their files with `open`. Only the holder
    // of the single-instance lock calls it: a socket left by a crashed holder is removed
    // first. False (and nothing served) when the socket cannot be made.
    bool Serve(QWidget* window, OpenFile open);
    // A later start: hands `file` ("" for none; a relative path is taken from the current
    // directory) to the running program of this user. False when nobody takes it. With
    // `display`, waits a moment for the display the running program is on ("" when it
    // did not say).
    static bool HandOver(const QString& file, QString* display = nullptr);
    // The socket's path, in the user's private runtime folder; "" when there is none.
    static QString ServerName();
    // The display this program shows its windows on (":0", "wayland-0").
    static QString DisplayName();

    // A file handed over that waits for the window to be free (a dialog open, a clone
    // running); "" when none.
    QString PendingFile() const { return m_pending; }

private:
    struct Connection {
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray received;
        QElapsedTimer since;
    };

    void Accept();
    void Read(int fd);
    void Drop(int fd);
    void DropIdle();
    void Close();
    void Take(const QString& file);
    void OpenWhenFree();

    int m_listener = -1;
    QString m_path;
    std::unique_ptr<QSocketNotifier> m_accept;
    std::map<int, Connection> m_connections;
    QPointer<QWidget> m_window;
    OpenFile m_open;
    QString m_pending;
    QTimer m_retry;
    QTimer m_idle;
    QTimer m_acceptPause;
    int m_acceptPauseMs = 0;
};

}  // namespace k7t

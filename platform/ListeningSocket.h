#pragma once

// A listening local socket at a path, reachable by the same user only. It
// takes the path over from whatever is there, and on closing removes the
// socket file only while that file is still its own: an instance that took
// the path over meanwhile keeps it. (QLocalServer removes the file by its
// name, whoever holds it.) Internal to the platform layer.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <sys/types.h>

class QLocalSocket;
class QSocketNotifier;

namespace platform {

// A QObject so that connections and queued calls can live on it.
class ListeningSocket : public QObject {
  public:
    // Gets each connection that arrives, owned by the listening socket.
    using Acceptor = std::function<void(QLocalSocket& connection)>;

    explicit ListeningSocket(Acceptor accept);
    ~ListeningSocket() override;
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    // False when it cannot listen there; ErrorString() then says why.
    bool Listen(const QString& path);
    QString ErrorString() const { return m_error; }

    // Listens no more: connections not yet accepted are refused. Those
    // accepted stay.
    void Close();

  private:
    void AcceptConnections();
    void RemoveOwnFile() const;

    Acceptor m_accept;
    int m_descriptor = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_path;
    // What this socket created at the path: the file that Close may remove.
    dev_t m_device = 0;
    ino_t m_inode = 0;
    QString m_error;
};

} // namespace platform

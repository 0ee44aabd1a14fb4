#include "platform/DocumentChannel.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QStandardPaths>
#include <memory>

namespace platform {

namespace {

constexpr int kWaitMilliseconds = 3000;

// Far beyond the longest path; a connection that sends more without a NUL
// is not one of ours.
constexpr qsizetype kMostPendingBytes = 64 * 1024;

} // namespace

QString DocumentChannelName() {
    // Qt makes the runtime folder the user's alone (mode 0700).
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    return folder + '/' + QCoreApplication::applicationName();
}

bool HandOverDocuments(const QString& channel, const Documents& documents) {
    QLocalSocket socket;
    socket.connectToServer(channel, QIODevice::WriteOnly);
    if (!socket.waitForConnected(kWaitMilliseconds))
        return false;
    QByteArray message;
    for (const auto& document : documents)
        message += QByteArray::fromStdString(document.native()) + '\0';
    socket.write(message);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kWaitMilliseconds)) {
    }
    if (socket.bytesToWrite() > 0)
        qWarning("Could not hand the documents to the running %s: %s",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(socket.errorString()));
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kWaitMilliseconds);
    return true;
}

DocumentServer::DocumentServer(const QString& channel, Receiver receive)
    : m_receive(std::move(receive)) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(channel)) {
        // Nobody answered the hand-over, so the socket is left from an
        // instance that ended without closing it.
        QLocalServer::removeServer(channel);
        if (!m_server.listen(channel))
            qWarning("Later launches cannot hand their documents over: %s",
                     qPrintable(m_server.errorString()));
    }
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server,
                     [this] { AcceptConnections(); });
}

void DocumentServer::AcceptConnections() {
    while (QLocalSocket* connection = m_server.nextPendingConnection()) {
        auto pending = std::make_shared<QByteArray>();
        QObject::connect(connection, &QLocalSocket::readyRead, connection,
                         [this, connection, pending] { Read(*connection, *pending); });
        QObject::connect(connection, &QLocalSocket::disconnected, connection,
                         &QObject::deleteLater);
        Read(*connection, *pending);
    }
}

void DocumentServer::Read(QLocalSocket& connection, QByteArray& pending) {
    pending += connection.readAll();
    Documents documents;
    for (qsizetype end; (end = pending.indexOf('\0')) >= 0; pending.remove(0, end + 1)) {
        const QByteArray path = pending.left(end);
        if (path.startsWith('/'))
            documents.emplace_back(path.toStdString());
    }
    if (pending.size() > kMostPendingBytes)
        connection.abort();
    if (documents.empty())
        return;
    // From the event loop, not from inside the socket's signal: the
    // documents' handlers turn the event loop, which may delete the
    // connection while the socket still runs its signal.
    QMetaObject::invokeMethod(
        &m_server,
        [this, documents = std::move(documents)]() mutable { m_receive(std::move(documents)); },
        Qt::QueuedConnection);
}

} // namespace platform

#include "platform/DocumentChannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <memory>
#include <optional>
#include <poll.h>

namespace platform {

namespace {

// Long enough for an instance that turns its event loop, short enough that
// a launch whose hand-over fails soon opens its documents itself.
constexpr int kHandOverMilliseconds = 2000;

// The running instance's answer to a whole batch: it took the documents.
constexpr char kTaken = '\x06';

// Far beyond the longest path; a connection that sends more without a NUL
// is not one of ours.
constexpr qsizetype kMostPendingBytes = 64 * 1024;

// Ahead of the startup id of the launch that hands its documents over.
const QByteArray kStartupIdKey = "DESKTOP_STARTUP_ID=";

QByteArray BatchOf(const Documents& documents, const std::string& startupId) {
    QByteArray message;
    if (!startupId.empty())
        message += kStartupIdKey + QByteArray::fromStdString(startupId) + '\0';
    for (const auto& document : documents)
        message += QByteArray::fromStdString(document.native()) + '\0';
    return message + '\0';
}

int Remaining(const QDeadlineTimer& deadline) {
    return static_cast<int>(deadline.remainingTime());
}

// Why the documents were not taken; nothing once they were.
std::optional<QString> FailedHandOver(QLocalSocket& socket, const QByteArray& batch,
                                      const QDeadlineTimer& deadline) {
    socket.write(batch);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(Remaining(deadline)))
            return socket.errorString();
    while (socket.bytesAvailable() == 0)
        if (!socket.waitForReadyRead(Remaining(deadline)))
            return socket.errorString();
    if (socket.read(1) != QByteArray(1, kTaken))
        return QStringLiteral("unexpected answer");
    return std::nullopt;
}

// A launch that hung up before its batch was read gave up waiting and opens
// its documents itself; taking them too would open them twice. It happens
// when this instance stood stopped while the launch waited.
bool SenderGaveUp(const QLocalSocket& connection) {
    pollfd descriptor = {static_cast<int>(connection.socketDescriptor()), 0, 0};
    return ::poll(&descriptor, 1, 0) > 0 && (descriptor.revents & POLLHUP);
}

} // namespace

QString DocumentChannelName() {
    // Qt makes the runtime folder the user's alone (mode 0700).
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    return folder + '/' + QCoreApplication::applicationName();
}

bool HandOverDocuments(const QString& channel, const Documents& documents,
                       const std::string& startupId) {
    const QDeadlineTimer deadline(kHandOverMilliseconds);
    QLocalSocket socket;
    socket.connectToServer(channel);
    std::optional<QString> failure;
    if (!socket.waitForConnected(Remaining(deadline))) {
        // No channel at all is the usual first start, not a failure.
        if (socket.error() == QLocalSocket::ServerNotFoundError)
            return false;
        failure = socket.errorString();
    } else {
        failure = FailedHandOver(socket, BatchOf(documents, startupId), deadline);
    }
    socket.abort();
    if (failure)
        qWarning("%s: the running instance did not take the documents (%s): opening them here",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(*failure));
    return !failure;
}

struct DocumentServer::Batch {
    QByteArray pending;
    Documents documents;
    std::string startupId;
};

DocumentServer::DocumentServer(const QString& channel, Receiver receive)
    : m_receive(std::move(receive)),
      m_server([this](QLocalSocket& connection) { Accept(connection); }) {
    // Whoever holds the socket did not take the hand-over: an instance that
    // ended without closing it, or one that does not answer.
    if (!m_server.Listen(channel))
        qWarning("Later launches cannot hand their documents over: %s",
                 qPrintable(m_server.ErrorString()));
}

void DocumentServer::Close() {
    m_server.Close();
    // A batch still arriving is not answered: its launch opens the documents.
    for (QLocalSocket* connection : m_server.findChildren<QLocalSocket*>())
        connection->abort();
}

void DocumentServer::Accept(QLocalSocket& connection) {
    if (SenderGaveUp(connection)) {
        connection.deleteLater();
        return;
    }
    auto batch = std::make_shared<Batch>();
    QLocalSocket* const socket = &connection;
    QObject::connect(socket, &QLocalSocket::readyRead, socket,
                     [this, socket, batch] { Read(*socket, *batch); });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    Read(connection, *batch);
}

void DocumentServer::Read(QLocalSocket& connection, Batch& batch) {
    batch.pending += connection.readAll();
    for (qsizetype end; (end = batch.pending.indexOf('\0')) >= 0;
         batch.pending.remove(0, end + 1)) {
        const QByteArray path = batch.pending.left(end);
        if (path.startsWith('/'))
            batch.documents.emplace_back(path.toStdString());
        else if (path.startsWith(kStartupIdKey))
            batch.startupId = path.sliced(kStartupIdKey.size()).toStdString();
        if (!path.isEmpty())
            continue;
        // From the event loop, not from inside the socket's signal: the
        // documents' handlers turn the event loop, which may delete the
        // connection while the socket still runs its signal.
        if (!batch.documents.empty() || !batch.startupId.empty())
            QMetaObject::invokeMethod(
                &m_server,
                [this, documents = std::exchange(batch.documents, {}),
                 startupId = std::exchange(batch.startupId, {})]() mutable {
                    m_receive(std::move(documents), std::move(startupId));
                },
                Qt::QueuedConnection);
        connection.write(&kTaken, 1);
        connection.flush();
    }
    if (batch.pending.size() > kMostPendingBytes)
        connection.abort();
}

} // namespace platform

#pragma once

// The channel through which a later launch hands its documents to the
// running instance: a local socket in the user's runtime folder that only
// the same user can reach. Each path travels as its bytes followed by a NUL
// byte, which no path holds. Internal to the platform layer.

#include <QLocalServer>
#include <QString>
#include <filesystem>
#include <functional>
#include <vector>

class QLocalSocket;

namespace platform {

using Documents = std::vector<std::filesystem::path>;

// The channel's name: a path in the user's runtime folder; empty when the
// user has none.
QString DocumentChannelName();

// Hands the documents to the instance serving the channel; false when none
// serves it.
bool HandOverDocuments(const QString& channel, const Documents& documents);

// Serves the channel; every batch of absolute paths that arrives goes to receive.
class DocumentServer {
  public:
    using Receiver = std::function<void(Documents documents)>;

    DocumentServer(const QString& channel, Receiver receive);

  private:
    void AcceptConnections();
    void Read(QLocalSocket& connection, QByteArray& pending);

    Receiver m_receive;
    QLocalServer m_server;
};

} // namespace platform

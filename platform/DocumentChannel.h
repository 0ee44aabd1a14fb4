#pragma once

// The channel through which a later launch hands its documents to the
// running instance: a local socket in the user's runtime folder that only
// the same user can reach. Each path travels as its bytes followed by a NUL
// byte, which no path holds; an empty path ends the batch, and the running
// instance answers a whole batch with one byte once it has taken the
// documents. The launch's startup id, when it has one, travels the same way
// ahead of the paths, behind "DESKTOP_STARTUP_ID="; an entry that is not an
// absolute path is no document. Internal to the platform layer.

#include "platform/ListeningSocket.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QLocalSocket;

namespace platform {

using Documents = std::vector<std::filesystem::path>;

// The channel's name: a path in the user's runtime folder; empty when the
// user has none.
QString DocumentChannelName();

// Hands the documents, with the launch's startup id (empty when none), to
// the instance serving the channel, waiting a second or two at most; true
// only once that instance has answered that it took them. When a channel was
// there but the hand-over failed, a line on standard error says so.
bool HandOverDocuments(const QString& channel, const Documents& documents,
                       const std::string& startupId);

// Serves the channel, taking it over from whoever holds it; every batch
// that arrives with absolute paths or a startup id goes to receive. The
// channel stays with an instance that took it over meanwhile.
class DocumentServer {
  public:
    using Receiver = std::function<void(Documents documents, std::string startupId)>;

    DocumentServer(const QString& channel, Receiver receive);

    // Takes no more batches: later launches then open their documents themselves.
    void Close();

  private:
    struct Batch;

    void Accept(QLocalSocket& connection);
    void Read(QLocalSocket& connection, Batch& batch);

    Receiver m_receive;
    ListeningSocket m_server;
};

} // namespace platform

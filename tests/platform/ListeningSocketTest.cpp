/*
 * Tests a listener on a local socket path. Each test gets a fresh temporary folder, a Counted
 * listener raises its count from the accept callback, and Reaches connects a Qt client and turns
 * the event loop until that count rises. The cases cover replacing a leftover file at the path,
 * owner-only permissions, a second listener taking the path over from a first, refusing queued
 * connections on Close, and the error text when listening fails.
 */
#include "platform/ListeningSocket.h"

#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using platform::ListeningSocket;

namespace {

class ListeningSocketTest : public testing::Test {
  protected:
    QString Path() const { return m_folder.filePath("channel"); }

    // A listening socket that counts the connections it accepts.
    struct Counted {
        int accepted = 0;
        // The callback captures this, so each accept is counted on the object that built the
        // socket.
        ListeningSocket socket{[this](QLocalSocket&) { ++accepted; }};
    };

    // Whether a client that connects at the path reaches the listener.
    static bool Reaches(const QString& path, const Counted& listener) {
        // The count is taken before connecting, so accepts from earlier in the same test cannot
        // make this succeed.
        const int before = listener.accepted;
        QLocalSocket client;
        client.connectToServer(path);
        // A connected client is not enough: the listener's callback must also have run, and that
        // only happens while qWaitFor turns the event loop. Each wait allows two seconds.
        return client.waitForConnected(2000) &&
               QTest::qWaitFor([&] { return listener.accepted > before; }, 2000);
    }

    QTemporaryDir m_folder;
};

// A client socket connected at the path, whose connection waits to be accepted.
int ConnectedClient(const QString& path) {
    // Raw POSIX calls turn no Qt event loop, so the listener's callback gets no chance to accept
    // this connection before the test closes the listener.
    const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    // The address was zeroed, so the byte after the copied name ends the path.
    std::copy(name.begin(), name.end(), address.sun_path);
    EXPECT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return client;
}

} // namespace

TEST_F(ListeningSocketTest, TakesThePathOverForItsUserAlone) {
    // An ordinary file is left at the path first, so Listen has to replace it rather than fail on
    // a name that already exists.
    std::ofstream(Path().toStdString()) << "left by an instance that crashed";
    Counted listener;
    ASSERT_TRUE(listener.socket.Listen(Path())) << listener.socket.ErrorString().toStdString();

    struct stat status = {};
    ASSERT_EQ(::lstat(Path().toLocal8Bit(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    // Masking with 07777 keeps only the permission bits, which must be exactly 0600: read and
    // write for the owner.
    EXPECT_EQ(status.st_mode & 07777, static_cast<mode_t>(S_IRUSR | S_IWUSR));
    EXPECT_TRUE(Reaches(Path(), listener));
    // Listing the folder afterwards checks that replacing the file left no other entry beside the
    // socket.
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path().toStdString()))
        entries.push_back(entry.path().filename());
    EXPECT_EQ(entries, std::vector<std::string>{"channel"}) << "nothing left on the way";
}

TEST_F(ListeningSocketTest, ClosingLeavesThePathToTheOneThatTookItOver) {
    Counted first;
    Counted second;
    ASSERT_TRUE(first.socket.Listen(Path()));
    // Listening on a path another listener already holds succeeds and takes the path over.
    ASSERT_TRUE(second.socket.Listen(Path()));

    first.socket.Close();
    // Closing the first must not remove the path, because the socket file there now belongs to the
    // second listener.
    EXPECT_TRUE(QFile::exists(Path()));
    EXPECT_TRUE(Reaches(Path(), second));
    EXPECT_EQ(first.accepted, 0);

    second.socket.Close();
    EXPECT_FALSE(QFile::exists(Path())) << "its own file goes with it";
}

TEST_F(ListeningSocketTest, ClosingRefusesTheConnectionsNotYetAccepted) {
    Counted listener;
    ASSERT_TRUE(listener.socket.Listen(Path()));
    const int client = ConnectedClient(Path());

    listener.socket.Close();
    // Waits up to two seconds for the client end to become readable, which here can only mean end
    // of stream or a reset.
    pollfd hangUp = {client, POLLIN, 0};
    EXPECT_EQ(::poll(&hangUp, 1, 2000), 1);
    char byte = 0;
    const ssize_t read = ::recv(client, &byte, 1, MSG_DONTWAIT);
    // The test accepts either form of refusal: a zero-byte read or ECONNRESET.
    EXPECT_TRUE(read == 0 || (read < 0 && errno == ECONNRESET)) << "no one will answer it";
    EXPECT_EQ(listener.accepted, 0);
    ::close(client);
}

TEST_F(ListeningSocketTest, SaysWhyItCannotListen) {
    ListeningSocket socket([](QLocalSocket&) {});
    // Listen fails on a path under a folder that does not exist. Close afterwards must still be
    // allowed on a socket that never listened.
    EXPECT_FALSE(socket.Listen("/nonexistent-folder/channel"));
    EXPECT_FALSE(socket.ErrorString().isEmpty());
    socket.Close();
}

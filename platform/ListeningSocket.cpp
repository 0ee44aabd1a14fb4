#include "platform/ListeningSocket.h"

#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// As many launches as ever start at once, and more.
constexpr int kBacklog = 50;

// Binds the socket at name, reachable by its owner alone; false, with errno
// set, when it cannot.
bool BindPrivately(int descriptor, const QByteArray& name) {
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (static_cast<size_t>(name.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), name.size());
    return ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
           ::chmod(name.constData(), S_IRUSR | S_IWUSR) == 0;
}

} // namespace

ListeningSocket::ListeningSocket(Acceptor accept) : m_accept(std::move(accept)) {}

ListeningSocket::~ListeningSocket() {
    Close();
}

bool ListeningSocket::Listen(const QString& path) {
    Close();
    const QByteArray name = QFile::encodeName(path);
    // Made ready under a name of its own, then renamed into place: the path
    // never lacks a socket on the way, nor holds one that others may reach.
    const QByteArray temporary = name + '.' + QByteArray::number(::getpid());
    ::unlink(temporary.constData()); // left by an earlier process of this id
    m_descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    struct stat created = {};
    if (m_descriptor < 0 || !BindPrivately(m_descriptor, temporary) ||
        ::listen(m_descriptor, kBacklog) != 0 || ::lstat(temporary.constData(), &created) != 0 ||
        ::rename(temporary.constData(), name.constData()) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(temporary.constData());
        Close();
        return false;
    }
    m_path = name;
    m_device = created.st_dev;
    m_inode = created.st_ino;
    m_notifier = std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { AcceptConnections(); });
    return true;
}

void ListeningSocket::Close() {
    if (m_descriptor < 0)
        return;
    // The file first: a launch that finds no file starts quietly, one that
    // finds a socket nobody listens on warns before it takes the path over.
    RemoveOwnFile();
    m_path.clear();
    m_notifier.reset();
    ::close(m_descriptor);
    m_descriptor = -1;
}

void ListeningSocket::AcceptConnections() {
    for (int descriptor;
         m_descriptor >= 0 && (descriptor = ::accept4(m_descriptor, nullptr, nullptr,
                                                      SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
        auto* connection = new QLocalSocket(this);
        if (!connection->setSocketDescriptor(descriptor)) {
            // The socket does not close a descriptor that it did not take.
            delete connection;
            ::close(descriptor);
            continue;
        }
        m_accept(*connection);
    }
}

void ListeningSocket::RemoveOwnFile() const {
    struct stat present = {};
    if (::lstat(m_path.constData(), &present) == 0 && present.st_dev == m_device &&
        present.st_ino == m_inode)
        ::unlink(m_path.constData());
}

} // namespace platform

/*
 * Reads a whole file as text. The file's type and size are checked on the path before opening and
 * again on the opened descriptor, then it is read in blocks and the bytes are decoded in the
 * stream's encoding. The stream owns its descriptor: a move hands it over and leaves -1 behind,
 * and Close and the destructor close it once.
 */
#include "platform/TextInputStream.h"

#include "platform/RuntimeException.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

void NeedRegularFile(const struct stat& status, std::uintmax_t mostBytes, const std::string& name) {
    if (!S_ISREG(status.st_mode))
        throw IOException("not a regular file: " + name);
    // With mostBytes at kAnySize this limit never applies.
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes)
        throw IOException("too large to read as text: " + name);
}

} // namespace

TextInputStream::TextInputStream(int descriptor, std::string name, std::uintmax_t mostBytes)
    : m_descriptor(descriptor), m_name(std::move(name)), m_mostBytes(mostBytes) {}

TextInputStream::TextInputStream(TextInputStream&& other) noexcept
    : Encoding(other.Encoding), m_descriptor(std::exchange(other.m_descriptor, -1)),
      m_name(std::move(other.m_name)), m_mostBytes(other.m_mostBytes) {}

TextInputStream& TextInputStream::operator=(TextInputStream&& other) noexcept {
    // The self-move guard keeps Close from closing the very descriptor that is about to be taken
    // over.
    if (this != &other) {
        Close();
        Encoding = other.Encoding;
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_name = std::move(other.m_name);
        m_mostBytes = other.m_mostBytes;
    }
    return *this;
}

TextInputStream::~TextInputStream() {
    Close();
}

TextInputStream TextInputStream::Open(const FolderItem& file, std::uintmax_t mostBytes) {
    const std::filesystem::path& path = file.NativePath();
    const std::string name = path.string();
    // Looked at before opening, since opening a device can already act on it.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        throw IOException("cannot open " + name);
    // This check runs before open, so a device is never opened.
    NeedRegularFile(status, mostBytes, name);
    // Without blocking, in case a FIFO took the file's place meanwhile.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        throw IOException("cannot open " + name);
    // The stream owns the descriptor from here, so a throw below closes it.
    TextInputStream stream(descriptor, name, mostBytes);
    // The path may have been replaced between stat and open, so the opened file itself is checked
    // again.
    if (::fstat(descriptor, &status) != 0)
        throw IOException("cannot open " + name);
    NeedRegularFile(status, mostBytes, name);
    return stream;
}

String TextInputStream::ReadAll() {
    std::string bytes;
    char block[16384];
    for (;;) {
        const ssize_t count = ::read(m_descriptor, block, sizeof block);
        if (count == 0)
            break;
        // A read cut short by a signal is retried.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw IOException("cannot read " + m_name);
        bytes.append(block, static_cast<std::size_t>(count));
        // A file that grew while it was read.
        if (bytes.size() > m_mostBytes)
            throw IOException("too large to read as text: " + m_name);
    }
    // The size limit is also checked while reading, so a file that grows past it raises instead of
    // decoding.
    return Decode(bytes, Encoding);
}

void TextInputStream::Close() {
    // Exchanging in -1 makes a second Close do nothing.
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
}

} // namespace platform

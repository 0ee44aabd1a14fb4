#include "platform/TextOutputStream.h"

#include "platform/RuntimeException.h"

#include <QSaveFile>
#include <sys/stat.h>

namespace platform {

namespace {

// The save puts its file in place of a link's target: a link to /dev/null,
// say, must not cost /dev/null.
bool LinksToOtherThanAFile(const std::filesystem::path& path) {
    struct stat entry {};
    struct stat target {};
    return ::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode) &&
           ::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode);
}

} // namespace

struct TextOutputStream::Impl {
    QSaveFile file;
    TextEncoding encoding;
    bool closed = false;
};

TextOutputStream::TextOutputStream(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

TextOutputStream::~TextOutputStream() {
    if (!m_impl->closed)
        m_impl->file.cancelWriting();
}

std::unique_ptr<TextOutputStream> TextOutputStream::Create(const FolderItem& file,
                                                           TextEncoding encoding) {
    if (file.IsFolder() || LinksToOtherThanAFile(file.NativePath()))
        return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->file.setFileName(QString::fromStdString(file.NativePath().string()));
    impl->encoding = encoding;
    if (!impl->file.open(QIODevice::WriteOnly))
        return nullptr;
    return std::unique_ptr<TextOutputStream>(new TextOutputStream(std::move(impl)));
}

void TextOutputStream::Write(const String& text) {
    const std::string bytes = Encode(text, m_impl->encoding);
    const auto size = static_cast<qint64>(bytes.size());
    if (m_impl->file.write(bytes.data(), size) != size)
        throw IOException("cannot write " + m_impl->file.fileName().toStdString());
}

void TextOutputStream::WriteLine(const String& text) {
    Write(text);
    Write(EndOfLine());
}

void TextOutputStream::Close() {
    if (m_impl->closed)
        return;
    m_impl->closed = true;
    // QSaveFile puts its file in place even when the last of its buffer
    // failed to go out, so that part is checked first.
    if (!m_impl->file.flush()) {
        m_impl->file.cancelWriting();
        throw IOException("cannot write " + m_impl->file.fileName().toStdString());
    }
    if (!m_impl->file.commit())
        throw IOException("cannot save " + m_impl->file.fileName().toStdString());
}

} // namespace platform

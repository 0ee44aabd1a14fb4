#include "platform/TextInputStream.h"

#include "platform/RuntimeException.h"

#include <iterator>

namespace platform {

TextInputStream::TextInputStream(const FolderItem& file)
    : m_in(file.NativePath(), std::ios::binary), m_name(file.NativePath().string()) {}

TextInputStream TextInputStream::Open(const FolderItem& file) {
    if (file.IsFolder())
        throw IOException("cannot read a folder as text: " + file.NativePath().string());
    TextInputStream stream(file);
    if (!stream.m_in.is_open())
        throw IOException("cannot open " + stream.m_name);
    return stream;
}

String TextInputStream::ReadAll() {
    std::string bytes{std::istreambuf_iterator<char>(m_in), std::istreambuf_iterator<char>()};
    if (m_in.bad())
        throw IOException("cannot read " + m_name);
    return Decode(bytes, Encoding);
}

void TextInputStream::Close() { m_in.close(); }

} // namespace platform

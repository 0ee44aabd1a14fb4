#pragma once

// Reads a text file whole, in the encoding set on the stream (UTF-8 unless
// set otherwise). Only a regular file is read: a folder, a FIFO or a device
// could make the read wait forever or never end. Failures are raised as
// IOException.

#include "platform/FolderItem.h"
#include "platform/TextEncoding.h"

#include <cstdint>
#include <limits>
#include <string>

namespace platform {

class TextInputStream {
  public:
    static constexpr std::uintmax_t kAnySize = std::numeric_limits<std::uintmax_t>::max();

    // Raises IOException when the file cannot be opened, is no regular file
    // or holds more than mostBytes. Never waits for a writer.
    static TextInputStream Open(const FolderItem& file, std::uintmax_t mostBytes = kAnySize);

    TextInputStream(TextInputStream&& other) noexcept;
    TextInputStream& operator=(TextInputStream&& other) noexcept;
    ~TextInputStream();

    TextEncoding Encoding = TextEncoding::UTF8;

    // Raises IOException when reading fails or finds more than the most bytes.
    String ReadAll();
    void Close();

  private:
    TextInputStream(int descriptor, std::string name, std::uintmax_t mostBytes);

    int m_descriptor = -1;
    std::string m_name;
    std::uintmax_t m_mostBytes = kAnySize;
};

} // namespace platform

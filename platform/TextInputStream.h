#pragma once

// Reads a text file whole, in the encoding set on the stream (UTF-8 unless
// set otherwise). Failures are raised as IOException.

#include "platform/FolderItem.h"
#include "platform/TextEncoding.h"

#include <fstream>

namespace platform {

class TextInputStream {
public:
    // Raises IOException when the file cannot be opened.
    static TextInputStream Open(const FolderItem& file);

    TextEncoding Encoding = TextEncoding::UTF8;

    // Raises IOException when reading fails.
    String ReadAll();
    void Close();

private:
    explicit TextInputStream(const FolderItem& file);

    std::ifstream m_in;
    std::string m_name;
};

} // namespace platform

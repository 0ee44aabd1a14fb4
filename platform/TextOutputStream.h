#pragma once

// Writes a text file. The new text goes to a temporary file beside the
// target, which replaces the target only when Close succeeds, so a failed
// write never leaves an earlier file truncated.

#include "platform/FolderItem.h"
#include "platform/TextEncoding.h"

#include <memory>

namespace platform {

class TextOutputStream {
  public:
    // A stream that will replace the file; nil (nullptr) when it cannot be
    // created, when a folder stands there, or a link to anything but a
    // regular file (a device, a FIFO), which stays as it is.
    static std::unique_ptr<TextOutputStream> Create(const FolderItem& file,
                                                    TextEncoding encoding = TextEncoding::UTF8);
    ~TextOutputStream();

    // Writes the text as it stands.
    void Write(const String& text);
    // Writes the text and the stream's line end.
    void WriteLine(const String& text);
    // Puts the written text in place; raises IOException when anything failed,
    // leaving the earlier file as it was.
    void Close();

  private:
    struct Impl;
    explicit TextOutputStream(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};

} // namespace platform

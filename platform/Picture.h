#pragma once

// The framework's Picture: an image read from a file, drawn by the platform's
// drawing code and never changed once made.

#include "platform/FolderItem.h"

#include <memory>

class QImage;

namespace platform {

class Picture {
  public:
    explicit Picture(const QImage& image);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // The file read as an image (FolderItem.OpenAsPicture); nullptr when it is
    // missing, unreadable or not an image. A nil file raises NilObjectException.
    static std::shared_ptr<Picture> Open(const FolderItem& file);

    int Width() const;
    int Height() const;

    const QImage& Image() const { return *m_image; }

  private:
    std::unique_ptr<const QImage> m_image;
};

} // namespace platform

#include "platform/Picture.h"

#include <QImage>
#include <QImageReader>
#include <QString>

namespace platform {

Picture::Picture(const QImage& image) : m_image(std::make_unique<const QImage>(image)) {}

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::Open(const FolderItem& file) {
    QImageReader reader(QString::fromStdString(file.NativePath().string()));
    const QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return std::make_shared<Picture>(image);
}

int Picture::Width() const {
    return m_image->width();
}

int Picture::Height() const {
    return m_image->height();
}

} // namespace platform

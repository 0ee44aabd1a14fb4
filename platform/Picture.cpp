#include "platform/Picture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>

namespace platform {

namespace {

// Read as the extension says, Qt needs no plugin for a PNG and only the one
// for its format otherwise; guessing from the contents loads every image
// plugin to ask it. Only a file whose extension misleads needs the guessing.
QImage ReadImage(const QString& path) {
    QImageReader byExtension(path, QFileInfo(path).suffix().toLower().toLatin1());
    byExtension.setAutoDetectImageFormat(false);
    const QImage image = byExtension.read();
    if (!image.isNull())
        return image;
    return QImageReader(path).read();
}

} // namespace

Picture::Picture(const QImage& image) : m_image(std::make_unique<const QImage>(image)) {}

Picture::~Picture() = default;

std::shared_ptr<Picture> Picture::Open(const FolderItem& file) {
    const QImage image = ReadImage(QString::fromStdString(file.NativePath().string()));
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

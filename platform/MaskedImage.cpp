/*
 * Builds a masked copy of a picture: the picture is converted to non-premultiplied ARGB32 and the
 * mask is scaled to its size. Each pixel then keeps its colour while its alpha is multiplied by
 * the mask's grey level times the mask's own alpha.
 */
#include "platform/MaskedImage.h"

#include "platform/Picture.h"

#include <QImage>

namespace platform {

std::shared_ptr<const Picture> CGCreateImageMBS(const std::shared_ptr<const Picture>& picture,
                                                const std::shared_ptr<const Picture>& mask) {
    if (!picture || !mask)
        return nullptr;
    QImage image = picture->Image().convertToFormat(QImage::Format_ARGB32);
    const QImage shade = mask->Image()
                             .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* shades = reinterpret_cast<const QRgb*>(shade.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A see-through pixel of the mask hides as black does.
            const int show = qGray(shades[x]) * qAlpha(shades[x]) / 255;
            // For a mask pixel of grey 128 and alpha 255, show is 128, so an opaque pixel gets
            // alpha 255·128/255 = 128; integer division rounds down.
            pixels[x] = qRgba(qRed(pixels[x]), qGreen(pixels[x]), qBlue(pixels[x]),
                              qAlpha(pixels[x]) * show / 255);
        }
    }
    return std::make_shared<const Picture>(image);
}

} // namespace platform

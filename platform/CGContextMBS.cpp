/*
 * Forwards each drawing call to the paint's Graphics, converting the rectangle first.
 */
#include "platform/CGContextMBS.h"

#include "platform/Graphics.h"

#include <QRectF>

namespace platform {

namespace {

// Same corner and size, so CGMakeRectMBS(10, 20, 30, 40) spans x 10 to 40 and y 20 to 60.
QRectF ToQRectF(const CGRectMBS& rect) {
    return QRectF(rect.left, rect.top, rect.width, rect.height);
}

} // namespace

void CGContextMBS::ClearRect(const CGRectMBS& rect) {
    m_graphics.ClearRect(ToQRectF(rect));
}

void CGContextMBS::DrawPicture(const std::shared_ptr<const Picture>& picture,
                               const CGRectMBS& rect) {
    m_graphics.DrawPictureInto(picture, ToQRectF(rect));
}

} // namespace platform

#include "platform/PaintedShape.h"

#include <QImage>
#include <QRegion>
#include <QScopedValueRollback>
#include <QWidget>

namespace platform {

namespace {

// Every pixel of the image that is not fully transparent.
QRegion OpaqueArea(const QImage& image) {
    QRegion area;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            if (qAlpha(row[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && qAlpha(row[x]) != 0)
                ++x;
            area += QRect(start, y, x - start, 1);
        }
    }
    return area;
}

} // namespace

void PaintedShape::Painted() {
    if (m_rendering || m_pending)
        return;
    m_pending = true;
    // The widget as the call's context drops the call if the widget goes first.
    QMetaObject::invokeMethod(
        &m_widget, [this] { Follow(); }, Qt::QueuedConnection);
}

void PaintedShape::Follow() {
    m_pending = false;
    QImage image(m_widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        const QScopedValueRollback rendering(m_rendering, true);
        // Without IgnoreMask Qt renders only the present shape, moved to the
        // image's corner.
        m_widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    }
    const QRegion shape = OpaqueArea(image);
    const QRegion gained = shape - m_widget.mask();
    // Qt passes a shape on to the window system only when it differs.
    m_widget.setMask(shape);
    // The window system kept nothing of what was drawn outside the old
    // shape, so what the shape gains is drawn again.
    m_widget.update(gained);
}

} // namespace platform

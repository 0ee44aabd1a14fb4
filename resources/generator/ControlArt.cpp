/*
 * Draws one inspector control, popup or button, in its active or pressed look into a clear image
 * kHeight pixels high. DrawControl builds the rounded body path once and hands it to each layer
 * from the bottom up: etch, gradient fill, inner edge, rim and, for the popup, chevrons. The two
 * looks share every shape and differ only in the colours PaletteFor returns.
 */
#include "ControlArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kHeight = 20;

struct Palette {
    QColor fillTop;
    QColor fillBottom;
    QColor rimTop;
    QColor rimBottom;
    QColor innerEdge;
};

Palette PaletteFor(ControlLook look) {
    if (look == ControlLook::Active)
        return {QColor(84, 84, 86, 235), QColor(34, 34, 36, 235), QColor(255, 255, 255, 150),
                QColor(255, 255, 255, 70), QColor(255, 255, 255, 45)};
    // Pressed: darker and lit from below, with a shadow under the top edge.
    return {QColor(12, 12, 13, 245), QColor(46, 46, 48, 245), QColor(255, 255, 255, 110),
            QColor(255, 255, 255, 80), QColor(0, 0, 0, 150)};
}

QPainterPath Body(const ControlShape& shape) {
    QPainterPath path;
    // Inset half a pixel so the 1-pixel rim falls on whole pixels, and 18 high, from 0.5 to 18.5,
    // which leaves row 19 free for the etch.
    path.addRoundedRect(QRectF(0.5, 0.5, shape.width - 1.0, kHeight - 2.0), shape.cornerRadius,
                        shape.cornerRadius);
    return path;
}

QLinearGradient Vertical(const QColor& top, const QColor& bottom) {
    // Runs from the body's top edge to its bottom edge, 0.5 to 18.5, so the fill and the rim reach
    // their end colours right at the outline.
    QLinearGradient gradient(0, 0.5, 0, kHeight - 1.5);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// A faint line under the body that sets it into the panel.
void DrawEtch(QPainter& painter, const QPainterPath& body) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 22));
    painter.drawPath(body.translated(0, 1));
    // Erasing with the unshifted body leaves only the sliver below it; this runs before the fill,
    // which it would otherwise erase as well.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.setBrush(Qt::black);
    painter.drawPath(body);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The line just under the top rim: a highlight, or a shadow when pressed.
void DrawInnerEdge(QPainter& painter, const QPainterPath& body, const QColor& colour) {
    painter.save();
    painter.setClipPath(body);
    painter.setPen(QPen(colour, 1));
    painter.drawLine(QPointF(0, 1.5), QPointF(body.boundingRect().right() + 1, 1.5));
    painter.restore();
}

void DrawChevrons(QPainter& painter, const ControlShape& shape) {
    // Centred in the right cap: for the popup, 120 - 19 / 2 - 0.5 gives x 110.
    const double centre = shape.width - shape.rightCap / 2.0 - 0.5;
    const QPolygonF up{{centre - 3.0, 8.0}, {centre, 4.5}, {centre + 3.0, 8.0}};
    const QPolygonF down{{centre - 3.0, 11.0}, {centre, 14.5}, {centre + 3.0, 11.0}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawPolygon(up.translated(0, 1));
    painter.drawPolygon(down.translated(0, 1));
    painter.setBrush(QColor(235, 235, 235));
    painter.drawPolygon(up);
    painter.drawPolygon(down);
}

} // namespace

// Each corner must end inside its cap, so that the middle column is straight.
const ControlShape kPopupShape{120, 6, 19, 5.0, true};
// The popup's corner ends 0.5 + 5 = 5.5 pixels in, inside its 6-pixel left cap; the button's ends
// 0.5 + 8.5 = 9 pixels in, exactly filling its 9-pixel right cap.
const ControlShape kButtonShape{80, 10, 9, 8.5, false};

QImage DrawControl(const ControlShape& shape, ControlLook look) {
    QImage image(shape.width, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const Palette palette = PaletteFor(look);
    const QPainterPath body = Body(shape);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawEtch(painter, body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Vertical(palette.fillTop, palette.fillBottom));
    painter.drawPath(body);
    DrawInnerEdge(painter, body, palette.innerEdge);
    painter.setPen(QPen(QBrush(Vertical(palette.rimTop, palette.rimBottom)), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(body);
    if (shape.popupIndicator)
        DrawChevrons(painter, shape);
    return image;
}

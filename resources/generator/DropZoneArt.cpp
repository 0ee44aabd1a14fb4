/*
 * Paints the drop zone in pixels on a 240 x 240 canvas. One rounded square, built by Square() for
 * every layer, is tinted, shaded inward, rimmed and ringed with dashes, then carries an arrow cut
 * into a film strip with a sound wave below it. DrawDropZone stacks these on a clear ground in
 * that order. DrawDropZoneMask fills the same square white on black, so the mask and the artwork
 * share one outline.
 */
#include "DropZoneArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <iterator>

namespace {

constexpr int kSize = 240;
// The window's dark square, (9, 10) 109 x 110 points with corners of 22.5
// points radius, in pixels.
const QRectF kSquare(18, 20, 218, 220);
constexpr double kSquareRadius = 45;
// The square's horizontal centre, 18 + 218 / 2; the icon and the wave are centred on it.
constexpr double kIconCentre = 127;

QPainterPath Square() {
    QPainterPath path;
    path.addRoundedRect(kSquare, kSquareRadius, kSquareRadius);
    return path;
}

QImage Canvas(QImage::Format format, const QColor& ground) {
    QImage image(kSize, kSize, format);
    image.fill(ground);
    return image;
}

// A light tint deepens the window's square on bright desktops; the sheen
// lights its upper half.
void DrawGround(QPainter& painter) {
    painter.fillPath(Square(), QColor(0, 0, 0, 40));
    QLinearGradient sheen(0, kSquare.top(), 0, kSquare.center().y());
    sheen.setColorAt(0, QColor(255, 255, 255, 22));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(Square(), sheen);
}

// Strokes centred on the edge and clipped to the square darken its inside
// most at the edge and fade inwards.
void DrawInnerShadow(QPainter& painter) {
    painter.save();
    painter.setClipPath(Square());
    painter.setBrush(Qt::NoBrush);
    for (int step = 0; step < 8; ++step) {
        // Widths 24 down to 3, each at alpha 14; the clip keeps only their inner halves, so the
        // edge is darkened eight times over and the shading ends 12 pixels in.
        painter.setPen(QPen(QColor(0, 0, 0, 14), 24 - step * 3));
        painter.drawPath(Square());
    }
    painter.restore();
}

void DrawRim(QPainter& painter) {
    QLinearGradient rim(0, kSquare.top(), 0, kSquare.bottom());
    rim.setColorAt(0, QColor(255, 255, 255, 120));
    rim.setColorAt(1, QColor(255, 255, 255, 45));
    QPainterPath inset;
    inset.addRoundedRect(kSquare.adjusted(1.5, 1.5, -1.5, -1.5), kSquareRadius - 1.5,
                         kSquareRadius - 1.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(rim), 2));
    painter.drawPath(inset);
}

void DrawDashedBorder(QPainter& painter) {
    QPen pen(QColor(255, 255, 255, 105), 3, Qt::CustomDashLine, Qt::RoundCap);
    // In pen widths: about 26 dashes round the border, so the ends meet evenly.
    pen.setDashPattern({4.0, 5.05});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(kSquare.adjusted(14, 14, -14, -14), 32, 32);
}

QPainterPath Arrow() {
    QPainterPath shaft;
    shaft.addRoundedRect(QRectF(kIconCentre - 5, 44, 10, 22), 1.5, 1.5);
    QPainterPath head;
    // The base at y 62 overlaps the shaft's last 4 pixels, so the union is one outline; the tip at
    // 80 reaches into the film, which starts at 76.
    head.addPolygon(QPolygonF{{kIconCentre - 16, 62}, {kIconCentre + 16, 62}, {kIconCentre, 80}});
    head.closeSubpath();
    return shaft.united(head);
}

// A strip of film: two frames between rows of sprocket holes.
QPainterPath Film() {
    QPainterPath strip;
    const QRectF body(kIconCentre - 38, 76, 76, 32);
    strip.addRoundedRect(body, 4, 4);
    QPainterPath holes;
    // From x 94 in steps of 10 while below 161: seven columns, 94 to 154, each with a top hole and
    // a bottom hole.
    for (double x = body.left() + 5; x < body.right() - 4; x += 10) {
        holes.addRoundedRect(QRectF(x, body.top() + 3, 5, 4), 1, 1);
        holes.addRoundedRect(QRectF(x, body.bottom() - 7, 5, 4), 1, 1);
    }
    holes.addRoundedRect(QRectF(body.left() + 5, body.top() + 10, 31, 12), 2, 2);
    holes.addRoundedRect(QRectF(body.center().x() + 2, body.top() + 10, 31, 12), 2, 2);
    return strip.subtracted(holes);
}

QPainterPath Icon() {
    QPainterPathStroker gap;
    gap.setWidth(7);
    gap.setJoinStyle(Qt::RoundJoin);
    const QPainterPath arrow = Arrow();
    // The 7-pixel stroke reaches 3.5 pixels round the arrow; taking it and the arrow out of the
    // film, then adding the arrow back, leaves that clear gap between them.
    return Film().subtracted(gap.createStroke(arrow).united(arrow)).united(arrow);
}

void DrawIcon(QPainter& painter) {
    const QPainterPath icon = Icon();
    painter.fillPath(icon.translated(0, 2), QColor(0, 0, 0, 70));
    QLinearGradient face(0, 40, 0, 110);
    face.setColorAt(0, QColor(255, 255, 255, 240));
    face.setColorAt(1, QColor(215, 215, 220, 225));
    painter.fillPath(icon, face);
}

// A sound wave under the label, the audio half of "media".
void DrawWave(QPainter& painter) {
    constexpr double heights[] = {6, 12, 20, 14, 28, 36, 24, 40, 24, 36, 28, 14, 20, 12, 6};
    constexpr double pitch = 7;
    constexpr double midline = 186;
    const double left = kIconCentre - pitch * (std::size(heights) - 1) / 2.0;
    painter.setPen(QPen(QColor(255, 255, 255, 95), 4, Qt::SolidLine, Qt::RoundCap));
    for (std::size_t bar = 0; bar < std::size(heights); ++bar) {
        const double x = left + pitch * bar;
        // The tallest bar, 40 high plus 2-pixel round caps, spans 164 to 208, below the label
        // band, which is 116 to 156 in pixels.
        painter.drawLine(QPointF(x, midline - heights[bar] / 2),
                         QPointF(x, midline + heights[bar] / 2));
    }
}

} // namespace

QImage DrawDropZone() {
    QImage image = Canvas(QImage::Format_ARGB32_Premultiplied, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawGround(painter);
    DrawInnerShadow(painter);
    DrawRim(painter);
    DrawDashedBorder(painter);
    DrawIcon(painter);
    DrawWave(painter);
    return image;
}

QImage DrawDropZoneMask() {
    QImage image = Canvas(QImage::Format_RGB32, Qt::black);
    {
        // The braces end the painter before the conversion below, so the conversion reads the
        // finished pixels.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(Square(), Qt::white);
    }
    return image.convertToFormat(QImage::Format_Grayscale8);
}

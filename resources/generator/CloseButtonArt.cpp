/*
 * Renders a close button into a 37 by 38 transparent image: a soft shadow, a dark gradient disc
 * with a light rim, and a light cross over a darker copy set one point lower. The three steps
 * share one antialiased painter and run in that order, so each layer covers the one before.
 */
#include "CloseButtonArt.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

const QPointF kCentre(18.5, 18.0);
constexpr double kRadius = 16.5;

void DrawShadow(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    // Three translucent discs lowered 1.2 points, with radii 17.5, 16.9 and 16.3: their alpha adds
    // up toward the centre, so the shadow's edge fades out.
    for (int ring = 0; ring < 3; ++ring) {
        painter.drawEllipse(kCentre + QPointF(0, 1.2), kRadius + 1.0 - ring * 0.6,
                            kRadius + 1.0 - ring * 0.6);
    }
}

void DrawFace(QPainter& painter) {
    QLinearGradient fill(0, kCentre.y() - kRadius, 0, kCentre.y() + kRadius);
    fill.setColorAt(0, QColor(92, 92, 96));
    fill.setColorAt(0.5, QColor(50, 50, 54));
    fill.setColorAt(1, QColor(24, 24, 26));
    QLinearGradient rim(0, kCentre.y() - kRadius, 0, kCentre.y() + kRadius);
    rim.setColorAt(0, QColor(255, 255, 255, 235));
    rim.setColorAt(1, QColor(200, 200, 200, 190));
    painter.setBrush(fill);
    painter.setPen(QPen(QBrush(rim), 2.2));
    // Drawn 1.1 inside the radius, half the 2.2 pen width, so the rim stroke ends at the full
    // radius of 16.5.
    painter.drawEllipse(kCentre, kRadius - 1.1, kRadius - 1.1);
}

// Strokes about 1.8 points wide once the button is shrunk to 21 points.
void DrawCross(QPainter& painter) {
    constexpr double arm = 6.0;
    const QLineF falling(kCentre + QPointF(-arm, -arm), kCentre + QPointF(arm, arm));
    const QLineF rising(kCentre + QPointF(-arm, arm), kCentre + QPointF(arm, -arm));
    painter.setPen(QPen(QColor(0, 0, 0, 110), 3.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(falling.translated(0, 1));
    painter.drawLine(rising.translated(0, 1));
    painter.setPen(QPen(QColor(240, 240, 240), 3.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(falling);
    painter.drawLine(rising);
}

} // namespace

QImage DrawCloseButton() {
    QImage image(37, 38, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawShadow(painter);
    DrawFace(painter);
    DrawCross(painter);
    return image;
}

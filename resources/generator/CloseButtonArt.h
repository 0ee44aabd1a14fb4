#pragma once

// The drop zone's close button: a round dark button with a light cross,
// 37 x 38 pixels, shown at 21 x 22 points.

#include <QImage>

QImage DrawCloseButton();

#pragma once

// The drop zone's artwork and its mask, 240 x 240 pixels, shown at 120 x 120
// points. The window lays a translucent black rounded square under the
// artwork and writes "Drop Media Here" itself at points (23, 58) 82 x 20, so
// the artwork is light line work on a clear ground, with that band left
// empty and nothing outside the square.

#include <QImage>

QImage DrawDropZone();

// The mask's luminance is the artwork's opacity: white inside the square,
// black outside.
QImage DrawDropZoneMask();

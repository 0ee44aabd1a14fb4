#pragma once

// A picture of one colour, for drawing tests.

#include "platform/Picture.h"

#include <QColor>
#include <QImage>
#include <memory>

inline std::shared_ptr<const platform::Picture> Filled(int width, int height, QColor color) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return std::make_shared<const platform::Picture>(image);
}

/*
 * Builds each canvas around its own CanvasWidget, which relays its events.
 */
#include "platform/Canvas.h"

#include "platform/CanvasWidget.h"

namespace platform {

Canvas::Canvas() : Control(std::make_unique<CanvasWidget>(*this)) {}

} // namespace platform

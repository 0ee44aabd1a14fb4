#pragma once

// The framework's owner-drawn control. It has no background of its own: it
// shows only what its Paint draws, over whatever lies behind it. It takes
// every press inside it, so a press never reaches the window beneath.

#include "platform/Control.h"

#include <functional>

namespace platform {

class Graphics;

class Canvas : public Control {
  public:
    Canvas();

    // Events; an unbound event does nothing.
    std::function<void(Graphics& g)> Paint;
    // A press at x, y in the canvas. True makes the canvas take the press:
    // it then receives the release, wherever the button comes up.
    std::function<bool(int x, int y)> MouseDown;
    // The release of a press that MouseDown took, in the canvas's coordinates.
    std::function<void(int x, int y)> MouseUp;
};

} // namespace platform

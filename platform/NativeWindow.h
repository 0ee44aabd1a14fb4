#pragma once

// The native window behind a framework window, as a drag moves it: its frame
// origin on the screen, in the native system's 32-bit floats.
//
// Qt measures y downwards and takes the frame's top-left corner as its
// origin, where AppKit measures y upwards from the bottom-left one; a drag
// adds differences of pointer positions to the origin, which comes out the
// same in either system as long as the pointer and the origin are measured
// in the same one.

#include "platform/Point.h"

namespace platform {

class Window;

class NativeWindow {
  public:
    explicit NativeWindow(Window& window) : m_window(window) {}

    // The top-left corner of the window's frame on the screen.
    Point FrameOrigin() const;
    // Moves the window there at once, rounded to whole pixels.
    void SetFrameOrigin(Point origin);

  private:
    Window& m_window;
};

} // namespace platform

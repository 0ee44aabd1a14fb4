#pragma once

// The plugin kit's Core Graphics context of a window's content, had from
// Window::CGContextMBS() while the window paints. It draws on the same
// surface as the paint, under whatever the paint draws after it.

#include <memory>

namespace platform {

class Graphics;
class Picture;

struct CGRectMBS {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

inline CGRectMBS CGMakeRectMBS(double left, double top, double width, double height) {
    return CGRectMBS{left, top, width, height};
}

class CGContextMBS {
  public:
    explicit CGContextMBS(Graphics& graphics) : m_graphics(graphics) {}

    // Makes the rectangle fully transparent.
    void ClearRect(const CGRectMBS& rect);
    // Draws the whole picture scaled into the rectangle; no picture draws nothing.
    void DrawPicture(const std::shared_ptr<const Picture>& picture, const CGRectMBS& rect);
    // The drawing reaches the screen when the paint ends; nothing to push here.
    void Flush() {}

  private:
    Graphics& m_graphics;
};

} // namespace platform

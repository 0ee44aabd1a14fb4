#pragma once

// Whether the window system blends a window's see-through pixels with what
// lies under it. Internal to the platform layer.

class QWidget;

namespace platform {

// On X11 a compositing manager does the blending and owns the selection
// _NET_WM_CM_S<screen> of the window's screen while it runs. Wayland always
// composites, and the offscreen platform keeps the alpha of what a window
// renders. Where the answer cannot be had, the window is taken as blended.
bool ScreenComposites(QWidget& window);

} // namespace platform

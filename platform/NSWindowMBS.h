#pragma once

// The plugin kit's wrapper of a window's native window. Every wrapper of one
// window shows the same settings. Settings the platform cannot render are
// kept, so they read back, and change nothing on screen.

namespace platform {

class Window;

class NSWindowMBS {
  public:
    // Style mask bits.
    static constexpr int kTitled = 1;
    static constexpr int kClosable = 2;
    static constexpr int kMiniaturizable = 4;
    static constexpr int kResizable = 8;
    static constexpr int kUtility = 16;
    static constexpr int kHUD = 8192;

    explicit NSWindowMBS(Window& window) : m_window(window) {}

    int StyleMask() const;
    // Titled gives a title bar (a borderless box without it), utility a
    // floating utility window, closable and miniaturizable their buttons,
    // and the heads-up-display look a see-through panel with a dark tint
    // (a dark title bar is left to the window manager).
    void SetStyleMask(int mask);

    // Kept only: the platform chooses how windows are buffered.
    int BackingType() const;
    void SetBackingType(int type);

    // Kept only; edges 0 to 3, others ignored.
    double ContentBorderThickness(int edge) const;
    void SetContentBorderThickness(double thickness, int edge);

    // Kept only: the platform animates windows its own way.
    int AnimationBehavior() const;
    void SetAnimationBehavior(int behavior);

  private:
    Window& m_window;
};

} // namespace platform

#pragma once

// A see-through window where the window system cannot blend one: the
// window is cut to the pixels its paints leave not fully transparent, so the
// desktop shows everywhere else. Internal to the platform layer.

class QWidget;

namespace platform {

class PaintedShape {
  public:
    explicit PaintedShape(QWidget& widget) : m_widget(widget) {}
    PaintedShape(const PaintedShape&) = delete;
    PaintedShape& operator=(const PaintedShape&) = delete;

    // After a paint of the widget: the shape follows once the event loop is
    // free, so a paint never waits for it.
    void Painted();
    // Cuts the widget to what it paints now.
    void Follow();

  private:
    QWidget& m_widget;
    bool m_pending = false;
    // The widget paints into the shape's image; those paints change nothing.
    bool m_rendering = false;
};

} // namespace platform

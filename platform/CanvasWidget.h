#pragma once

// The Qt widget behind a platform::Canvas: it turns Qt's paint and mouse
// events into the canvas's events. Internal to the platform layer.

#include <QWidget>

namespace platform {

class Canvas;
class Window;

class CanvasWidget : public QWidget {
  public:
    explicit CanvasWidget(Canvas& canvas);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Window& Owner() const;

    Canvas& m_canvas;
    bool m_pressTaken = false;
};

} // namespace platform

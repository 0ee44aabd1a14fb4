#pragma once

// The Qt widget behind a platform::Window: it turns Qt's events into the
// window's events. Internal to the platform layer.

#include <QMimeData>
#include <QWidget>
#include <memory>

namespace platform {

class DragItem;
class PaintedShape;
class Window;

class WindowWidget : public QWidget {
  public:
    explicit WindowWidget(Window& window);
    ~WindowWidget() override;

    Window& Owner() const { return m_window; }

    // From now on the widget is cut to what it paints (see PaintedShape).
    void ShapeToPaints();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // The dragged items when the drag holds one the window accepts.
    std::unique_ptr<DragItem> AcceptedDrag(const QMimeData* data) const;

    Window& m_window;
    // The items of the drag now over the window, once it was let in.
    std::unique_ptr<DragItem> m_drag;
    int m_dragAction = 0;
    std::unique_ptr<PaintedShape> m_paintedShape;
};

} // namespace platform

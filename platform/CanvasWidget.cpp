/*
 * Relays Qt's paint, press and release events to the bound Canvas's handlers, each run inside a
 * HandlerScope of the canvas's window. The press's answer, kept in m_pressTaken, decides whether
 * the release is passed on.
 */
#include "platform/CanvasWidget.h"

#include "platform/Canvas.h"
#include "platform/EventTracking.h"
#include "platform/Graphics.h"
#include "platform/Window.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace platform {

CanvasWidget::CanvasWidget(Canvas& canvas) : m_canvas(canvas) {}

// A canvas shows, and so gets events, only inside its window.
Window& CanvasWidget::Owner() const {
    return *m_canvas.Parent();
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    if (!m_canvas.Paint)
        return;
    Window::HandlerScope scope(Owner());
    QPainter painter(this);
    Graphics g(painter, width(), height());
    m_canvas.Paint(g);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    EventTracking::SetCurrentEvent(*event);
    // Cleared first, so an unbound or refusing MouseDown leaves the coming release unreported.
    m_pressTaken = false;
    if (!m_canvas.MouseDown)
        return;
    Window::HandlerScope scope(Owner());
    const QPoint at = event->position().toPoint();
    m_pressTaken = m_canvas.MouseDown(at.x(), at.y());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    EventTracking::SetCurrentEvent(*event);
    // std::exchange clears the flag on every release, so a second release without a new taken
    // press sends nothing.
    if (!std::exchange(m_pressTaken, false) || !m_canvas.MouseUp)
        return;
    Window::HandlerScope scope(Owner());
    const QPoint at = event->position().toPoint();
    m_canvas.MouseUp(at.x(), at.y());
}

} // namespace platform

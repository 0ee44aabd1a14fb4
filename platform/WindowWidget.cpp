#include "platform/WindowWidget.h"

#include "platform/Window.h"

#include <QCloseEvent>

namespace platform {

WindowWidget::WindowWidget(Window& window) : m_window(window) {}

void WindowWidget::closeEvent(QCloseEvent* event) {
    // The window decides through CancelClose; Qt must not close it behind its back.
    event->ignore();
    if (!m_window.IsClosed())
        m_window.Close();
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_window.FollowResize(event->oldSize().width(), event->oldSize().height(), width(), height());
}

} // namespace platform

/*
 * Wraps a QWidget that the control owns. Window attaches it to the window's widget and, on each
 * window resize, moves or stretches it according to the four locks. The geometry getters and
 * setters pass straight to the widget.
 */
#include "platform/Control.h"

#include "platform/Window.h"
#include "platform/WindowWidget.h"

#include <QWidget>

namespace platform {

Control::Control(std::unique_ptr<QWidget> widget) : m_widget(std::move(widget)) {}

Control::~Control() = default;

void Control::Attach(Window& window, const String& name) {
    m_window = &window;
    m_name = name;
    // Parenting puts the widget in the window's coordinates.
    m_widget->setParent(&window.Widget());
    m_widget->setObjectName(QString::fromStdU32String(name));
    // Creation order is stacking order: each new control lies above the ones before.
    m_widget->raise();
    m_widget->show();
}

void Control::SetBounds(int left, int top, int width, int height) {
    // Negative sizes are clamped to 0, so SetBounds(5, 5, -3, 10) gives a 0 by 10 widget.
    m_widget->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

void Control::SetLocks(bool left, bool top, bool right, bool bottom) {
    m_lockLeft = left;
    m_lockTop = top;
    m_lockRight = right;
    m_lockBottom = bottom;
}

int Control::Left() const {
    return m_widget->x();
}
int Control::Top() const {
    return m_widget->y();
}
int Control::Width() const {
    return m_widget->width();
}
int Control::Height() const {
    return m_widget->height();
}
void Control::SetWidth(int width) {
    m_widget->resize(width, m_widget->height());
}
void Control::SetVisible(bool visible) {
    m_widget->setVisible(visible);
}
bool Control::Visible() const {
    // isHidden, not isVisible, so a control set visible stays Visible while its window is hidden.
    return !m_widget->isHidden();
}
void Control::SetEnabled(bool enabled) {
    m_widget->setEnabled(enabled);
}

void Control::Invalidate(bool eraseBackground) {
    (void)eraseBackground; // Qt repaints a widget's whole area, background included.
    m_widget->update();
}

QWidget& Control::Widget() const {
    return *m_widget;
}

platform::NSViewMBS Control::NSViewMBS() {
    return platform::NSViewMBS(*this);
}

void Control::FollowWindowResize(int oldWidth, int oldHeight, int newWidth, int newHeight) {
    QRect bounds = m_widget->geometry();
    const int dx = newWidth - oldWidth;
    const int dy = newHeight - oldHeight;
    // Locked left and right, the control stretches by dx; locked right only, it slides by dx;
    // otherwise it stays put. A window widened from 400 to 450 moves a right-locked control 50
    // points right.
    if (m_lockRight && m_lockLeft)
        bounds.setWidth(bounds.width() + dx);
    else if (m_lockRight)
        bounds.translate(dx, 0);
    if (m_lockBottom && m_lockTop)
        bounds.setHeight(bounds.height() + dy);
    else if (m_lockBottom)
        bounds.translate(0, dy);
    m_widget->setGeometry(bounds);
}

} // namespace platform

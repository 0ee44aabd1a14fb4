#include "platform/Window.h"

#include "platform/WindowWidget.h"

#include <QCoreApplication>
#include <QScreen>
#include <algorithm>

namespace platform {

namespace {

std::vector<Window*>& WindowList() {
    static std::vector<Window*> windows;
    return windows;
}

// Every window object not yet destroyed, closed ones included.
std::vector<Window*>& LivingWindows() {
    static std::vector<Window*> windows;
    return windows;
}

QString ToQString(const String& text) { return QString::fromStdU32String(text); }

} // namespace

Window::Window() : m_widget(std::make_unique<WindowWidget>(*this)) {
    m_widget->setAttribute(Qt::WA_DeleteOnClose, false);
    LivingWindows().push_back(this);
}

Window::~Window() {
    std::erase(WindowList(), this);
    std::erase(LivingWindows(), this);
    m_controls.clear();
}

void Window::DestroyAll() {
    while (!LivingWindows().empty())
        delete LivingWindows().back();
}

std::vector<Window*> Window::List() { return WindowList(); }

void Window::Adopt(Window* window) { WindowList().push_back(window); }

void Window::Construct() {
    HandlerScope scope(*this);
    Layout();
    CreateControls();
    for (const auto& control : m_controls)
        control->Open();
    Event_Open();
    if (m_visibleByDesign && !m_closed)
        Show();
}

WindowWidget& Window::Widget() const { return *m_widget; }

void Window::SetPlacement(int placement) { (void)placement; }

void Window::SetFrame(int frame) {
    Qt::WindowFlags flags = m_widget->windowFlags();
    if (frame == BorderlessFrame)
        flags |= Qt::FramelessWindowHint;
    else if (frame == FloatingFrame)
        flags |= Qt::Tool;
    m_widget->setWindowFlags(flags);
}

void Window::SetMinSize(int width, int height) { m_widget->setMinimumSize(width, height); }

void Window::SetMaxSize(int width, int height) {
    m_widget->setMaximumSize(std::min(width, QWIDGETSIZE_MAX), std::min(height, QWIDGETSIZE_MAX));
}

void Window::SetHasBackColor(bool hasBackColor) {
    m_widget->setAutoFillBackground(hasBackColor);
}

void Window::SetCloseButton(bool closeButton) {
    m_widget->setWindowFlag(Qt::WindowCloseButtonHint, closeButton);
}

void Window::SetResizeable(bool resizeable) { (void)resizeable; }

void Window::SetMinimizeButton(bool minimizeButton) {
    m_widget->setWindowFlag(Qt::WindowMinimizeButtonHint, minimizeButton);
}

void Window::SetMaximizeButton(bool maximizeButton) {
    m_widget->setWindowFlag(Qt::WindowMaximizeButtonHint, maximizeButton);
}

void Window::SetVisible(bool visible) {
    m_visibleByDesign = visible;
    if (!visible)
        m_widget->hide();
}

int Window::Left() const { return m_widget->x(); }
int Window::Top() const { return m_widget->y(); }
void Window::SetLeft(int left) { m_widget->move(left, m_widget->y()); }
void Window::SetTop(int top) { m_widget->move(m_widget->x(), top); }
int Window::Width() const { return m_widget->width(); }
int Window::Height() const { return m_widget->height(); }
void Window::SetWidth(int width) { m_widget->resize(width, m_widget->height()); }
void Window::SetHeight(int height) { m_widget->resize(m_widget->width(), height); }
String Window::Title() const { return m_widget->windowTitle().toStdU32String(); }
void Window::SetTitle(const String& title) { m_widget->setWindowTitle(ToQString(title)); }
bool Window::Visible() const { return m_widget->isVisible(); }

void Window::Show() {
    if (m_closed)
        return;
    m_widget->show();
    m_widget->raise();
}

void Window::Close(bool appQuitting) {
    if (m_closed)
        return;
    HandlerScope scope(*this);
    if (Event_CancelClose(appQuitting))
        return;
    m_closed = true;
    Event_Close();
    m_widget->hide();
    std::erase(WindowList(), this);
    m_destroyWhenIdle = true;
}

Control& Window::AddControl(std::unique_ptr<Control> control, const String& name) {
    control->Attach(*this, name);
    m_controls.push_back(std::move(control));
    return *m_controls.back();
}

Control* Window::ControlNamed(const String& name) const {
    for (const auto& control : m_controls)
        if (control->Name() == name)
            return control.get();
    return nullptr;
}

void Window::FollowResize(int oldWidth, int oldHeight, int newWidth, int newHeight) {
    if (oldWidth < 0 || oldHeight < 0)
        return;
    for (const auto& control : m_controls)
        control->FollowWindowResize(oldWidth, oldHeight, newWidth, newHeight);
}

void Window::Destroy() {
    // Deferred to the event loop, so the caller's stack is gone when the window goes.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this] {
            if (m_handlerDepth > 0)
                m_destroyWhenIdle = true;
            else
                delete this;
        },
        Qt::QueuedConnection);
}

Window::HandlerScope::HandlerScope(Window& window) : m_window(window) { ++m_window.m_handlerDepth; }

Window::HandlerScope::~HandlerScope() {
    if (--m_window.m_handlerDepth == 0 && m_window.m_destroyWhenIdle) {
        m_window.m_destroyWhenIdle = false;
        m_window.Destroy();
    }
}

} // namespace platform

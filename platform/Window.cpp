#include "platform/Window.h"

#include "platform/Compositing.h"
#include "platform/Graphics.h"
#include "platform/Runtime.h"
#include "platform/Screen.h"
#include "platform/StartupNotification.h"
#include "platform/WindowWidget.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <ranges>
#include <typeinfo>
#include <utility>

namespace platform {

namespace {

std::vector<Window*>& WindowList() {
    static std::vector<Window*> windows;
    return windows;
}

// The windows in the order they came forward, the front one last.
std::vector<Window*>& FrontOrder() {
    static std::vector<Window*> windows;
    return windows;
}

// Every window object not yet destroyed, closed ones included.
std::vector<Window*>& LivingWindows() {
    static std::vector<Window*> windows;
    return windows;
}

// X11 places a window at 16-bit coordinates and wraps larger ones round to
// another place; bounded here, the position read back is the one shown.
int ScreenCoordinate(int value) {
    return std::clamp(value, -32768, 32767);
}

QString ToQString(const String& text) {
    return QString::fromStdU32String(Displayable(text));
}

// Points the window's graphics slot at g while a paint runs, however it ends.
class PaintingWith {
  public:
    PaintingWith(Graphics*& slot, Graphics& g) : m_slot(slot), m_outer(std::exchange(slot, &g)) {}
    ~PaintingWith() { m_slot = m_outer; }
    PaintingWith(const PaintingWith&) = delete;
    PaintingWith& operator=(const PaintingWith&) = delete;

  private:
    Graphics*& m_slot;
    Graphics* m_outer;
};

constexpr int kStaggerStep = 22;
constexpr int kStaggeredPlacement = 4;

std::optional<bool>& TransparencyOverride() {
    static std::optional<bool> supported;
    return supported;
}

std::optional<bool>& CompositingOverride() {
    static std::optional<bool> composites;
    return composites;
}

bool Composites(QWidget& widget) {
    const std::optional<bool> forced = CompositingOverride();
    return forced ? *forced : ScreenComposites(widget);
}

QRect MainScreenArea() {
    const std::vector<Screen> screens = Screen::List();
    if (screens.empty())
        return {};
    const Screen& main = screens.front();
    return {main.AvailableLeft, main.AvailableTop, main.AvailableWidth, main.AvailableHeight};
}

// A translucent surface needs an alpha channel, which the platform grants
// when it makes the native window. The offscreen platform shows nothing on a
// screen and keeps the alpha of what a window renders.
bool PlatformGrantsAlpha(QWidget& widget) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return true;
    widget.winId();
    const QWindow* window = widget.windowHandle();
    return window && window->format().hasAlpha();
}

} // namespace

Window::Window() : m_widget(std::make_unique<WindowWidget>(*this)) {
    m_widget->setAttribute(Qt::WA_DeleteOnClose, false);
    LivingWindows().push_back(this);
}

Window::~Window() {
    std::erase(WindowList(), this);
    std::erase(FrontOrder(), this);
    std::erase(LivingWindows(), this);
    m_controls.clear();
}

void Window::DestroyAll() {
    while (!LivingWindows().empty())
        delete LivingWindows().back();
}

std::vector<Window*> Window::List() {
    return WindowList();
}

Window* Window::Front() {
    for (Window* window : std::views::reverse(FrontOrder()))
        if (window->Visible())
            return window;
    return nullptr;
}

void Window::ComeToFront() {
    std::erase(FrontOrder(), this);
    FrontOrder().push_back(this);
}

void Window::Adopt(Window* window) {
    WindowList().push_back(window);
}

void Window::Construct() {
    HandlerScope scope(*this);
    Layout();
    CreateControls();
    for (const auto& control : m_controls)
        if (control->Open)
            control->Open();
    Event_Open();
    if (m_visibleByDesign && !m_closed)
        Show();
}

WindowWidget& Window::Widget() const {
    return *m_widget;
}

void Window::SetPlacement(int placement) {
    m_placement = placement;
}

void Window::SetFrame(int frame) {
    m_frame = frame;
    ApplyWindowFlags();
}

void Window::ApplyWindowFlags() {
    Qt::WindowFlags flags = m_frame == FloatingFrame ? Qt::Tool : Qt::Window;
    flags |= Qt::CustomizeWindowHint;
    if (m_frame == BorderlessFrame) {
        // No frame, so no frame buttons: Qt would bring the frame back for them.
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::WindowTitleHint;
        flags.setFlag(Qt::WindowCloseButtonHint, m_closeButton);
        flags.setFlag(Qt::WindowMinimizeButtonHint, m_minimizeButton);
        flags.setFlag(Qt::WindowMaximizeButtonHint, m_maximizeButton);
    }
    if (flags == m_widget->windowFlags())
        return;
    // Qt hides a window whose flags change.
    const bool shown = m_widget->isVisible();
    m_widget->setWindowFlags(flags);
    if (shown)
        m_widget->show();
}

void Window::SetMinSize(int width, int height) {
    m_widget->setMinimumSize(width, height);
}

void Window::SetMaxSize(int width, int height) {
    m_widget->setMaximumSize(std::min(width, QWIDGETSIZE_MAX), std::min(height, QWIDGETSIZE_MAX));
}

void Window::SetHasBackColor(bool hasBackColor) {
    m_widget->setAutoFillBackground(hasBackColor);
}

void Window::SetCloseButton(bool closeButton) {
    m_closeButton = closeButton;
    ApplyWindowFlags();
}

void Window::SetResizeable(bool resizeable) {
    (void)resizeable;
}

void Window::SetMinimizeButton(bool minimizeButton) {
    m_minimizeButton = minimizeButton;
    ApplyWindowFlags();
}

void Window::SetMaximizeButton(bool maximizeButton) {
    m_maximizeButton = maximizeButton;
    ApplyWindowFlags();
}

void Window::SetVisible(bool visible) {
    m_visibleByDesign = visible;
    if (!visible)
        m_widget->hide();
}

// Left and Top are the content area's, as the program reads and sets them;
// the window's frame, if it has one, lies around it.
int Window::Left() const {
    return m_widget->geometry().x();
}
int Window::Top() const {
    return m_widget->geometry().y();
}
// A window not placed yet takes its design placement first, so the other
// coordinate keeps it.
void Window::SetLeft(int left) {
    Place();
    MoveContentTo(left, Top());
}
void Window::SetTop(int top) {
    Place();
    MoveContentTo(Left(), top);
}
void Window::MoveContentTo(int left, int top) {
    QRect content = m_widget->geometry();
    content.moveTopLeft(QPoint(ScreenCoordinate(left), ScreenCoordinate(top)));
    m_widget->setGeometry(content);
}
int Window::Width() const {
    return m_widget->width();
}
int Window::Height() const {
    return m_widget->height();
}
void Window::SetWidth(int width) {
    m_widget->resize(width, m_widget->height());
}
void Window::SetHeight(int height) {
    m_widget->resize(m_widget->width(), height);
}
String Window::Title() const {
    return m_title;
}
void Window::SetTitle(const String& title) {
    m_title = title;
    m_widget->setWindowTitle(ToQString(title));
}
bool Window::Visible() const {
    return m_widget->isVisible();
}

void Window::Show() {
    // Nothing new appears on the way out.
    if (m_closed || Quitting())
        return;
    Place();
    ShowAnsweringLaunch(*m_widget);
    m_widget->raise();
    // In front from now on, though the window system activates it later or never.
    ComeToFront();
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

void Window::Place() {
    if (m_positioned)
        return;
    m_positioned = true;
    const QRect screen = MainScreenArea();
    QRect frame(QPoint(), m_widget->size());
    if (m_placement != kStaggeredPlacement) {
        frame.moveCenter(screen.center());
        m_widget->move(frame.topLeft());
        return;
    }
    const QPoint first = screen.topLeft() + QPoint(kStaggerStep, kStaggerStep);
    frame.moveTopLeft(first);
    for (Window* other : std::views::reverse(WindowList())) {
        if (other != this && other->m_positioned && typeid(*other) == typeid(*this)) {
            frame.moveTopLeft(other->m_widget->pos() + QPoint(kStaggerStep, kStaggerStep));
            break;
        }
    }
    if (!screen.contains(frame))
        frame.moveTopLeft(first);
    m_widget->move(frame.topLeft());
}

void Window::AcceptFileDrop(const String& typeNames) {
    m_acceptedFileTypes += typeNames + U";";
    m_widget->setAcceptDrops(true);
}

int Window::MakeTransparentMBS() {
    const std::optional<bool> forced = TransparencyOverride();
    if (forced == false)
        return 0;
    m_widget->setAttribute(Qt::WA_TranslucentBackground);
    if (!forced && !PlatformGrantsAlpha(*m_widget)) {
        m_widget->setAttribute(Qt::WA_TranslucentBackground, false);
        return 0;
    }
    // Without a compositing manager X shows the cleared pixels black.
    if (!Composites(*m_widget))
        m_widget->ShapeToPaints();
    return 1;
}

void Window::OverrideTransparencySupport(std::optional<bool> supported) {
    TransparencyOverride() = supported;
}

void Window::OverrideCompositing(std::optional<bool> composites) {
    CompositingOverride() = composites;
}

platform::CGContextMBS Window::CGContextMBS() {
    if (!m_paintGraphics)
        throw NilObjectException("the window's graphics context exists only while it paints");
    return platform::CGContextMBS(*m_paintGraphics);
}

platform::NSWindowMBS Window::NSWindowMBS() {
    return platform::NSWindowMBS(*this);
}

void Window::RaisePaint(Graphics& g) {
    HandlerScope scope(*this);
    const PaintingWith painting(m_paintGraphics, g);
    Event_Paint(g);
}

Control& Window::AddControl(std::unique_ptr<Control> control, const String& name) {
    if (m_controlsWidth < 0) {
        m_controlsWidth = Width();
        m_controlsHeight = Height();
    }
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

void Window::FollowResize(int newWidth, int newHeight) {
    // Measured from the size the controls were last placed for: Qt reports
    // no old size for a window resized while hidden.
    if (m_controlsWidth < 0)
        return;
    for (const auto& control : m_controls)
        control->FollowWindowResize(m_controlsWidth, m_controlsHeight, newWidth, newHeight);
    m_controlsWidth = newWidth;
    m_controlsHeight = newHeight;
}

void Window::Destroy() {
    // Deferred to the event loop, so the caller's stack is gone when the window goes.
    // The widget as the call's context drops the call if the window is
    // destroyed first (DestroyAll at the end of the process).
    QMetaObject::invokeMethod(
        m_widget.get(),
        [this] {
            if (m_handlerDepth > 0)
                m_destroyWhenIdle = true;
            else
                delete this;
        },
        Qt::QueuedConnection);
}

Window::HandlerScope::HandlerScope(Window& window) : m_window(window) {
    ++m_window.m_handlerDepth;
}

Window::HandlerScope::~HandlerScope() {
    if (--m_window.m_handlerDepth == 0 && m_window.m_destroyWhenIdle) {
        m_window.m_destroyWhenIdle = false;
        m_window.Destroy();
    }
}

} // namespace platform

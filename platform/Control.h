#pragma once

// A control of a window: placed in points from the window's top-left corner,
// anchored to the window's edges by its locks.

#include "platform/Strings.h"

#include <functional>
#include <memory>

class QWidget;

namespace platform {

class NSViewMBS;
class Window;

class Control {
  public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const String& Name() const { return m_name; }
    Window* Parent() const { return m_window; }

    void SetBounds(int left, int top, int width, int height);
    void SetLocks(bool left, bool top, bool right, bool bottom);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetVisible(bool visible);
    bool Visible() const;
    void SetEnabled(bool enabled);

    // Asks for a redraw at the next turn of the event loop.
    void Invalidate(bool eraseBackground = true);

    // The kit's wrapper of the control's native view.
    platform::NSViewMBS NSViewMBS();

    // Event Open: runs once the window has made its controls, before the
    // window's own Open.
    std::function<void()> Open;

    // The widget behind the control, for the rest of the platform layer.
    QWidget& Widget() const;

  protected:
    explicit Control(std::unique_ptr<QWidget> widget);

  private:
    friend class Window;
    void Attach(Window& window, const String& name);
    void FollowWindowResize(int oldWidth, int oldHeight, int newWidth, int newHeight);

    std::unique_ptr<QWidget> m_widget;
    Window* m_window = nullptr;
    String m_name;
    bool m_lockLeft = true;
    bool m_lockTop = true;
    bool m_lockRight = false;
    bool m_lockBottom = false;
};

} // namespace platform

#include "platform/NSViewMBS.h"

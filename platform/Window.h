#pragma once

// The framework's window. A program derives its window classes from it and
// builds each through Create<T>(): the window enters the window list (which
// owns it), runs Layout and CreateControls, then its Open events, and shows
// itself when its design says Visible. Closing asks CancelClose, fires Close,
// and destroys the window once no handler of it is still running.

#include "platform/Strings.h"

#include <memory>
#include <vector>

namespace platform {

class Control;
class WindowWidget;

class Window {
public:
    // Frame types the program uses.
    enum FrameType { DocumentFrame = 0, FloatingFrame = 3, BorderlessFrame = 5 };

    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Makes a window of class T, enters it in the window list and builds it.
    template <typename T> static T* Create() {
        T* window = new T;
        Adopt(window);
        window->Construct();
        return window;
    }

    // The first window of class T in the window list, or nullptr.
    template <typename T> static T* Find() {
        for (Window* window : List())
            if (auto* found = dynamic_cast<T*>(window))
                return found;
        return nullptr;
    }

    // The open windows, oldest first.
    static std::vector<Window*> List();
    // Destroys every window object, open or closed; for the end of the process.
    static void DestroyAll();

    // Design values; set them in Layout. Position and size apply at once
    // when set later too.
    void SetPlacement(int placement);
    void SetFrame(int frame);
    void SetMinSize(int width, int height);
    void SetMaxSize(int width, int height);
    void SetHasBackColor(bool hasBackColor);
    void SetCloseButton(bool closeButton);
    void SetResizeable(bool resizeable);
    void SetMinimizeButton(bool minimizeButton);
    void SetMaximizeButton(bool maximizeButton);
    void SetVisible(bool visible);

    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);
    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);
    String Title() const;
    void SetTitle(const String& title);
    bool Visible() const;

    void Show();
    // Asks the window to close: CancelClose may keep it open; otherwise
    // Close fires and the window leaves the list.
    void Close(bool appQuitting = false);
    bool IsClosed() const { return m_closed; }

    // Controls by design name; the window owns them. Creation order is
    // stacking order.
    Control& AddControl(std::unique_ptr<Control> control, const String& name);
    Control* ControlNamed(const String& name) const;
    // The control of that name as a T; NilObjectException when there is none.
    template <typename T> T& ControlAs(const String& name) const;

    // The widget behind the window, for the rest of the platform layer.
    WindowWidget& Widget() const;

    // Holds the window alive while one of its handlers runs: a window
    // closed meanwhile is destroyed only when the outermost handler returns.
    class HandlerScope {
    public:
        explicit HandlerScope(Window& window);
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

    private:
        Window& m_window;
    };

protected:
    Window();

    // Building steps and events, raised by the framework.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void Event_Open() {}
    // True keeps the window open.
    virtual bool Event_CancelClose(bool appQuitting) {
        (void)appQuitting;
        return false;
    }
    virtual void Event_Close() {}

private:
    friend class WindowWidget;
    static void Adopt(Window* window);
    void FollowResize(int oldWidth, int oldHeight, int newWidth, int newHeight);
    void Construct();
    void Destroy();

    std::unique_ptr<WindowWidget> m_widget;
    std::vector<std::unique_ptr<Control>> m_controls;
    bool m_visibleByDesign = true;
    bool m_closed = false;
    bool m_destroyWhenIdle = false;
    int m_handlerDepth = 0;
};

} // namespace platform

#include "platform/Control.h"
#include "platform/RuntimeException.h"

template <typename T> T& platform::Window::ControlAs(const String& name) const {
    auto* control = dynamic_cast<T*>(ControlNamed(name));
    if (!control)
        throw NilObjectException("no control named " + ToUtf8(name));
    return *control;
}

#pragma once

// The framework's window. A program derives its window classes from it and
// builds each through Create<T>(): the window enters the window list (which
// owns it), runs Layout and CreateControls, then its controls' Open events and
// its own, and shows itself when its design says Visible. Closing asks
// CancelClose, fires Close, and destroys the window once no handler of it is
// still running. Every event runs inside a HandlerScope of its window.

#include "platform/Strings.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class CGContextMBS;
class Control;
class DragItem;
class Graphics;
class MenuBar;
class NSWindowMBS;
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
    // The shown window in front of the application's others: the one shown
    // or activated last, as the user saw it come forward; nullptr when none
    // shows.
    static Window* Front();
    // Destroys every window object, open or closed; for the end of the process.
    static void DestroyAll();

    // Design values; set them in Layout. Position and size apply at once
    // when set later too.
    // Where the window first shows; a window moved before keeps that place
    // for the edge moved and this one for the other. 4 sets it
    // off by 22 points right and down from the last window of its class
    // (starting again near the main screen's top-left corner when it would
    // leave the screen); any other code centres it on the main screen.
    void SetPlacement(int placement);
    // Frame types: 5 a borderless box (no title bar, no frame controls), 3 a
    // floating utility window with its title, 0 a document window.
    void SetFrame(int frame);
    void SetMinSize(int width, int height);
    void SetMaxSize(int width, int height);
    void SetHasBackColor(bool hasBackColor);
    void SetCloseButton(bool closeButton);
    // Kept for the design only: the user resizes any window within its limits.
    void SetResizeable(bool resizeable);
    void SetMinimizeButton(bool minimizeButton);
    void SetMaximizeButton(bool maximizeButton);
    void SetVisible(bool visible);

    int Left() const;
    int Top() const;
    // Bounded to what the window system can place: -32768 to 32767.
    void SetLeft(int left);
    void SetTop(int top);
    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);
    String Title() const;
    void SetTitle(const String& title);
    bool Visible() const;

    // Shows the window; nothing while the application quits.
    void Show();
    // Asks the window to close: CancelClose may keep it open; otherwise
    // Close fires and the window leaves the list.
    void Close(bool appQuitting = false);
    bool IsClosed() const { return m_closed; }

    // The window's menu bar: held, not drawn (a window shows none here).
    const std::shared_ptr<platform::MenuBar>& MenuBar() const { return m_menuBar; }
    void SetMenuBar(std::shared_ptr<platform::MenuBar> menuBar) { m_menuBar = std::move(menuBar); }

    // Accepts drags whose items include a local file or folder of a
    // registered type named in the ";"-separated list; adds to earlier lists.
    void AcceptFileDrop(const String& typeNames);

    // Makes the window's background transparent: only what its paints draw
    // shows. Non-zero on success, 0 when the platform cannot. Where the screen
    // does not composite, the window is cut to what its paints draw instead.
    int MakeTransparentMBS();
    // Forces MakeTransparentMBS's answer; nullopt lets the platform decide. For tests.
    static void OverrideTransparencySupport(std::optional<bool> supported);
    // Forces whether the screen composites; nullopt asks the window system. For tests.
    static void OverrideCompositing(std::optional<bool> composites);

    // The window's Core Graphics context; only while the window paints, else
    // NilObjectException.
    platform::CGContextMBS CGContextMBS();
    // The kit's wrapper of the native window.
    platform::NSWindowMBS NSWindowMBS();

    // Raises Paint with g as the window's drawing context (the Core Graphics
    // context draws into g meanwhile). Qt's paints come this way; a test may
    // pass a recording Graphics.
    void RaisePaint(Graphics& g);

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
    virtual void Event_Paint(Graphics& g) { (void)g; }
    // A press on the window itself, not on one of its controls, at x, y.
    virtual bool Event_MouseDown(int x, int y) {
        (void)x;
        (void)y;
        return false;
    }
    virtual void Event_MouseEnter() {}
    virtual void Event_MouseExit() {}
    // A drag of accepted items comes over the window; True refuses it.
    // Actions: 0 default, 1 copy, 2 move, 3 link.
    virtual bool Event_DragEnter(DragItem& item, int action) {
        (void)item;
        (void)action;
        return false;
    }
    // A drag that was let in leaves without a drop.
    virtual void Event_DragExit(DragItem& item, int action) {
        (void)item;
        (void)action;
    }
    // Items were dropped; item stands at the first.
    virtual void Event_DropObject(DragItem& item, int action) {
        (void)item;
        (void)action;
    }

  private:
    friend class WindowWidget;
    friend class platform::NSWindowMBS;
    static void Adopt(Window* window);
    void FollowResize(int newWidth, int newHeight);
    void Construct();
    void Destroy();
    // Makes the window the application's front window.
    void ComeToFront();
    void ApplyWindowFlags();
    // Takes the design placement, once: a window placed or moved stays put.
    void Place();
    // Moves the content area's top-left corner, bounded to what the window
    // system can place.
    void MoveContentTo(int left, int top);

    std::unique_ptr<WindowWidget> m_widget;
    std::vector<std::unique_ptr<Control>> m_controls;
    // The window size the controls stand for; -1 until the first control.
    int m_controlsWidth = -1;
    int m_controlsHeight = -1;
    int m_placement = 0;
    bool m_positioned = false;
    int m_frame = DocumentFrame;
    bool m_closeButton = true;
    bool m_minimizeButton = true;
    bool m_maximizeButton = true;
    String m_acceptedFileTypes;
    // Exactly as set: a file's path may hold bytes that the shown title cannot.
    String m_title;
    std::shared_ptr<platform::MenuBar> m_menuBar;
    Graphics* m_paintGraphics = nullptr;
    // Native settings, kept for the kit's wrapper.
    int m_styleMask = 0;
    int m_backingType = 0;
    std::array<double, 4> m_contentBorderThickness{};
    int m_animationBehavior = 0;
    bool m_visibleByDesign = true;
    bool m_closed = false;
    bool m_destroyWhenIdle = false;
    int m_handlerDepth = 0;
};

} // namespace platform

#include "platform/CGContextMBS.h"
#include "platform/Control.h"
#include "platform/NSWindowMBS.h"
#include "platform/RuntimeException.h"

template <typename T> T& platform::Window::ControlAs(const String& name) const {
    auto* control = dynamic_cast<T*>(ControlNamed(name));
    if (!control)
        throw NilObjectException("no control named " + ToUtf8(name));
    return *control;
}

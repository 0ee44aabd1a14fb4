/*
 * Tests how a Window is built, listed, closed, destroyed and placed, using small Window subclasses
 * whose Layout and CreateControls hooks set size, title, placement, frame or child canvases.
 * Create runs Layout, then CreateControls, then Event_Open, and the window is listed from its open
 * onwards. A Close asks Event_CancelClose, which may keep the window open; a closed window is
 * removed from the list, and its destruction waits for the event loop, or for the end of an
 * enclosing HandlerScope, unless DestroyAll takes it first. The fixture's TearDown destroys every
 * window, so the placement of one test starts afresh in the next.
 */
#include "platform/Window.h"

#include "platform/Canvas.h"
#include "platform/WindowWidget.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>

using namespace platform;

namespace {

// Appends the name of each hook it runs to events, and returns keepOpen from Event_CancelClose, so
// a test can check the order of the hooks and whether a close is allowed.
class RecordingWindow : public Window {
  public:
    std::string events;
    bool keepOpen = false;

  protected:
    void Layout() override {
        events += "layout ";
        SetWidth(200);
        SetHeight(100);
        SetTitle(U"Recorder");
    }
    void CreateControls() override { events += "controls "; }
    void Event_Open() override {
        events += "open ";
        // Event_Open already finds this window through Find, so the window is listed before its
        // open handler runs.
        EXPECT_EQ(Window::Find<RecordingWindow>(), this);
    }
    bool Event_CancelClose(bool) override {
        events += "cancelclose ";
        // Returning true cancels the close, as CancelCloseKeepsTheWindowOpen shows.
        return keepOpen;
    }
    void Event_Close() override { events += "close "; }
};

} // namespace

TEST(Window, BuildsInOrderAndIsListedFromItsOpen) {
    auto* window = Window::Create<RecordingWindow>();
    // No "cancelclose" or "close" yet: building a window runs only these three hooks, in this
    // order.
    EXPECT_EQ(window->events, "layout controls open ");
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Title(), U"Recorder");
    EXPECT_EQ(window->Width(), 200);
    window->Close();
    // Lets the destruction that the close queued run before the next test.
    QCoreApplication::processEvents();
}

TEST(Window, CancelCloseKeepsTheWindowOpen) {
    auto* window = Window::Create<RecordingWindow>();
    window->keepOpen = true;
    window->Close();
    // A cancelled close leaves the window open and still listed; the second Close below, with
    // keepOpen false, delists it at once, before the event loop runs.
    EXPECT_FALSE(window->IsClosed());
    EXPECT_EQ(Window::Find<RecordingWindow>(), window);
    window->keepOpen = false;
    window->Close();
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(Window::Find<RecordingWindow>(), nullptr);
    QCoreApplication::processEvents();
}

TEST(Window, WindowClosedInsideItsOwnHandlerLivesUntilTheHandlerReturns) {
    auto* window = Window::Create<RecordingWindow>();
    {
        // While this scope lives, a window closed inside it is not destroyed, even when the event
        // loop runs, so its members stay readable.
        Window::HandlerScope scope(*window);
        window->Close();
        QCoreApplication::processEvents();
        EXPECT_EQ(window->events.substr(0, 6), "layout"); // still alive
    }
    // Once the scope has ended, the event loop destroys the window and the list is empty.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window::List().empty());
}

TEST(Window, ClosedWindowsStillAwaitingDestructionGoWithDestroyAll) {
    auto* window = Window::Create<RecordingWindow>();
    window->Close();
    // Destroys the closed window that the event loop has not yet destroyed.
    Window::DestroyAll();
    // The destruction the close queued must not run on the deleted window.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window::List().empty());
}

// X11 takes 16-bit positions and wraps larger ones to another place.
TEST(Window, PositionsFarOffEveryScreenStayWithinTheWindowSystemsRange) {
    auto* window = Window::Create<RecordingWindow>();
    const std::pair<int, int> positions[] = {
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()},
        {100000, -100000},
        {32767, -32768}};
    for (const auto& [left, top] : positions) {
        window->SetLeft(left);
        window->SetTop(top);
        // Each position is clamped to the signed 16-bit range: 100000 gives 32767, -100000 gives
        // -32768, and the limits of int clamp the same way.
        EXPECT_EQ(window->Left(), 32767);
        EXPECT_EQ(window->Top(), -32768);
    }
    // Clamping the position leaves the size that Layout set.
    EXPECT_EQ(window->Width(), 200);
    window->Close();
    QCoreApplication::processEvents();
}

namespace {

// A 300 x 200 window of its placement, shown by its design.
template <int PlacementCode, int Tag = 0> class PlacedWindow : public Window {
  protected:
    // Tag only makes another class with the same placement, for staggering that counts windows per
    // class.
    void Layout() override {
        SetPlacement(PlacementCode);
        SetWidth(300);
        SetHeight(200);
    }
};

QRect ScreenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Placement places the whole window, frame included.
QPoint Position(const Window& window) {
    // frameGeometry includes the title bar and borders, so positions compare the whole window.
    return window.Widget().frameGeometry().topLeft();
}

class WindowPlacement : public testing::Test {
  protected:
    // Without this, windows left by one test would shift where the staggered windows of the next
    // one start.
    void TearDown() override { Window::DestroyAll(); }
};

TEST_F(WindowPlacement, StaggeredWindowsStepFromTheLastOfTheirClass) {
    auto* first = Window::Create<PlacedWindow<4>>();
    auto* other = Window::Create<PlacedWindow<4, 1>>(); // another class starts afresh
    auto* second = Window::Create<PlacedWindow<4>>();
    auto* third = Window::Create<PlacedWindow<4>>();
    // The first staggered window of a class sits 22 pixels right of and below the available area's
    // top left; each later one of the same class steps 22 further.
    const QPoint start = ScreenArea().topLeft() + QPoint(22, 22);
    EXPECT_EQ(Position(*first), start);
    EXPECT_EQ(Position(*other), start);
    EXPECT_EQ(Position(*second), start + QPoint(22, 22));
    EXPECT_EQ(Position(*third), start + QPoint(44, 44));
}

TEST_F(WindowPlacement, StaggeringStartsAgainBeforeAWindowWouldLeaveTheScreen) {
    const QPoint start = ScreenArea().topLeft() + QPoint(22, 22);
    Window* last = nullptr;
    // Forty windows stepping 22 pixels would reach 858 pixels past the start, so where the screen
    // cannot hold that plus 300 x 200, the stagger must start again rather than leave the screen.
    for (int i = 0; i < 40; ++i) {
        last = Window::Create<PlacedWindow<4>>();
        const QRect frame(Position(*last), QSize(300, 200));
        ASSERT_TRUE(ScreenArea().contains(frame)) << "window " << i;
    }
    // Some window along the way went back to the start.
    int atStart = 0;
    for (Window* window : Window::List())
        atStart += Position(*window) == start;
    // The first window makes one at the start, so at least one more shows that the stagger went
    // back there.
    EXPECT_GE(atStart, 2);
}

TEST_F(WindowPlacement, PlacementOneCentresOnTheMainScreen) {
    auto* window = Window::Create<PlacedWindow<1>>();
    const QPoint centre = ScreenArea().center();
    const QPoint windowCentre = window->Widget().frameGeometry().center();
    // Placed before it shows, when its frame's width is not yet known.
    EXPECT_NEAR(windowCentre.x(), centre.x(), 3);
    EXPECT_NEAR(windowCentre.y(), centre.y(), 3);
}

// Opened hidden, moved, then shown: a window moved before it first shows keeps that place.
class HiddenWindow : public Window {
  protected:
    void Layout() override {
        SetPlacement(1);
        SetWidth(300);
        SetHeight(200);
        SetVisible(false);
    }
};

TEST_F(WindowPlacement, OneEdgeMovedBeforeItShowsLeavesTheOtherWhereThePlacementPutsIt) {
    QRect centred(QPoint(), QSize(300, 200));
    centred.moveCenter(ScreenArea().center());
    auto* movedLeft = Window::Create<HiddenWindow>();
    movedLeft->SetLeft(37);
    movedLeft->Show();
    // Only the left was set, so the top stays where placement 1 centres a 300 x 200 window.
    EXPECT_EQ(QPoint(movedLeft->Left(), movedLeft->Top()), QPoint(37, centred.top()));

    auto* movedUp = Window::Create<HiddenWindow>();
    movedUp->SetTop(41);
    movedUp->Show();
    EXPECT_EQ(QPoint(movedUp->Left(), movedUp->Top()), QPoint(centred.left(), 41));
}

TEST_F(WindowPlacement, WindowMovedBeforeItShowsKeepsItsPlace) {
    auto* window = Window::Create<HiddenWindow>();
    EXPECT_FALSE(window->Visible());
    window->SetLeft(37);
    window->SetTop(41);
    window->Show();
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(QPoint(window->Left(), window->Top()), QPoint(37, 41));
}

// Frames and title-bar buttons.
template <int FrameCode> class FramedWindow : public Window {
  protected:
    void Layout() override {
        SetFrame(FrameCode);
        SetTitle(U"Info");
        SetWidth(120);
        SetHeight(120);
    }
};

TEST_F(WindowPlacement, BorderlessBoxHasNoTitleBarAndFloatingWindowIsAUtilityWindow) {
    auto* box = Window::Create<FramedWindow<Window::BorderlessFrame>>();
    // A borderless frame gives a frameless window with no title hint; turning the close button off
    // changes its flags without hiding it.
    const Qt::WindowFlags boxFlags = box->Widget().windowFlags();
    EXPECT_TRUE(boxFlags.testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(boxFlags.testFlag(Qt::WindowTitleHint));
    box->SetCloseButton(false);
    EXPECT_FALSE(box->Widget().windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(box->Visible()); // a change of flags leaves a shown window shown

    auto* floating = Window::Create<FramedWindow<Window::FloatingFrame>>();
    const Qt::WindowFlags flags = floating->Widget().windowFlags();
    // WindowType_Mask keeps only the window type, which for a floating frame is Qt::Tool, while
    // the title and close button remain.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(floating->Title(), U"Info");
}

// A window with one canvas per combination of locks.
class LockedWindow : public Window {
  protected:
    void Layout() override {
        SetWidth(200);
        SetHeight(100);
        SetVisible(false);
    }
    void CreateControls() override {
        Add(U"topLeft", false, false);
        Add(U"right", true, false);
        Add(U"bottom", false, true);
        Add(U"all", true, true);
    }

  private:
    void Add(const String& name, bool right, bool bottom) {
        auto canvas = std::make_unique<Canvas>();
        canvas->SetBounds(10, 20, 30, 40);
        // The last two flags, as the parameters name them, lock the right and bottom edges; every
        // canvas also gets true for the first two.
        canvas->SetLocks(true, true, right, bottom);
        AddControl(std::move(canvas), name);
    }
};

QRect Bounds(const Window& window, const String& name) {
    const Control& control = *window.ControlNamed(name);
    return QRect(control.Left(), control.Top(), control.Width(), control.Height());
}

TEST_F(WindowPlacement, LockedEdgesKeepTheirDistanceToTheWindowsEdges) {
    // Covers a resize of a window already shown and of one resized while still hidden.
    for (bool shownFirst : {true, false}) {
        SCOPED_TRACE(shownFirst);
        auto* window = Window::Create<LockedWindow>();
        if (shownFirst)
            window->Show();
        window->SetWidth(250); // 50 wider
        window->SetHeight(90); // 10 lower
        window->Show();
        QCoreApplication::processEvents();
        EXPECT_EQ(Bounds(*window, U"topLeft"), QRect(10, 20, 30, 40));
        // Locking the right edge keeps its distance of 160 pixels to the window's right edge: 50
        // wider turns width 30 into 80, and locking the bottom turns height 40 into 30 when the
        // window is 10 lower.
        EXPECT_EQ(Bounds(*window, U"right"), QRect(10, 20, 80, 40));
        EXPECT_EQ(Bounds(*window, U"bottom"), QRect(10, 20, 30, 30));
        EXPECT_EQ(Bounds(*window, U"all"), QRect(10, 20, 80, 30));
        window->SetWidth(200);
        QCoreApplication::processEvents();
        // Going back to width 200 shrinks the right-locked width from 80 to 30, so the lock holds
        // in both directions.
        EXPECT_EQ(Bounds(*window, U"all"), QRect(10, 20, 30, 30));
    }
}

} // namespace

/*
 * Tests the dragger that moves a borderless window for as long as the button of the starting press
 * is held. It does this from inside the press handler that starts the drag. A DragStarter event
 * filter on the window's widget starts the drag on the first press of its chosen button and logs
 * every input event that reaches the widget. WindowDrag queues a test's later events one
 * event-loop turn apart with Feed and then sends the press, so the drag, running inside that
 * press, meets them as they come. After the press returns, DeliverEvents lets through whatever the
 * drag held back, and the log shows which events reached the window and in what order. The
 * SymbolLookup cases check LookupSymbol against a fixture library.
 */
#include "app/windows/MacWindowDragger.h"

#include "platform/EventTracking.h"
#include "platform/RuntimeException.h"
#include "platform/Window.h"
#include "platform/WindowWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>
#include <QTest>
#include <QWindow>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::EventTracking;
using platform::Window;

namespace {

// A borderless window of 120 by 120. With its top-left at kStart, the test presses at screen
// points like (100, 100), which fall inside it.
class DragTarget : public Window {
  protected:
    void Layout() override {
        SetFrame(BorderlessFrame);
        SetWidth(120);
        SetHeight(120);
    }
};

// Stands in for the drop zone's mouse-down handler: the first press of the
// starting button starts the drag while that press is being handled. Writes
// down every input event that reaches the window, and the end of the drag.
class DragStarter : public QObject {
  public:
    // Handed to DragWindow; a test sets it to null to take the NilObjectException road.
    Window* dragged = nullptr;
    Qt::MouseButton startButton = Qt::LeftButton;
    // The log, in arrival order: "press left" or "press other", "release …", "move" and "key
    // <name>". It also holds "drag over" or "nil window", written when DragWindow returns or
    // throws.
    std::vector<std::string> seen;

  protected:
    // Always returns false, so the filter only watches and every event still goes on to the
    // widget.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            seen.push_back(
                "key " +
                QKeySequence(static_cast<QKeyEvent*>(event)->key()).toString().toStdString());
            break;
        case QEvent::MouseButtonPress:
            seen.push_back("press " + ButtonName(event));
            // m_started lets only the first press of startButton start a drag. Presses that arrive
            // after the drag, of any button, are only logged.
            if (!m_started && static_cast<QMouseEvent*>(event)->button() == startButton)
                StartDrag(static_cast<QMouseEvent&>(*event));
            break;
        case QEvent::MouseButtonRelease:
            seen.push_back("release " + ButtonName(event));
            break;
        case QEvent::MouseMove:
            seen.push_back("move");
            break;
        default:
            break;
        }
        return false;
    }

  private:
    // Any button other than left logs as "other", so right and middle read alike.
    static std::string ButtonName(QEvent* event) {
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton ? "left" : "other";
    }

    // "drag over" is pushed only after DragWindow returns, so its place in the log splits the
    // events that came before the end of the drag from those after it.
    void StartDrag(const QMouseEvent& press) {
        m_started = true;
        // DragWindow takes no event argument; it reads the press from EventTracking's current
        // event, so this call must come first.
        EventTracking::SetCurrentEvent(press);
        try {
            MacWindowDragger::DragWindow(dragged);
            seen.push_back("drag over");
        } catch (const platform::NilObjectException&) {
            seen.push_back("nil window");
        }
    }

    bool m_started = false;
};

// The window's starting top-left. Expected positions are this plus the pointer's movement from the
// press at (100, 100).
constexpr QPoint kStart(50, 60);

using Step = std::function<void()>;

// Events go to the native window, as the window system's do, so that they
// take Qt's whole road to the widget. Each is made as it is sent: Qt's mouse
// events share their point with the device until they are delivered.
class WindowDrag : public testing::Test {
  protected:
    void SetUp() override {
        window = Window::Create<DragTarget>();
        window->SetLeft(kStart.x());
        window->SetTop(kStart.y());
        starter.dragged = window;
        window->Widget().installEventFilter(&starter);
    }

    // Processing events after Close lets the close be handled within this test rather than the
    // next one.
    void TearDown() override {
        window->Close();
        QCoreApplication::processEvents();
    }

    // Runs the steps one event-loop turn apart, as input comes from the
    // window system, so the drag handles each step's events before the next.
    void Feed(std::vector<Step> steps) {
        // FeedNext(0) only queues the first step. Nothing runs until an event loop turns, which
        // here is the drag's own loop inside Press.
        m_steps = std::move(steps);
        FeedNext(0);
    }

    // The press that starts the drag. Handled at once: the drag runs inside
    // it and takes the fed steps' events.
    void Press(Qt::MouseButton button, QPointF screen) const {
        // sendEvent delivers at once, so the filter's StartDrag, and the whole drag with it, run
        // before Press returns.
        SendMouse(QEvent::MouseButtonPress, button, button, screen);
    }
    // buttons is the button state after the event. A move holding left has button NoButton and
    // buttons LeftButton; a release of left has LeftButton and then NoButton.
    void SendMouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                   QPointF screen) const {
        // For example, with the widget at (50, 60), a screen point of (100, 100) becomes local
        // (50, 40).
        const QPointF local = screen - QPointF(window->Widget().pos());
        QMouseEvent event(type, local, local, screen, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window->Widget().windowHandle(), &event);
    }
    void SendLeftDrag(QPointF screen) const {
        SendMouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, screen);
    }
    void SendLeftRelease(QPointF screen) const {
        SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, screen);
    }
    void SendKey(Qt::Key key, const char* text) const {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        QCoreApplication::sendEvent(window->Widget().windowHandle(), &event);
    }

    // Delivers the events that waited for the drag.
    static void DeliverEvents() {
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }

    QPoint Position() const { return {window->Left(), window->Top()}; }

    Window* window = nullptr;
    DragStarter starter;

  private:
    // Each step is queued on the application object. When it runs, it queues the next, so exactly
    // one step runs per loop turn. The chain ends when index reaches the size, and this is
    // captured, so the fixture must outlive the queued calls.
    void FeedNext(size_t index) {
        if (index == m_steps.size())
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, index] {
                m_steps[index]();
                FeedNext(index + 1);
            },
            Qt::QueuedConnection);
    }

    std::vector<Step> m_steps;
};

// The press is at (100, 100). A move to (103, 98) shifts the window by (3, -2); a move to (110,
// 90) shifts it by (10, -10) in all. The release at (112, 88) ends the drag without moving it
// again.
TEST_F(WindowDrag, WindowFollowsEachDragEventAndTheReleaseEndsIt) {
    std::vector<QPoint> positions;
    Feed({[&] {
              SendLeftDrag({103, 98});
          },
          [&] {
              // Read in the step after each move, this shows that the move was applied before the
              // next loop turn.
              positions.push_back(Position());
              SendLeftDrag({110, 90});
          },
          [&] {
              positions.push_back(Position());
              SendLeftRelease({112, 88});
          }});

    Press(Qt::LeftButton, {100, 100});

    EXPECT_EQ(positions, (std::vector<QPoint>{kStart + QPoint(3, -2), kStart + QPoint(10, -10)}));
    EXPECT_EQ(Position(), kStart + QPoint(10, -10));
    DeliverEvents();
    // Even after DeliverEvents the log holds only the press and the end of the drag. The moves and
    // the release that the drag used are never delivered again.
    EXPECT_EQ(starter.seen, (std::vector<std::string>{"press left", "drag over"}))
        << "the drag's own events reach nobody";
}

// The step moves the window to (500, 400) and then releases without any movement. The window
// staying there shows that nothing in the drag wrote a position.
TEST_F(WindowDrag, ClickWithoutMovementNeverSetsTheOrigin) {
    // Moved by another hand meanwhile: a drag that set its origin would move it back.
    Feed({[&] {
        window->SetLeft(500);
        window->SetTop(400);
        SendLeftRelease({100, 100});
    }});

    Press(Qt::LeftButton, {100, 100});

    EXPECT_EQ(Position(), QPoint(500, 400));
}

// The step sets the left edge to 500 and then moves 1 pixel. The result, (51, 60), is the left
// edge read at the press (50) plus 1, not 500 + 1.
TEST_F(WindowDrag, OriginIsReadOnceBeforeTheEvents) {
    Feed({[&] {
              window->SetLeft(500);
              SendLeftDrag({101, 100});
          },
          [&] {
              SendLeftRelease({101, 100});
          }});

    Press(Qt::LeftButton, {100, 100});

    EXPECT_EQ(Position(), kStart + QPoint(1, 0));
}

class WindowDragOnAnotherButton : public WindowDrag,
                                  public testing::WithParamInterface<Qt::MouseButton> {};

// A press of another button ends the drag at once: "drag over" is logged before any fed step has
// run. The fed steps run later, in DeliverEvents, as ordinary events. The left press among them is
// logged but starts no drag, since m_started is already set.
TEST_P(WindowDragOnAnotherButton, EndsAtOnceAndTakesNoEvent) {
    const Qt::MouseButton button = GetParam();
    starter.startButton = button;
    Feed({[&] {
              SendMouse(QEvent::MouseMove, Qt::NoButton, button, {102, 102});
          },
          [&] {
              SendMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton | button,
                        {104, 103});
          },
          [&] {
              SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton, button, {109, 111});
          }});

    Press(button, {100, 100});
    EXPECT_EQ(starter.seen, (std::vector<std::string>{"press other", "drag over"}))
        << "the drag is over before any later event";
    DeliverEvents();

    EXPECT_EQ(Position(), kStart) << "the left click that follows moves nothing";
    EXPECT_EQ(starter.seen, (std::vector<std::string>{"press other", "drag over", "move",
                                                      "press left", "release left"}));
}

// The instances are named "Right" and "Middle" after the parameter.
INSTANTIATE_TEST_SUITE_P(Buttons, WindowDragOnAnotherButton,
                         testing::Values(Qt::RightButton, Qt::MiddleButton),
                         [](const testing::TestParamInfo<Qt::MouseButton>& info) {
                             return info.param == Qt::RightButton ? "Right" : "Middle";
                         });

// Key A, the right press and key B come during the drag and are held back; they arrive after "drag
// over" in their own order. The moves and the release are used by the drag and are never logged.
TEST_F(WindowDrag, KeysAndOtherButtonsWaitAndComeInTheirOrderAfterTheDrag) {
    Feed({[&] {
              SendLeftDrag({103, 98});
          },
          [&] {
              SendKey(Qt::Key_A, "a");
              SendMouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton,
                        {104, 97});
              SendKey(Qt::Key_B, "b");
          },
          [&] {
              SendLeftDrag({110, 90});
          },
          [&] {
              EXPECT_EQ(starter.seen, std::vector<std::string>{"press left"})
                  << "nothing reaches the window during the drag";
              SendLeftRelease({112, 88});
          }});

    Press(Qt::LeftButton, {100, 100});

    EXPECT_EQ(Position(), kStart + QPoint(10, -10));
    DeliverEvents();
    EXPECT_EQ(starter.seen, (std::vector<std::string>{"press left", "drag over", "key A",
                                                      "press other", "key B"}));
}

// After the drag the held Ctrl+S reaches the window. The expected log has the Control press and
// then the shortcut, with no entry for S itself.
TEST_F(WindowDrag, ShortcutPressedDuringTheDragFiresAfterIt) {
    QShortcut shortcut(QKeySequence(QStringLiteral("Ctrl+S")), &window->Widget());
    QObject::connect(&shortcut, &QShortcut::activated, [&] { starter.seen.push_back("shortcut"); });
    // The shortcut is bound to the widget's window, so that window must be active; the wait makes
    // sure activation has finished before the steps are fed.
    window->Widget().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window->Widget()));
    Feed({[&] { QTest::keyClick(window->Widget().windowHandle(), Qt::Key_S, Qt::ControlModifier); },
          [&] {
              SendLeftRelease({100, 100});
          }});

    Press(Qt::LeftButton, {100, 100});
    DeliverEvents();

    EXPECT_EQ(starter.seen,
              (std::vector<std::string>{"press left", "drag over", "key Control", "shortcut"}));
}

// With a null window, DragWindow throws before it takes any event. The fed move and release then
// reach the window as ordinary events, and the window stays where it was.
TEST_F(WindowDrag, NilWindowRaisesBeforeTakingAnEvent) {
    starter.dragged = nullptr;
    Feed({[&] { SendLeftDrag({103, 98}); }, [&] { SendLeftRelease({103, 98}); }});

    Press(Qt::LeftButton, {100, 100});
    DeliverEvents();

    EXPECT_EQ(starter.seen,
              (std::vector<std::string>{"press left", "nil window", "move", "release left"}));
    EXPECT_EQ(Position(), kStart);
}

// what names the test instance and the printout; symbol and library go to LookupSymbol; value is
// the expected result.
struct LookupCase {
    const char* what;
    const char* symbol;
    const char* library;
    void* value;
};

// Makes gtest print a case by its name rather than by the struct's raw bytes.
void PrintTo(const LookupCase& lookupCase, std::ostream* out) {
    *out << lookupCase.what;
}

class SymbolLookup : public testing::TestWithParam<LookupCase> {};

// The expected result is the pointer stored at the symbol, or null when the symbol or the library
// cannot be found.
TEST_P(SymbolLookup, GivesTheValueStoredAtTheSymbolOrNil) {
    EXPECT_EQ(MacWindowDragger::LookupSymbol(platform::FromUtf8(GetParam().symbol),
                                             platform::FromUtf8(GetParam().library)),
              GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, SymbolLookup,
    testing::Values(
        LookupCase{"Value", "TarvikFixtureMode", TARVIK_SYMBOL_FIXTURE,
                   reinterpret_cast<void*>(0x5A17C0DE)},
        LookupCase{"MissingSymbol", "NoSuchSymbol", TARVIK_SYMBOL_FIXTURE, nullptr},
        LookupCase{"MissingLibrary", "TarvikFixtureMode", "/nonexistent/libnothing.so", nullptr},
        LookupCase{"AppKit", "NSEventTrackingRunLoopMode",
                   "/System/Library/Frameworks/AppKit.framework/Versions/C/AppKit", nullptr}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.what; });

// dlopen with RTLD_NOLOAD returns null when the library is not loaded. So after LookupSymbol, the
// fixture library must no longer be loaded, which means the lookup closed what it opened.
TEST(SymbolLookup, LeavesNoHandleOpen) {
    MacWindowDragger::LookupSymbol(U"TarvikFixtureMode", platform::FromUtf8(TARVIK_SYMBOL_FIXTURE));
    EXPECT_EQ(dlopen(TARVIK_SYMBOL_FIXTURE, RTLD_LAZY | RTLD_NOLOAD), nullptr);
}

} // namespace

/*
 * Tests the runtime's startup and quit sequence. SetUp registers a TestApplication and runs
 * framework initialisation, RunWithin runs the loop under a guard timer, and TearDown releases the
 * framework state. RecordingWindow appends each close event to a shared string, so the order of
 * CancelClose and Close can be checked after the window is gone. The cases pin down how Quit
 * behaves before the loop, inside Open, from a window's close handler, while already quitting, and
 * from Control+Q.
 */
#include "platform/Runtime.h"

#include "platform/Application.h"
#include "platform/Window.h"
#include "platform/WindowWidget.h"

#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace platform;

namespace {

// Its record outlives it: a closed window may be destroyed by the time the
// test reads it.
class RecordingWindow : public Window {
  public:
    std::shared_ptr<std::string> events = std::make_shared<std::string>();
    std::function<void()> onClose;

  protected:
    bool Event_CancelClose(bool appQuitting) override {
        *events += appQuitting ? "cancelclose(quitting) " : "cancelclose ";
        // Returning false lets every close go ahead, whether the user or a quit started it.
        return false;
    }
    void Event_Close() override {
        *events += "close ";
        if (onClose)
            onClose();
    }
};

class TestApplication : public Application {
  public:
    std::function<void()> onOpen;
    int opened = 0;

  protected:
    // Counting calls lets the tests check that Open ran once, or not at all when Quit came first.
    void Event_Open() override {
        ++opened;
        if (onOpen)
            onOpen();
    }
};

class RuntimeTest : public testing::Test {
  protected:
    void SetUp() override {
        m_application.RegisterAppObject();
        _RunFrameworkInitialization([] {});
    }
    void TearDown() override { _ReleaseFrameworkState(); }

    // Fails the test instead of hanging when nothing ends the loop.
    int RunWithin(int milliseconds) {
        QTimer guard;
        guard.setSingleShot(true);
        // The guard quits with 99, a code no test expects, so a loop that never ends also fails
        // the exit-code check.
        QObject::connect(&guard, &QTimer::timeout, [] {
            ADD_FAILURE() << "the event loop did not end";
            Quit(99);
        });
        guard.start(milliseconds);
        // The guard lives on the stack across _RuntimeRun, so it is stopped and destroyed once the
        // loop returns.
        return _RuntimeRun();
    }

    TestApplication m_application;
};

} // namespace

TEST_F(RuntimeTest, QuitInsideOpenClosesTheWindowsAndSkipsTheLoop) {
    const auto events = Window::Create<RecordingWindow>()->events;
    m_application.onOpen = [] { Quit(0); };
    EXPECT_EQ(RunWithin(5000), 0);
    EXPECT_EQ(m_application.opened, 1);
    // Quitting first calls CancelClose with appQuitting set to true, then closes the window, and
    // leaves the window list empty.
    EXPECT_EQ(*events, "cancelclose(quitting) close ");
    EXPECT_TRUE(Window::List().empty());
}

TEST_F(RuntimeTest, QuitBeforeTheLoopEndsItBeforeOpen) {
    // A Quit made before the loop starts makes _RuntimeRun return its code without ever calling
    // Open.
    Quit(0);
    EXPECT_EQ(RunWithin(5000), 0);
    EXPECT_EQ(m_application.opened, 0);
}

TEST_F(RuntimeTest, QuitFromAWindowsCloseEndsTheLoopWithItsCode) {
    auto* dropZone = Window::Create<RecordingWindow>();
    auto* other = Window::Create<RecordingWindow>();
    dropZone->onClose = [] { Quit(3); };
    const auto dropZoneEvents = dropZone->events;
    const auto otherEvents = other->events;
    // The close is posted to the window's widget, so it happens once the loop runs rather than
    // during setup.
    QTimer::singleShot(0, &dropZone->Widget(), [dropZone] { dropZone->Close(); });

    EXPECT_EQ(RunWithin(5000), 3);
    // The window closed directly sees a plain cancelclose. Its Quit(3) sets the exit code and then
    // closes the other window as part of quitting.
    EXPECT_EQ(*dropZoneEvents, "cancelclose close ");
    EXPECT_EQ(*otherEvents, "cancelclose(quitting) close ");
}

TEST_F(RuntimeTest, QuitWhileQuittingChangesNothing) {
    auto* first = Window::Create<RecordingWindow>();
    auto* second = Window::Create<RecordingWindow>();
    first->onClose = [] { Quit(7); };
    second->onClose = [] { Quit(8); };
    const auto firstEvents = first->events;
    const auto secondEvents = second->events;
    QTimer::singleShot(0, [] { Quit(0); });

    // The first Quit(0) fixes the exit code; the Quit(7) and Quit(8) made while the windows close
    // during that quit leave it at 0.
    EXPECT_EQ(RunWithin(5000), 0);
    EXPECT_EQ(*firstEvents, "cancelclose(quitting) close ");
    EXPECT_EQ(*secondEvents, "cancelclose(quitting) close ");
}

TEST_F(RuntimeTest, ControlQQuitsWithZero) {
    auto* window = Window::Create<RecordingWindow>();
    const auto events = window->events;
    QTimer::singleShot(0, &window->Widget(), [window] {
        // Plain Q and Control+W must not start any close, which the still-empty record checks
        // before Control+Q is pressed.
        QTest::keyClick(&window->Widget(), Qt::Key_Q);
        QTest::keyClick(&window->Widget(), Qt::Key_W, Qt::ControlModifier);
        EXPECT_EQ(*window->events, "") << "only Ctrl+Q quits";
        QTest::keyClick(&window->Widget(), Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_EQ(RunWithin(5000), 0);
    EXPECT_EQ(*events, "cancelclose(quitting) close ");
}

TEST_F(RuntimeTest, OpenRunsOnceAndTheLoopServesEventsAfterIt) {
    bool servedAfterOpen = false;
    QObject test;
    m_application.onOpen = [&] {
        // This is scheduled from inside Open, so it runs only if the loop serves events after Open
        // returns, and opened must still be 1 by then.
        QTimer::singleShot(0, &test, [&] {
            servedAfterOpen = m_application.opened == 1;
            Quit(0);
        });
    };
    EXPECT_EQ(RunWithin(5000), 0);
    EXPECT_TRUE(servedAfterOpen);
}

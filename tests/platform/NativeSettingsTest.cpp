// The plugin kit's native settings of windows, and bringing the application
// to the front.

#include "platform/NSWindowMBS.h"
#include "platform/ProcessMBS.h"
#include "platform/Window.h"
#include "platform/WindowWidget.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A hidden floating window, 523 by 505, so tests can create windows and show them only when they
// call Show.
class Panel : public Window {
  protected:
    void Layout() override {
        SetFrame(FloatingFrame);
        SetWidth(523);
        SetHeight(505);
        SetVisible(false);
    }
};

class NativeSettings : public testing::Test {
  protected:
    // Destroying every window after each test keeps Window::Front and the window list from
    // carrying over into the next test.
    void TearDown() override { Window::DestroyAll(); }

    static void BringForward() {
        ProcessMBS process;
        // GetCurrentProcess makes the object stand for the running process. Without it, bringing
        // forward does nothing, as the last test checks.
        process.GetCurrentProcess();
        process.SetFrontProcessWithOptions(ProcessMBS::kFrontWindowOnly);
    }
};

TEST_F(NativeSettings, HeadsUpDisplayStyleMaskMakesASeeThroughUtilityPanel) {
    auto* panel = Window::Create<Panel>();
    panel->NSWindowMBS().SetStyleMask(8223);
    // The mask is set through the window's own wrapper and read back through a newly built one, so
    // it must be kept with the window, not in the wrapper.
    EXPECT_EQ(NSWindowMBS(*panel).StyleMask(), 8223);
    const Qt::WindowFlags flags = panel->Widget().windowFlags();
    // For this mask the expected Qt result is a tool window with title, close and minimize hints
    // and a translucent background.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(panel->Widget().testAttribute(Qt::WA_TranslucentBackground));
}

TEST_F(NativeSettings, StyleMaskWithoutTitleGivesABorderlessBox) {
    auto* panel = Window::Create<Panel>();
    // A mask holding only the closable bit and no title must give a frameless ordinary window
    // without translucency.
    panel->NSWindowMBS().SetStyleMask(NSWindowMBS::kClosable);
    const Qt::WindowFlags flags = panel->Widget().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    EXPECT_FALSE(panel->Widget().testAttribute(Qt::WA_TranslucentBackground));
}

TEST_F(NativeSettings, KeptSettingsReadBackThroughAnyWrapperOfTheWindow) {
    auto* panel = Window::Create<Panel>();
    auto* other = Window::Create<Panel>();
    panel->NSWindowMBS().SetBackingType(2);
    panel->NSWindowMBS().SetContentBorderThickness(4.0, 1);
    NSWindowMBS(*panel).SetAnimationBehavior(3);

    // This wrapper is built after the settings were made, so reading through it shows they live
    // with the window; other shows they are kept per window.
    const NSWindowMBS fresh(*panel);
    EXPECT_EQ(fresh.BackingType(), 2);
    EXPECT_DOUBLE_EQ(fresh.ContentBorderThickness(1), 4.0);
    // Only edge 1 was set, so edge 0 still reads zero.
    EXPECT_DOUBLE_EQ(fresh.ContentBorderThickness(0), 0.0);
    EXPECT_EQ(fresh.AnimationBehavior(), 3);
    EXPECT_EQ(other->NSWindowMBS().AnimationBehavior(), 0);

    panel->NSWindowMBS().SetAnimationBehavior(0);
    // fresh was built before this change yet sees it, so each read goes back to the window's kept
    // value.
    EXPECT_EQ(fresh.AnimationBehavior(), 0);
}

TEST_F(NativeSettings, ContentBorderOfANonEdgeIsIgnored) {
    auto* panel = Window::Create<Panel>();
    // Edges -1, 4 and 1000 are all outside the valid edges. Setting them stores nothing, and
    // reading them gives zero.
    for (int edge : {-1, 4, 1000}) {
        panel->NSWindowMBS().SetContentBorderThickness(9.0, edge);
        EXPECT_DOUBLE_EQ(panel->NSWindowMBS().ContentBorderThickness(edge), 0.0);
    }
}

TEST_F(NativeSettings, CurrentProcessBringsItsFrontWindowForward) {
    auto* back = Window::Create<Panel>();
    auto* front = Window::Create<Panel>();
    back->Show();
    front->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&front->Widget()));
    // TimesBroughtForward is a running count, so the test compares it with its value before the
    // call rather than with a fixed number.
    const int before = ProcessMBS::TimesBroughtForward();

    BringForward();

    EXPECT_EQ(ProcessMBS::TimesBroughtForward(), before + 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&front->Widget()));
}

TEST_F(NativeSettings, TheWindowJustShownIsTheFrontWindowWhileAnotherIsStillActive) {
    auto* working = Window::Create<Panel>();
    working->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&working->Widget()));
    auto* shown = Window::Create<Panel>();

    // As on X, where the window system activates the new window later.
    shown->Show();
    // This is checked right after Show and before any events are processed, so the older window is
    // still active when BringForward runs.
    ASSERT_EQ(QApplication::activeWindow(), &working->Widget());
    BringForward();
    // Processing events lets the activation that BringForward asked for take effect before the
    // checks.
    QApplication::processEvents();

    EXPECT_EQ(Window::Front(), shown);
    EXPECT_EQ(QApplication::activeWindow(), &shown->Widget());
}

TEST_F(NativeSettings, TheWindowTheUserTurnsToIsTheFrontWindowUntilItCloses) {
    auto* older = Window::Create<Panel>();
    auto* newer = Window::Create<Panel>();
    older->Show();
    newer->Show();
    older->Widget().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&older->Widget()));
    // Activating the older window makes it the front window, although the newer one was shown
    // later.
    EXPECT_EQ(Window::Front(), older);

    older->Close();
    // Closing the front window hands that role to the window still shown.
    EXPECT_EQ(Window::Front(), newer);
    BringForward();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&newer->Widget()));
    newer->Close();
    EXPECT_EQ(Window::Front(), nullptr);
    // No window is left and Front is null, yet BringForward is still called, so it has to cope
    // with having no front window.
    BringForward();
}

TEST_F(NativeSettings, ProcessObjectThatStandsForNoProcessDoesNothing) {
    const int before = ProcessMBS::TimesBroughtForward();
    // A default-built ProcessMBS, never filled by GetCurrentProcess, must leave the count
    // unchanged.
    ProcessMBS().SetFrontProcessWithOptions(ProcessMBS::kFrontWindowOnly);
    EXPECT_EQ(ProcessMBS::TimesBroughtForward(), before);
}

} // namespace

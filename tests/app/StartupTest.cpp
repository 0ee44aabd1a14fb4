/*
 * Tests _Main's start-up sequence through a listener set with SetStartupStepListener. The listener
 * is called with each step's name before the step runs, so a test can record the order, check what
 * the earlier steps made, or throw to simulate a failure. A zero-delay timer ends the event loop
 * as soon as _RuntimeRun starts it, letting _Main return. TearDown drops the listener, calls
 * _ReleaseModuleState and checks that the application object, menu bar, file types and windows are
 * all gone, so every test starts from nothing.
 */
#include "app/Startup.h"

#include "app/MenuBar1.h"
#include "app/TarvikHUD.h"
#include "app/windows/Window1.h"
#include "engine/FileTypes1.h"
#include "engine/GlobalProperties.h"
#include "engine/LineBuffer.h"
#include "platform/FileType.h"
#include "platform/Runtime.h"
#include "platform/RuntimeException.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

size_t RegisteredTypes() {
    return platform::FileTypeRegistry::Registered().size();
}

bool DropZoneExists() {
    return platform::Window::Find<Window1>() != nullptr;
}

class StartupTest : public testing::Test {
  protected:
    void TearDown() override {
        // Cleared before the release so that no step is reported into a listener that captures
        // this test's state.
        SetStartupStepListener({});
        _ReleaseModuleState();
        // Everything start-up made is gone again.
        EXPECT_EQ(App(), nullptr);
        EXPECT_EQ(MenuBar1::_implicitInstance, nullptr);
        EXPECT_EQ(RegisteredTypes(), 0u);
        EXPECT_TRUE(platform::Window::List().empty());
    }

    std::vector<std::string> m_steps;
};

} // namespace

TEST_F(StartupTest, RunsTheStepsInOrderEachOnWhatTheOnesBeforeMade) {
    // Each check runs just before its step, which is why App() is still null at "_NewAppInstance".
    SetStartupStepListener([this](std::string_view step) {
        m_steps.emplace_back(step);
        if (step == "_NewAppInstance") {
            EXPECT_EQ(RegisteredTypes(), 68u) << "file types come before the application object";
            EXPECT_EQ(App(), nullptr);
        } else if (step == "_RunFrameworkInitialization") {
            ASSERT_NE(App(), nullptr);
            EXPECT_EQ(App()->MenuBar(), MenuBar1::_implicitInstance);
            EXPECT_NE(MenuBar1::_implicitInstance, nullptr);
            EXPECT_FALSE(DropZoneExists());
        } else if (step == "_RuntimeRun") {
            ASSERT_TRUE(DropZoneExists()) << "the drop zone comes before the event loop";
            EXPECT_EQ(&GlobalMethodes::LineBuffer(), &platform::Window::Find<Window1>()->Buffer())
                << "the engine reads through the drop zone's buffer";
        }
    });
    // A zero-delay timer fires only once the event loop runs, which happens in _RuntimeRun.
    QTimer::singleShot(0, [] { platform::Quit(0); });

    _Main();

    // The eight steps, in the order _Main must call them.
    const std::vector<std::string> expected = {"_EarlyStartup",
                                               "InstallLineBuffer",
                                               "_InitFileTypes",
                                               "_NewAppInstance",
                                               "_ApplicationAddMenuHandlers",
                                               "_RunFrameworkInitialization",
                                               "_MakeDefaultView",
                                               "_RuntimeRun"};
    EXPECT_EQ(m_steps, expected);
}

class StartupFailureTest : public StartupTest, public testing::WithParamInterface<const char*> {};

TEST_P(StartupFailureTest, AFailingStepSkipsTheRestAndIsReported) {
    const std::string failing = GetParam();
    // The throw comes from inside the listener, so the failing step itself never runs.
    SetStartupStepListener([&](std::string_view step) {
        m_steps.emplace_back(step);
        if (step == failing)
            throw platform::NilObjectException("injected");
    });
    // Would end the loop, were it reached; else it goes with the test.
    QObject test;
    QTimer::singleShot(0, &test, [] { platform::Quit(0); });

    // _Main catches the exception and writes "unhandled NilObjectException: <message>" to stderr,
    // which is captured here for the check.
    testing::internal::CaptureStderr();
    _Main();
    const std::string report = testing::internal::GetCapturedStderr();

    ASSERT_FALSE(m_steps.empty());
    EXPECT_EQ(m_steps.back(), failing) << "no step runs after the failing one";
    EXPECT_NE(report.find("unhandled NilObjectException: injected"), std::string::npos) << report;
}

// One case per step, from the first to the event loop.
INSTANTIATE_TEST_SUITE_P(EachStep, StartupFailureTest,
                         testing::Values("_EarlyStartup", "InstallLineBuffer", "_InitFileTypes",
                                         "_NewAppInstance", "_ApplicationAddMenuHandlers",
                                         "_RunFrameworkInitialization", "_MakeDefaultView",
                                         "_RuntimeRun"));

TEST_F(StartupTest, ReleaseEmptiesTheSharedReport) {
    // DataTekst and DataTitle are set to non-empty values so that emptying them shows.
    GlobalProperties::DataTekst = U"report";
    GlobalProperties::DataTitle = U"/tmp/a.mp4";
    _ReleaseModuleState();
    EXPECT_EQ(GlobalProperties::DataTekst, U"");
    EXPECT_EQ(GlobalProperties::DataTitle, U"");
}

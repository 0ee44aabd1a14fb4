#include "platform/Window.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <string>

using namespace platform;

namespace {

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
        EXPECT_EQ(Window::Find<RecordingWindow>(), this);
    }
    bool Event_CancelClose(bool) override {
        events += "cancelclose ";
        return keepOpen;
    }
    void Event_Close() override { events += "close "; }
};

} // namespace

TEST(Window, BuildsInOrderAndIsListedFromItsOpen) {
    auto* window = Window::Create<RecordingWindow>();
    EXPECT_EQ(window->events, "layout controls open ");
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Title(), U"Recorder");
    EXPECT_EQ(window->Width(), 200);
    window->Close();
    QCoreApplication::processEvents();
}

TEST(Window, CancelCloseKeepsTheWindowOpen) {
    auto* window = Window::Create<RecordingWindow>();
    window->keepOpen = true;
    window->Close();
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
        Window::HandlerScope scope(*window);
        window->Close();
        QCoreApplication::processEvents();
        EXPECT_EQ(window->events.substr(0, 6), "layout"); // still alive
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window::List().empty());
}

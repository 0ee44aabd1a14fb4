/*
 * Tests MenuBar1's shared implicit instance: what it holds, that the application and its windows
 * share it, and the order in which the static reference is cleared and the instance released on
 * exit. Each test's TearDown runs _ReleaseModuleState and expects the reference to be null, so
 * every test starts with no instance.
 */
#include "app/MenuBar1.h"

#include "app/Startup.h"
#include "app/TarvikHUD.h"
#include "platform/Window.h"
#include "platform/WindowWidget.h"

#include <QMenuBar>
#include <gtest/gtest.h>

using platform::MenuItem;

namespace {

// A window whose Layout installs the implicit menu bar, so the test can check that a window shares
// the same instance.
class WindowWithMenuBar : public platform::Window {
  protected:
    void Layout() override { SetMenuBar(MenuBar1::ImplicitInstance()); }
};

class MenuBar1Test : public testing::Test {
  protected:
    void TearDown() override {
        _ReleaseModuleState();
        EXPECT_EQ(MenuBar1::_implicitInstance, nullptr);
    }
};

} // namespace

TEST_F(MenuBar1Test, HoldsOneUntitledMenuWithTheAboutItem) {
    const std::shared_ptr<MenuBar1> menuBar = MenuBar1::ImplicitInstance();
    ASSERT_EQ(menuBar->Count(), 1);
    const MenuItem& untitled = *menuBar->Item(0);
    EXPECT_EQ(untitled.Name(), U"UntitledMenu");
    EXPECT_EQ(untitled.Text(), U"");
    EXPECT_TRUE(untitled.AutoEnable());
    EXPECT_EQ(untitled.KeyboardShortcut(), U"");

    ASSERT_EQ(untitled.Count(), 1);
    const MenuItem* about = untitled.Item(0);
    EXPECT_NE(dynamic_cast<const platform::AppleMenuItem*>(about), nullptr);
    EXPECT_EQ(about, untitled.Child(U"About"));
    EXPECT_EQ(about->Text(), U"About");
    EXPECT_TRUE(about->AutoEnable());
    EXPECT_EQ(about->KeyboardShortcut(), U"");
    EXPECT_FALSE(about->Checked());
    EXPECT_EQ(about->Count(), 0);

    EXPECT_EQ(menuBar->Child(U"About"), nullptr) << "About lies in the untitled menu";
    // Indexes outside the single item, 1 and -1, give null.
    EXPECT_EQ(menuBar->Item(1), nullptr);
    EXPECT_EQ(menuBar->Item(-1), nullptr);
}

TEST_F(MenuBar1Test, OneInstanceServesTheApplicationAndTheWindows) {
    EXPECT_EQ(MenuBar1::_implicitInstance, nullptr);
    const std::shared_ptr<MenuBar1> first = MenuBar1::ImplicitInstance();
    EXPECT_EQ(MenuBar1::ImplicitInstance(), first);

    // The application is made after the first ImplicitInstance call, and it must then use that
    // existing instance.
    _NewAppInstance();
    auto* window = platform::Window::Create<WindowWithMenuBar>();
    EXPECT_EQ(App()->MenuBar(), first);
    EXPECT_EQ(window->MenuBar(), first);
    EXPECT_TRUE(window->Widget().findChildren<QMenuBar*>().isEmpty())
        << "no menu bar may draw into a window";
}

TEST_F(MenuBar1Test, TeardownClearsTheReferenceBeforeReleasingTheInstance) {
    // Released with the menu bar; notes whether the reference was clear by then.
    struct Witness : MenuItem {
        bool* referenceClear;
        explicit Witness(bool* clear) : referenceClear(clear) {}
        // Runs while the menu bar is releasing its items and reads the static at that moment. If
        // the reference were still set, this would record false.
        ~Witness() override { *referenceClear = MenuBar1::_implicitInstance == nullptr; }
    };
    bool referenceClearAtRelease = false;
    MenuBar1::ImplicitInstance()->Append(std::make_unique<Witness>(&referenceClearAtRelease));

    // Called directly, so the TearDown that follows finds the reference already cleared.
    MenuBar1::_implicitInstance_Exit();
    EXPECT_EQ(MenuBar1::_implicitInstance, nullptr);
    EXPECT_TRUE(referenceClearAtRelease);
}

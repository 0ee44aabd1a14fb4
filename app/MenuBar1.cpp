/*
 * Builds the application's menu bar: the constructor runs Untitled0, and ImplicitInstance hands
 * out one shared instance, made on first request. Untitled0 appends the top menu first and then
 * finds it by name to append About, so reordering those steps makes Need raise.
 */
#include "app/MenuBar1.h"

#include "platform/RuntimeException.h"

std::shared_ptr<MenuBar1> MenuBar1::_implicitInstance;

MenuBar1::MenuBar1() {
    Untitled0();
}

std::shared_ptr<MenuBar1> MenuBar1::ImplicitInstance() {
    if (!_implicitInstance)
        _implicitInstance = std::make_shared<MenuBar1>();
    return _implicitInstance;
}

void MenuBar1::_implicitInstance_Exit() {
    // Moving out empties the static before the release, so the instance is destroyed through the
    // local only.
    std::shared_ptr<MenuBar1> instance = std::move(_implicitInstance);
    _implicitInstance = nullptr;
    instance.reset();
}

void MenuBar1::Untitled0() {
    auto untitledMenu = std::make_unique<platform::MenuItem>();
    untitledMenu->SetName(U"UntitledMenu");
    untitledMenu->SetAutoEnable(true);
    untitledMenu->SetText(U"");
    untitledMenu->SetKeyboardShortcut(U"");
    Append(std::move(untitledMenu));

    auto about = std::make_unique<platform::AppleMenuItem>();
    about->SetName(U"About");
    about->SetAutoEnable(true);
    about->SetText(U"About");
    about->SetKeyboardShortcut(U"");
    platform::MenuItem* parent = Child(U"UntitledMenu");
    platform::Need(parent, "no menu named UntitledMenu")->Append(std::move(about));
}

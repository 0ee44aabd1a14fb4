/*
 * Runs the start-up sequence: each step goes through Step, which reports its name to an optional
 * listener before running it. _EarlyStartup installs the engine's log buffer, file types and the
 * application object; the framework's initialisation then calls back _LateStartup, which makes the
 * drop zone. _ReleaseModuleState undoes the module-level state after the event loop ends.
 */
#include "app/Startup.h"

#include "app/MenuBar1.h"
#include "app/TarvikHUD.h"
#include "app/windows/Window1.h"
#include "engine/FileTypes1.h"
#include "engine/GlobalProperties.h"
#include "engine/LineBuffer.h"
#include "platform/Runtime.h"

#include <memory>
#include <utility>

namespace {

StartupStepListener& Listener() {
    // A function-local static, so a listener set before _Main is in place however early the first
    // step runs.
    static StartupStepListener listener;
    return listener;
}

void Step(std::string_view name, const std::function<void()>& step) {
    if (Listener())
        Listener()(name);
    step();
}

// The engine reads the tool's log through the drop zone's hidden text area.
void InstallLineBuffer() {
    GlobalMethodes::SetLineBufferAccessor(
        []() -> platform::TextArea& { return Window1::ImplicitInstance()->Buffer(); });
}

} // namespace

void SetStartupStepListener(StartupStepListener listener) {
    Listener() = std::move(listener);
}

void _Main() {
    try {
        Step("_EarlyStartup", _EarlyStartup);
        Step("_RunFrameworkInitialization",
             [] { platform::_RunFrameworkInitialization(_LateStartup); });
        Step("_RuntimeRun", [] { platform::_RuntimeRun(); });
    } catch (...) {
        platform::_UnhandledException(std::current_exception());
    }
}

void _EarlyStartup() {
    Step("InstallLineBuffer", InstallLineBuffer);
    Step("_InitFileTypes", _InitFileTypes);
    Step("_NewAppInstance", _NewAppInstance);
    Step("_ApplicationAddMenuHandlers", _ApplicationAddMenuHandlers);
}

void _NewAppInstance() {
    auto app = std::make_unique<TarvikHUD>();
    app->SetMenuBar(MenuBar1::ImplicitInstance());
    platform::Application::RegisterAppObject(std::move(app));
}

void _ApplicationAddMenuHandlers() {}

void _LateStartup() {
    Step("_MakeDefaultView", _MakeDefaultView);
}

void _MakeDefaultView() {
    Window1::ImplicitInstance();
}

void _ReleaseModuleState() {
    // Framework state goes first, then the shared menu bar, the report strings and the file types.
    platform::_ReleaseFrameworkState();
    MenuBar1::_implicitInstance_Exit();
    GlobalProperties::DataTitle = platform::String();
    GlobalProperties::DataTekst = platform::String();
    FileTypes1::Release();
}

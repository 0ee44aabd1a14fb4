/*
 * Probes the scroll-bar setting by running a command while keeping the event loop turning.
 */
#include "app/SystemChecks.h"

#include "app/TarvikHUD.h"
#include "platform/RuntimeException.h"
#include "platform/Shell.h"
#include "platform/Strings.h"

namespace GlobalMethodes {

bool checkScrollbarsAllways() {
    platform::Shell shell;
    shell.Execute(U"defaults", {U"read", U"NSGlobalDomain", U"AppleShowScrollBars"});
    // The loop turns at least once, 5 ms per turn, until the command ends, so the whole output is
    // searched.
    do {
        TarvikHUD* app = App();
        platform::Need(app, "no application object")->DoEvents(5);
    } while (shell.IsRunning());
    return platform::InStr(shell.ReadAll(), U"always") == 0;
}

} // namespace GlobalMethodes

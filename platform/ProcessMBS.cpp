/*
 * Raises and activates the front window when the object stands for the running application,
 * counting each such request in a process-wide total.
 */
#include "platform/ProcessMBS.h"

#include "platform/Window.h"
#include "platform/WindowWidget.h"

namespace platform {

namespace {

int g_timesBroughtForward = 0;

} // namespace

void ProcessMBS::SetFrontProcessWithOptions(int options) {
    (void)options;
    if (!m_isCurrent)
        return;
    // Counted even when no window is open to raise.
    ++g_timesBroughtForward;
    if (Window* front = Window::Front()) {
        front->Widget().raise();
        front->Widget().activateWindow();
    }
}

int ProcessMBS::TimesBroughtForward() {
    return g_timesBroughtForward;
}

} // namespace platform

#include "platform/ProcessMBS.h"

#include "platform/Window.h"
#include "platform/WindowWidget.h"

#include <QApplication>
#include <ranges>

namespace platform {

namespace {

int g_timesBroughtForward = 0;

// The window the user last worked in: the active one, or else the newest shown.
QWidget* FrontWindow() {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (Window* window : std::views::reverse(Window::List()))
        if (window->Visible())
            return &window->Widget();
    return nullptr;
}

} // namespace

void ProcessMBS::SetFrontProcessWithOptions(int options) {
    (void)options;
    if (!m_isCurrent)
        return;
    ++g_timesBroughtForward;
    if (QWidget* front = FrontWindow()) {
        front->raise();
        front->activateWindow();
    }
}

int ProcessMBS::TimesBroughtForward() {
    return g_timesBroughtForward;
}

} // namespace platform

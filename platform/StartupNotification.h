#pragma once

// X11 startup notification for a launch that hands its documents over to
// the running instance. Its launcher shows that the application is starting
// until the launch's startup sequence ends, and a launch that only hands over
// shows no window that would end it. So the running instance answers it: the
// window that it next shows carries the launch's startup id (from which the
// window manager learns when the user asked for it) and ends the sequence
// once shown. Elsewhere than on X nothing is sent. Internal to the platform
// layer.

#include <string>

class QWidget;

namespace platform {

// The startup id that the launcher gave this process, empty when none. To be
// read before the application connects to the window system, which takes it.
std::string StartupIdOfThisLaunch();

// The next window shown answers the launch with this id; a launch still
// waiting for its window is ended first.
void AwaitWindowForLaunch(const std::string& startupId);

// Ends the launch's startup sequence at once: no window answers it.
void EndLaunch(const std::string& startupId);

// Shows the window; when a launch waits for its window, this one answers it.
void ShowAnsweringLaunch(QWidget& window);

} // namespace platform

#pragma once

// Quit requests from outside the program, which quit with 0 like the Mac
// application menu's Quit: Ctrl+Q in one of the application's windows, and
// the desktop session's request to end the process (SIGTERM, or SIGINT from
// a terminal). Internal to the platform layer.

namespace platform {

// Installs the Ctrl+Q command; once per process.
void InstallQuitCommand();

// Turns SIGTERM and SIGINT into a quit request served by the event loop.
void WatchTerminationRequests();

} // namespace platform

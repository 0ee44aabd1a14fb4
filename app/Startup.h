#pragma once

// The process from its entry to its exit. _Main runs the start-up steps in
// order and then the event loop; an exception that escapes any of them goes
// to the unhandled-exception report, and the steps after it do not run.

#include <functional>
#include <string_view>

// Start-up, the event loop, then return.
void _Main();
// Engine hooks, the file types, then the application object.
void _EarlyStartup();
// The application object with its menu bar, registered so that App returns it.
void _NewAppInstance();
// The application has no menu handlers.
void _ApplicationAddMenuHandlers();
// Called back by the framework's initialisation.
void _LateStartup();
// Makes the drop zone.
void _MakeDefaultView();
// Releases every module-level value; for the end of the process.
void _ReleaseModuleState();

// Told each step's name just before the step runs: tests record the order
// through it, or throw from it to make that step fail.
using StartupStepListener = std::function<void(std::string_view step)>;
void SetStartupStepListener(StartupStepListener listener);

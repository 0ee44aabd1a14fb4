#pragma once

// The framework's runtime around the program's start-up hooks: it brings the
// window system up, runs the event loop that fires the application's events,
// carries quit requests out and reports exceptions that nothing caught.

#include <exception>
#include <functional>
#include <memory>

namespace platform {

// The runtime of the process, made first thing in main and destroyed last.
// It takes the documents named on the command line (absolute paths, in
// order) for the application's OpenDocument event; a name of nothing that
// exists gets a line on standard error instead. Only one instance runs per
// user: a later launch hands its documents to the running one, with its
// startup id, which the window that opens for them answers.
class Runtime {
  public:
    Runtime(int& argc, char** argv);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // True when another instance was running and took this launch's
    // documents: the process ends at once, with FinalResult().
    bool HandedOverToRunningInstance() const;

    // The exit status: the code of the quit request that ended the event
    // loop; 1 once an exception went to the unhandled-exception report. For
    // a launch that handed over, 1 when a name it got named nothing, else 0.
    int FinalResult() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Initialises the framework (its Quit command among others), then calls
// lateStartup.
void _RunFrameworkInitialization(const std::function<void()>& lateStartup);

// The event loop. Fires the registered application's Open event, then one
// OpenDocument event per document waiting (and later per document handed
// over), and serves events until a quit request; returns its exit code.
// An exception that a handler lets escape ends the loop and leaves here.
int _RuntimeRun();

// Asks the application to quit: closes every window (the application is
// quitting, so no window keeps itself open), stops every running command
// (Shell::StopAll) and ends the event loop with exitCode. Before the loop
// runs, the loop does not start. The first request stands; later ones, also
// from a window closing meanwhile, change nothing. Later launches no
// longer hand their documents over.
void Quit(int exitCode);

// True from a quit request until the event loop that it ends has returned.
// Meanwhile no asynchronous command starts, no window shows, the rest of a
// drop is passed over and waiting documents stay unopened: nothing new
// begins on the way out.
bool Quitting();

// The report of an exception that nothing caught: one line on standard error.
void _UnhandledException(std::exception_ptr exception);

// Releases the framework's module state: the windows and the application
// object. For the end of the process.
void _ReleaseFrameworkState();

} // namespace platform

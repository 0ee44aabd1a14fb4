#pragma once

// Runs a command: a program and its arguments, each handed to the program
// with exactly its bytes as one argument; no shell ever reads them. A
// program named without a "/" is looked up on PATH.

#include "platform/Strings.h"

#include <memory>
#include <vector>

namespace platform {

class Shell {
  public:
    enum Mode { Synchronous = 0, Asynchronous = 1 };

    Shell();
    ~Shell();

    // Synchronous: Execute returns when the command has ended.
    // Asynchronous: Execute returns at once; the event loop sees it end.
    int Mode = Synchronous;

    // Sets a variable in the command's environment (inherited otherwise).
    void SetEnvironmentVariable(const String& name, const String& value);

    // An asynchronous command does not start while the application quits.
    void Execute(const String& program, const std::vector<String>& arguments = {});
    // True until the started command has ended (false when it never started).
    bool IsRunning() const;
    // Everything the command wrote to its output and error streams so far.
    String ReadAll();

    // Stops every command still running: asks it to end and, after a short
    // grace, kills what is left of it (with whatever it started). A shell
    // destroyed while its command runs stops it the same way.
    static void StopAll();

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform

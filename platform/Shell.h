#pragma once

// Runs a command: a program and its arguments, each handed to the program
// unchanged as one argument; no shell ever reads them.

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

    void Execute(const String& program, const std::vector<String>& arguments = {});
    // True until the started command has ended (false when it never started).
    bool IsRunning() const;
    // Everything the command wrote to its output and error streams so far.
    String ReadAll();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace platform

#pragma once

// One report run: the media-information tool from the bundle's Resources
// folder writes the report of one file to a log, which is rearranged into
// the shared report text and title.

#include "platform/Strings.h"

#include <vector>

namespace GlobalMethodes {

// Runs the tool on `path` (the extended report when `extended`), waits for
// it while the event loop keeps running, and sets DataTekst to the
// rearranged report and DataTitle to `path`. A tool that leaves no log, or
// one that cannot be read, gives an empty report. A run that ends after a
// quit request only removes its log: it changes nothing and makes no window.
// Always returns true. Raises NilObjectException, before the tool starts,
// when the application object, the bundle's Contents folder or the temporary
// folder is missing.
bool ReadMediaFile(const platform::String& path, bool extended);

// The tool's arguments: "-f" for the extended report, "--logfile=" with the
// log path, and the media path, each passed unchanged as one argument.
std::vector<platform::String> ToolArguments(const platform::String& logPath,
                                            const platform::String& path, bool extended);

// The same command written as one command line, with the tool path and the
// media path in double quotes. For reading only: the tool is started without
// a shell, from ToolArguments.
platform::String ToolCommandLine(const platform::String& toolPath, const platform::String& logPath,
                                 const platform::String& path, bool extended);

} // namespace GlobalMethodes

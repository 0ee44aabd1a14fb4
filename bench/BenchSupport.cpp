/*
 * Holds the helpers the benchmark programs share: finding the built bundle's Contents folder,
 * running the bundled tool once with its standard output discarded, and taking the median of a set
 * of timings.
 */
#include "bench/BenchSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace bench {

fs::path BundleContents() {
    const char* contents = std::getenv("TARVIK_BUNDLE_CONTENTS");
    return contents ? fs::path(contents) : fs::path(TARVIK_BUNDLE_CONTENTS);
}

void RunBareTool(const fs::path& tool, const fs::path& log, const fs::path& media) {
    std::string program = tool.string();
    std::string logArgument = "--logfile=" + log.string();
    std::string mediaArgument = media.string();
    // argv points into the three strings above, so they must stay alive until posix_spawn returns.
    char* argv[] = {program.data(), logArgument.data(), mediaArgument.data(), nullptr};
    // The report also goes to the tool's output, which the engine never reads.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        std::exit(1);
    }
    int status = 0;
    // Blocks until the tool ends, so a timed call covers the whole run; the exit status is not
    // looked at.
    waitpid(child, &status, 0);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // Sorts its own copy: {3, 1, 2} gives 2, and {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace bench

#pragma once

// A bundle of the test's own: X.app/Contents with MacOS/TarvikHUD, Frameworks
// and Resources, whose entries link to the built bundle's images and tool.
// Its tool can give way to a stand-in script, and the built executable can
// be copied in to run the bundle as a process.

#include "tests/support/TestApplication.h"

#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

// A stand-in tool. It records its media argument's bytes, each followed by a
// NUL byte, in "<tool>.args" and writes a report naming it. For a name that
// holds "hang" it then never ends: it starts a sleep, records "<its pid>
// <the sleep's pid>" in "<tool>.pids" and waits.
inline const std::string kStandInTool = R"(#!/bin/sh
for argument; do
  case "$argument" in --logfile=*) log=${argument#--logfile=} ;; esac
  media=$argument
done
printf '%s\0' "$media" >> "$0.args"
printf 'General\nComplete name : %s\n\n' "$media" > "$log"
case "$media" in *hang*)
  sleep 1000 &
  echo "$$ $!" > "$0.pids"
  wait ;;
esac
)";

class TestBundle {
  public:
    // In a temporary folder, inside `folder` (a name of any bytes) when given.
    explicit TestBundle(const std::string& folder = {}) : m_contents(Root(folder)) {
        namespace fs = std::filesystem;
        fs::create_directories(Contents() / "MacOS");
        fs::create_directories(Contents() / "Frameworks");
        fs::create_directories(Contents() / "Resources");
        std::ofstream(Executable()) << "";
        const fs::path built = BuiltBundleContents();
        if (built.empty())
            return;
        for (const auto& entry : fs::directory_iterator(built / "Resources"))
            if (entry.path().filename() != ".hidden")
                fs::create_symlink(entry.path(),
                                   Contents() / "Resources" / entry.path().filename());
    }

    // QDir, which would remove the folder, cannot delete a name that is not UTF-8.
    ~TestBundle() {
        std::error_code ignored;
        std::filesystem::remove_all(m_root.path().toStdString(), ignored);
    }
    TestBundle(const TestBundle&) = delete;
    TestBundle& operator=(const TestBundle&) = delete;

    const std::filesystem::path& Contents() const { return m_contents; }
    std::filesystem::path Executable() const { return Contents() / "MacOS" / "TarvikHUD"; }
    std::filesystem::path Tool() const { return Contents() / "Resources" / "mediainfo"; }

    // A copy, not a link: the running program finds its bundle from its own
    // file, which a link would lead back to the built bundle.
    void CopyBuiltExecutable() const {
        namespace fs = std::filesystem;
        fs::copy_file(BuiltBundleContents() / "MacOS" / "TarvikHUD", Executable(),
                      fs::copy_options::overwrite_existing);
    }

    void SetTool(const std::string& script) const {
        std::filesystem::remove(Tool());
        std::ofstream(Tool()) << script;
        std::filesystem::permissions(Tool(), std::filesystem::perms::owner_all);
    }

    // The media arguments that kStandInTool received, in order.
    std::vector<std::string> ToolArguments() const {
        std::ifstream in(Tool().string() + ".args", std::ios::binary);
        std::vector<std::string> arguments;
        for (std::string argument; std::getline(in, argument, '\0');)
            arguments.push_back(argument);
        return arguments;
    }

    // The pids that a hanging kStandInTool recorded: its own and its
    // sleep's; none before it hangs.
    std::vector<pid_t> HangingProcesses() const {
        std::ifstream in(Tool().string() + ".pids");
        std::vector<pid_t> pids;
        for (pid_t pid = 0; in >> pid;)
            pids.push_back(pid);
        return pids;
    }

  private:
    std::filesystem::path Root(const std::string& folder) const {
        return std::filesystem::path(m_root.path().toStdString()) / folder / "X.app" / "Contents";
    }

    QTemporaryDir m_root;
    std::filesystem::path m_contents;
};

// Whether the process ends within a second (a process killed a moment ago
// may still be on its way out): gone, or a zombie that only waits for its
// parent (or init) to collect it.
inline bool ProcessEnds(pid_t pid) {
    const auto ended = [pid] {
        if (::kill(pid, 0) != 0)
            return errno == ESRCH;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string field;
        for (int i = 0; i < 3 && stat >> field; ++i) {
        }
        return field == "Z";
    };
    for (int waited = 0; waited < 1000 && !ended(); waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ended();
}

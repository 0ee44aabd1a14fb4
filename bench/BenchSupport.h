#pragma once

// What the benchmarks share: the application object pointing at the built
// bundle, a bare run of the bundled tool, a stopwatch and a median.

#include "platform/FolderItem.h"

#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

namespace bench {

// The registered application object, with its executable where the benchmark
// says; Base is platform::Application or the application's own class.
template <typename Base> class BenchApplication : public Base {
  public:
    explicit BenchApplication(std::filesystem::path executable)
        : m_executable(std::move(executable)) {
        this->RegisterAppObject();
    }
    platform::FolderItem ExecutableFile() const override {
        return platform::FolderItem(m_executable);
    }

  private:
    std::filesystem::path m_executable;
};

// The built bundle's Contents folder: TARVIK_BUNDLE_CONTENTS from the
// environment when set, else the one this build made.
std::filesystem::path BundleContents();

// `mediainfo --logfile=LOG FILE`, started directly and waited for; the
// benchmark ends with 1 when the tool cannot start.
void RunBareTool(const std::filesystem::path& tool, const std::filesystem::path& log,
                 const std::filesystem::path& media);

template <typename Action> double Milliseconds(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The middle value; for an even count, the mean of the two middle values.
double Median(std::vector<double> values);

} // namespace bench

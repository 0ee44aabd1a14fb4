// ReadMediaFile end to end against the bare tool on the same small file,
// run alternately so both see the same machine state.

#include "engine/GlobalProperties.h"
#include "engine/LineBuffer.h"
#include "engine/ReportRun.h"
#include "platform/Application.h"
#include "platform/SpecialFolder.h"
#include "platform/TextArea.h"
#include "tests/engine/WavFile.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 30;

class BenchApplication : public platform::Application {
  public:
    explicit BenchApplication(fs::path executable) : m_executable(std::move(executable)) {
        RegisterAppObject();
    }
    platform::FolderItem ExecutableFile() const override {
        return platform::FolderItem(m_executable);
    }

  private:
    fs::path m_executable;
};

fs::path BundleContents() {
    const char* contents = std::getenv("TARVIK_BUNDLE_CONTENTS");
    return contents ? fs::path(contents) : fs::path(TARVIK_BUNDLE_CONTENTS);
}

// `mediainfo --logfile=LOG FILE`, started directly and waited for.
void RunBareTool(const fs::path& tool, const fs::path& log, const fs::path& media) {
    std::string program = tool.string();
    std::string logArgument = "--logfile=" + log.string();
    std::string mediaArgument = media.string();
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
    waitpid(child, &status, 0);
}

template <typename Action> double Milliseconds(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const fs::path contents = BundleContents();
    BenchApplication app(contents / "MacOS" / "TarvikHUD");
    platform::TextArea buffer;
    GlobalMethodes::SetLineBufferAccessor([&]() -> platform::TextArea& { return buffer; });

    const fs::path folder = platform::SpecialFolder::Temporary().NativePath();
    const fs::path media = folder / "bench tone.wav";
    WriteWav(media);
    const platform::String mediaPath = platform::FromUtf8(media.string());
    const fs::path tool = contents / "Resources" / "mediainfo";
    const fs::path bareLog = folder / "bare-log.txt";

    // One of each first, so neither pays for a cold cache in the figures.
    GlobalMethodes::ReadMediaFile(mediaPath, false);
    RunBareTool(tool, bareLog, media);
    if (GlobalProperties::DataTitle != mediaPath || GlobalProperties::DataTekst.empty()) {
        std::fprintf(stderr, "ReadMediaFile made no report; is the tool in %s?\n",
                     tool.string().c_str());
        return 1;
    }

    std::vector<double> engine;
    std::vector<double> bare;
    for (int run = 0; run < kRuns; ++run) {
        engine.push_back(Milliseconds([&] { GlobalMethodes::ReadMediaFile(mediaPath, false); }));
        bare.push_back(Milliseconds([&] { RunBareTool(tool, bareLog, media); }));
    }

    const double engineMedian = Median(engine);
    const double bareMedian = Median(bare);
    std::printf("ReadMediaFile   median %.2f ms over %d runs\n", engineMedian, kRuns);
    std::printf("bare mediainfo  median %.2f ms over %d runs\n", bareMedian, kRuns);
    std::printf("ratio readmediafile_vs_bare_tool %.3f\n", engineMedian / bareMedian);
    return 0;
}

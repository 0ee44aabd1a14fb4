// ReadMediaFile end to end against the bare tool on the same small file,
// run alternately so both see the same machine state.

#include "bench/BenchSupport.h"
#include "engine/GlobalProperties.h"
#include "engine/LineBuffer.h"
#include "engine/ReportRun.h"
#include "platform/Application.h"
#include "platform/SpecialFolder.h"
#include "platform/TextArea.h"
#include "tests/support/WavFile.h"

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;
using bench::BundleContents;
using bench::Median;
using bench::Milliseconds;
using bench::RunBareTool;

namespace {

// The number of timed runs of each kind; their medians are compared.
constexpr int kRuns = 30;

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const fs::path contents = BundleContents();
    // The executable path given here makes ExecutableFile point into the bundle under test.
    bench::BenchApplication<platform::Application> app(contents / "MacOS" / "TarvikHUD");
    platform::TextArea buffer;
    // Routes the engine's line buffer to a local TextArea, since no drop zone window is opened.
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
    // A run counts as a report only when it set DataTitle to this file's path and left DataTekst
    // non-empty; otherwise the timings below would not measure a real report.
    if (GlobalProperties::DataTitle != mediaPath || GlobalProperties::DataTekst.empty()) {
        std::fprintf(stderr, "ReadMediaFile made no report; is the tool in %s?\n",
                     tool.string().c_str());
        return 1;
    }

    std::vector<double> engine;
    std::vector<double> bare;
    // Each run times the engine and then the bare tool, so slow spells of the machine fall on
    // both.
    for (int run = 0; run < kRuns; ++run) {
        engine.push_back(Milliseconds([&] { GlobalMethodes::ReadMediaFile(mediaPath, false); }));
        bare.push_back(Milliseconds([&] { RunBareTool(tool, bareLog, media); }));
    }

    const double engineMedian = Median(engine);
    const double bareMedian = Median(bare);
    std::printf("ReadMediaFile   median %.2f ms over %d runs\n", engineMedian, kRuns);
    std::printf("bare mediainfo  median %.2f ms over %d runs\n", bareMedian, kRuns);
    // A value above 1 means the engine is slower than the bare tool: 12.00 ms against 10.00 ms
    // prints 1.200.
    std::printf("ratio readmediafile_vs_bare_tool %.3f\n", engineMedian / bareMedian);
    return 0;
}

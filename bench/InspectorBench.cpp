// The inspector's costs: the resident memory with 50 inspectors open, each
// filled with a real report; and 100 small files opened at once until their
// 100 inspectors are filled, against 100 bare runs of the tool on the same
// files.

#include "app/TarvikHUD.h"
#include "app/windows/HUDwindow.h"
#include "bench/BenchSupport.h"
#include "engine/GlobalProperties.h"
#include "engine/LineBuffer.h"
#include "engine/ReportRun.h"
#include "platform/SpecialFolder.h"
#include "platform/TextArea.h"
#include "tests/support/WavFile.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using bench::BundleContents;
using bench::Median;
using bench::Milliseconds;
using bench::RunBareTool;
using platform::String;

namespace {

constexpr int kInspectorsForMemory = 50;
constexpr int kFilesOpened = 100;
constexpr int kRounds = 5;
const String kPlaceholder = U"A transparent TextArea.\n";

double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
    }
    return 0;
}

std::vector<HUDwindow*> Inspectors() {
    std::vector<HUDwindow*> inspectors;
    for (platform::Window* window : platform::Window::List())
        if (auto* inspector = dynamic_cast<HUDwindow*>(window))
            inspectors.push_back(inspector);
    return inspectors;
}

bool AllFilled(const std::vector<HUDwindow*>& inspectors) {
    return std::ranges::none_of(inspectors, [](HUDwindow* inspector) {
        return inspector->TextArea1().Text() == kPlaceholder;
    });
}

// One inspector as the opening of a file fills and shows it.
void ShowReport(const String& report, const String& title) {
    auto* inspector = platform::Window::Create<HUDwindow>();
    inspector->TextArea1().SetText(report);
    inspector->SetTitle(title);
    const int length = platform::Len(inspector->TextArea1().Text());
    inspector->TextArea1().StyledText().TextColor(0, length, platform::Color(255, 255, 255));
    inspector->Show();
}

double MemoryWithInspectors(const fs::path& media) {
    const String path = platform::FromUtf8(media.string());
    GlobalMethodes::ReadMediaFile(path, false);
    for (int i = 0; i < kInspectorsForMemory; ++i)
        ShowReport(GlobalProperties::DataTekst, path);
    QApplication::processEvents();
    const double resident = ResidentMiB();
    platform::Window::DestroyAll();
    return resident;
}

// Every file through the application's open-document event; false when the
// events opened no inspectors.
bool OpenAll(platform::Application& app, const std::vector<fs::path>& files) {
    for (const fs::path& file : files)
        app.Event_OpenDocument(platform::FolderItem(file));
    QApplication::processEvents();
    const std::vector<HUDwindow*> inspectors = Inspectors();
    return std::ssize(inspectors) == std::ssize(files) && AllFilled(inspectors);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const fs::path contents = BundleContents();
    bench::BenchApplication<TarvikHUD> app(contents / "MacOS" / "TarvikHUD");
    platform::TextArea buffer;
    GlobalMethodes::SetLineBufferAccessor([&]() -> platform::TextArea& { return buffer; });
    const fs::path tool = contents / "Resources" / "mediainfo";
    const fs::path folder = platform::SpecialFolder::Temporary().NativePath();
    const fs::path bareLog = folder / "bare-log.txt";

    std::vector<fs::path> files;
    for (int i = 0; i < kFilesOpened; ++i) {
        files.push_back(folder / ("tone " + std::to_string(i) + ".wav"));
        WriteWav(files.back());
    }

    const double resident = MemoryWithInspectors(files.front());
    std::printf("resident memory with %d inspectors  %.1f MiB\n", kInspectorsForMemory, resident);
    std::printf("ratio rss_50_inspectors_mib %.1f\n", resident);

    std::vector<double> opened;
    std::vector<double> bare;
    for (int round = 0; round < kRounds; ++round) {
        bool filled = false;
        opened.push_back(Milliseconds([&] { filled = OpenAll(app, files); }));
        platform::Window::DestroyAll();
        if (!filled) {
            std::fprintf(stderr, "opening %d files gave no %d filled inspectors\n", kFilesOpened,
                         kFilesOpened);
            return 1;
        }
        bare.push_back(Milliseconds([&] {
            for (const fs::path& file : files)
                RunBareTool(tool, bareLog, file);
        }));
    }
    const double openedMedian = Median(opened);
    const double bareMedian = Median(bare);
    std::printf("open %d files     median %.0f ms over %d rounds\n", kFilesOpened, openedMedian,
                kRounds);
    std::printf("%d bare mediainfo median %.0f ms over %d rounds\n", kFilesOpened, bareMedian,
                kRounds);
    std::printf("ratio open100_vs_bare_tool %.3f\n", openedMedian / bareMedian);
    return 0;
}

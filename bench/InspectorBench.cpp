// The inspector's costs: the resident memory with 50 inspectors open, each
// filled with a real report; 100 small files opened at once until their 100
// inspectors are filled, against 100 bare runs of the tool on the same files;
// and files whose tag holds a line of 100,000 TABs or a word of 100,000
// characters, opened until their inspector is laid out and then printed into
// a PDF file, against the same file with a short tag.

#include "app/TarvikHUD.h"
#include "app/windows/HUDwindow.h"
#include "bench/BenchSupport.h"
#include "engine/GlobalProperties.h"
#include "engine/LineBuffer.h"
#include "engine/ReportRun.h"
#include "platform/PrinterDialog.h"
#include "platform/SpecialFolder.h"
#include "platform/TextArea.h"
#include "tests/support/PdfPrinter.h"
#include "tests/support/TaggedFlac.h"
#include "tests/support/WavFile.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>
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
constexpr int kTaggedRounds = 3;
// The text an inspector holds before its report arrives; AllFilled treats any inspector still
// showing it as not yet filled.
const String kPlaceholder = U"A transparent TextArea.\n";

// Reads VmRSS from /proc/self/status, which gives it in kB: a value of 204800 kB yields 200 MiB.
// Without that file or field it returns 0.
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

// Every open window that is an inspector, in the order Window::List gives them.
std::vector<HUDwindow*> Inspectors() {
    std::vector<HUDwindow*> inspectors;
    for (platform::Window* window : platform::Window::List())
        if (auto* inspector = dynamic_cast<HUDwindow*>(window))
            inspectors.push_back(inspector);
    return inspectors;
}

bool AllFilled(const std::vector<HUDwindow*>& inspectors) {
    // Also true for an empty list, so callers check the count separately.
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
    // The length is read back from the area after SetText, so the white span covers the text as
    // the area holds it.
    inspector->TextArea1().StyledText().TextColor(0, length, platform::Color(255, 255, 255));
    inspector->Show();
}

double MemoryWithInspectors(const fs::path& media) {
    const String path = platform::FromUtf8(media.string());
    // One engine run fills GlobalProperties::DataTekst; all 50 inspectors then show that same
    // report.
    GlobalMethodes::ReadMediaFile(path, false);
    for (int i = 0; i < kInspectorsForMemory; ++i)
        ShowReport(GlobalProperties::DataTekst, path);
    // Handles the events the newly shown windows queued, so memory is read after they have been
    // processed.
    QApplication::processEvents();
    const double resident = ResidentMiB();
    // Closes every window so the later measurements start with none open.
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
    // Both count and contents must match: 100 files need exactly 100 inspectors, and none may
    // still hold the placeholder.
    return std::ssize(inspectors) == std::ssize(files) && AllFilled(inspectors);
}

struct OpenAndPrint {
    double open = 0;
    double print = 0;
};

// The file through the open-document event until its inspector is laid out
// whole, then the inspector's Print command into a PDF file, its
// pressed-look flash included.
OpenAndPrint OpenAndPrintOnce(platform::Application& app, const fs::path& file,
                              const fs::path& pdf) {
    OpenAndPrint costs;
    HUDwindow* inspector = nullptr;
    costs.open = Milliseconds([&] {
        app.Event_OpenDocument(platform::FolderItem(file));
        // Takes the last inspector Window::List yields as the one just opened; the DestroyAll at
        // the end of each round leaves it the only one.
        inspector = Inspectors().back();
        QApplication::processEvents();
        // Asking for the document size makes Qt lay out the whole report, so the open time
        // includes the layout of the long tag.
        inspector->TextArea1().Editor().document()->documentLayout()->documentSize();
    });
    // While the press below runs, the printer dialog is replaced by a PdfPrinter writing to `pdf`;
    // the substitute is cleared right after.
    platform::SubstitutePrinterDialog([&] { return PdfPrinter(pdf); });
    // A press at (5, 5) on Canvas2 runs the inspector's Print command.
    costs.print = Milliseconds([&] { inspector->Canvas2().MouseDown(5, 5); });
    platform::SubstitutePrinterDialog({});
    platform::Window::DestroyAll();
    return costs;
}

OpenAndPrint MedianOpenAndPrint(platform::Application& app, const fs::path& file,
                                const fs::path& pdf) {
    std::vector<double> open;
    std::vector<double> print;
    for (int round = 0; round < kTaggedRounds; ++round) {
        const OpenAndPrint costs = OpenAndPrintOnce(app, file, pdf);
        open.push_back(costs.open);
        print.push_back(costs.print);
    }
    // The open and print medians are taken separately, so they may come from different rounds.
    return {Median(open), Median(print)};
}

// False when ffmpeg cannot make the files.
bool CompareTags(platform::Application& app, const fs::path& folder) {
    struct Tagged {
        const char* name;
        std::string comment;
        fs::path file;
        OpenAndPrint costs;
    };
    // The short tag comes first because it is the baseline that every ratio below divides by.
    std::vector<Tagged> tagged = {
        {"short_tag", "a", folder / "short tag.flac", {}},
        {"100k_tab_tag", CommentWithALineOfTabs(), folder / "tabs tag.flac", {}},
        {"100k_char_word_tag", "a " + std::string(100'000, 'x'), folder / "word tag.flac", {}},
    };
    const fs::path pdf = folder / "tagged report.pdf";
    for (Tagged& tag : tagged) {
        if (!WriteTaggedFlac(tag.file, tag.comment)) {
            std::fprintf(stderr, "ffmpeg could not make %s\n", tag.file.c_str());
            // Stops at the first file ffmpeg cannot write; the lines for earlier tags have already
            // been printed.
            return false;
        }
        tag.costs = MedianOpenAndPrint(app, tag.file, pdf);
        std::printf("%-20s open %7.1f ms  print %7.1f ms  (medians of %d)\n", tag.name,
                    tag.costs.open, tag.costs.print, kTaggedRounds);
    }
    const OpenAndPrint& plain = tagged.front().costs;
    for (auto tag = tagged.begin() + 1; tag != tagged.end(); ++tag) {
        // A ratio of 1.500 means the long tag took half again as long as the short one.
        std::printf("ratio open_%s_vs_short_tag %.3f\n", tag->name, tag->costs.open / plain.open);
        std::printf("ratio print_%s_vs_short_tag %.3f\n", tag->name,
                    tag->costs.print / plain.print);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const fs::path contents = BundleContents();
    // Placing the executable in Contents/MacOS makes the window images load from
    // Contents/Resources of the built bundle.
    bench::BenchApplication<TarvikHUD> app(contents / "MacOS" / "TarvikHUD");
    platform::TextArea buffer;
    // The engine reads the tool's log through this local buffer, since no drop zone window exists
    // here.
    GlobalMethodes::SetLineBufferAccessor([&]() -> platform::TextArea& { return buffer; });
    const fs::path tool = contents / "Resources" / "mediainfo";
    const fs::path folder = platform::SpecialFolder::Temporary().NativePath();
    const fs::path bareLog = folder / "bare-log.txt";

    std::vector<fs::path> files;
    for (int i = 0; i < kFilesOpened; ++i) {
        files.push_back(folder / ("tone " + std::to_string(i) + ".wav"));
        // The files are named tone 0.wav to tone 99.wav in the temporary folder.
        WriteWav(files.back());
    }

    const double resident = MemoryWithInspectors(files.front());
    std::printf("resident memory with %d inspectors  %.1f MiB\n", kInspectorsForMemory, resident);
    std::printf("ratio rss_50_inspectors_mib %.1f\n", resident);

    std::vector<double> opened;
    std::vector<double> bare;
    for (int round = 0; round < kRounds; ++round) {
        bool filled = false;
        // The timing covers only the opening and the event processing inside OpenAll; the windows
        // are destroyed outside it.
        opened.push_back(Milliseconds([&] { filled = OpenAll(app, files); }));
        platform::Window::DestroyAll();
        // Checked after the windows are gone, since the result was kept in `filled`.
        if (!filled) {
            std::fprintf(stderr, "opening %d files gave no %d filled inspectors\n", kFilesOpened,
                         kFilesOpened);
            return 1;
        }
        bare.push_back(Milliseconds([&] {
            // The bare runs go one after another, each waited for, and all write the same log
            // file.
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
    // The exit code is 0 only when the tagged comparison also ran to the end.
    return CompareTags(app, folder) ? 0 : 1;
}

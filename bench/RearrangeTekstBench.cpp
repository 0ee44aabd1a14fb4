// RearrangeTekst on synthetic logs shaped like the tool's report; the time
// per line must not grow with the size of the log.

#include "bench/BenchSupport.h"
#include "engine/LineBuffer.h"
#include "engine/ReportRearrangement.h"
#include "platform/TextArea.h"
#include "tests/engine/ReportLines.h"

#include <QApplication>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using platform::String;

namespace {

// One stream section of a report, as the tool writes it; the repeated
// labels are those the extended report gives several values.
constexpr std::array<const char32_t*, 16> kLabels = {
    U"ID",
    U"Format",
    U"Format/Info",
    U"Format profile",
    U"Format settings, CABAC",
    U"Codec ID",
    U"Duration",
    U"Duration",
    U"Bit rate mode",
    U"Bit rate",
    U"Width",
    U"Height",
    U"Display aspect ratio",
    U"Frame rate mode",
    U"Frame rate",
    U"File last modification date (local)",
};

// Exactly `lines` lines: sections of a heading, the fields and an empty line.
String SyntheticLog(int lines) {
    String log;
    for (int line = 0; line < lines; ++line) {
        const int inSection = line % static_cast<int>(kLabels.size() + 2);
        if (inSection == 0)
            log += U"Video";
        else if (inSection <= static_cast<int>(kLabels.size()))
            log += ToolLine(kLabels[static_cast<size_t>(inSection - 1)],
                            platform::Str(line) + U" units");
        log += U"\n";
    }
    return log;
}

double MedianSeconds(platform::TextArea& buffer, int lines, int repetitions) {
    buffer.SetText(SyntheticLog(lines));
    std::vector<double> seconds;
    size_t resultSize = 0;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        const auto start = std::chrono::steady_clock::now();
        resultSize += GlobalMethodes::RearrangeTekst().size();
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (resultSize == 0)
        std::printf("empty result\n");
    return bench::Median(std::move(seconds));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::TextArea buffer;
    GlobalMethodes::SetLineBufferAccessor([&]() -> platform::TextArea& { return buffer; });

    struct Size {
        int lines;
        int repetitions;
        double seconds = 0;
    };
    std::array<Size, 3> sizes = {{{10'000, 41}, {100'000, 11}, {1'000'000, 5}}};
    for (Size& size : sizes) {
        size.seconds = MedianSeconds(buffer, size.lines, size.repetitions);
        std::printf("%9d lines  median %9.2f ms  %7.1f ns/line\n", size.lines, size.seconds * 1e3,
                    size.seconds / size.lines * 1e9);
    }
    const double perLineSmall = sizes.front().seconds / sizes.front().lines;
    const double perLineLarge = sizes.back().seconds / sizes.back().lines;
    std::printf("ratio rearrange_per_line_1m_vs_10k %.3f\n", perLineLarge / perLineSmall);
    return 0;
}

// Start-up of the built application until its drop zone is shown, against a
// minimal Qt program that shows a window like it. Both run offscreen, one
// after the other, each with folders of its own; the application's runtime
// logs "Open" right after the drop zone is shown.

#include "bench/BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 20;
constexpr int kPatience = 20000;

// Milliseconds from the start of the program until its output holds the
// line; the program is ended afterwards. -1 when the line never comes.
double MillisecondsUntil(const QString& program, const QByteArray& line, const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_LOGGING_RULES", "tarvik.runtime.info=true");
    environment.insert("HOME", home);
    environment.insert("XDG_RUNTIME_DIR", home);
    environment.insert("XDG_CONFIG_HOME", home + "/config");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    QByteArray output;
    while (!output.contains(line + '\n') && clock.elapsed() < kPatience) {
        if (!process.waitForReadyRead(kPatience) && process.state() == QProcess::NotRunning)
            break;
        output += process.readAll();
    }
    const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    process.terminate();
    process.waitForFinished(kPatience);
    return output.contains(line + '\n') ? elapsed : -1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTemporaryDir home;
    const QString tarvik =
        QString::fromStdString((bench::BundleContents() / "MacOS" / "TarvikHUD").string());
    const QString minimal = QStringLiteral(TARVIK_MINIMAL_QT_WINDOW);
    std::vector<double> tarvikTimes;
    std::vector<double> minimalTimes;
    // The first round warms the caches and is not counted.
    for (int run = 0; run <= kRuns; ++run) {
        const double tarvikTime = MillisecondsUntil(tarvik, "tarvik.runtime: Open", home.path());
        const double minimalTime = MillisecondsUntil(minimal, "shown", home.path());
        if (tarvikTime < 0 || minimalTime < 0) {
            std::fprintf(stderr, "a program did not show its window\n");
            return 1;
        }
        if (run > 0) {
            tarvikTimes.push_back(tarvikTime);
            minimalTimes.push_back(minimalTime);
        }
    }
    const double tarvikMedian = bench::Median(tarvikTimes);
    const double minimalMedian = bench::Median(minimalTimes);
    std::printf("startup_drop_zone_shown_ms %.1f\n", tarvikMedian);
    std::printf("startup_minimal_qt_ms %.1f\n", minimalMedian);
    std::printf("ratio startup_vs_minimal_qt %.2f\n", tarvikMedian / minimalMedian);
    return 0;
}

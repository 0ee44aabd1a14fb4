/*
 * Runs ReadMediaFile end to end. It finds the tool in the Resources folder of the application's
 * bundle, runs it with a log file in the temporary folder and passes the tool's text through the
 * line buffer. It then leaves the aligned report in GlobalProperties::DataTekst and the media path
 * in DataTitle. Some tests use the built bundle and its real tool. Others write a shell script in
 * place of the tool inside a bundle made in a temporary folder, to stage failures, odd file names
 * and a run nested in another. The fixture seeds earlier values in both globals and the buffer so
 * a test can tell whether a run replaced them.
 */
#include "engine/ReportRun.h"

#include "engine/GlobalProperties.h"
#include "engine/LineBuffer.h"
#include "platform/Application.h"
#include "platform/RuntimeException.h"
#include "platform/SpecialFolder.h"
#include "platform/TextArea.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WavFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <signal.h>

namespace fs = std::filesystem;
using GlobalMethodes::ReadMediaFile;
using platform::String;

namespace {

// "Complete name" is aligned with five TABs, as in the alignment table's entry 61.
const String kFiveTabs = U"\t\t\t\t\t";

// Paths and strings pass through UTF-8 both ways, so names with non-ASCII characters keep their
// bytes.
fs::path PathOf(const String& text) {
    return fs::path(platform::ToUtf8(text));
}
String TextOf(const fs::path& path) {
    return platform::FromUtf8(path.string());
}

// <folder>/X.app/Contents with MacOS and Resources; the executable's path in it.
fs::path MakeBundle(const fs::path& folder) {
    // Only the folders are made; the returned executable path itself is never created, since the
    // tool is found relative to it.
    const fs::path contents = folder / "X.app" / "Contents";
    fs::create_directories(contents / "MacOS");
    fs::create_directories(contents / "Resources");
    return contents / "MacOS" / "TarvikHUD";
}

void WriteTool(const fs::path& executable, const std::string& script,
               fs::perms permissions = fs::perms::owner_all) {
    // Two levels up from Contents/MacOS/<executable> is Contents, whose Resources folder holds the
    // tool.
    const fs::path tool = executable.parent_path().parent_path() / "Resources" / "mediainfo";
    // The temporary ofstream is closed at the end of this statement, so the script is fully
    // written before its permissions are set.
    std::ofstream(tool) << "#!/bin/sh\n" << script;
    // fs::permissions replaces the mode by default, so owner_read | owner_write leaves a script
    // the shell cannot execute.
    fs::permissions(tool, permissions);
}

// Takes the log path and the media path from the arguments, as the tool does.
const std::string kReadArguments = R"(for argument; do
  case "$argument" in --logfile=*) log=${argument#--logfile=} ;; esac
  media=$argument
done
)";

fs::path TemporaryFolder() {
    return platform::SpecialFolder::Temporary().NativePath();
}

class ReportRun : public testing::Test {
  protected:
    // Seeding earlier results lets a test see whether a run replaced, cleared or left the globals
    // and the buffer.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        GlobalMethodes::SetLineBufferAccessor([this]() -> platform::TextArea& { return m_buffer; });
        SetEarlierResults();
    }
    void TearDown() override {
        GlobalMethodes::SetLineBufferAccessor({});
        // The report globals are static and outlive the fixture, so they are emptied here to keep
        // one test's results out of the next.
        GlobalProperties::DataTekst.clear();
        GlobalProperties::DataTitle.clear();
    }

    fs::path Folder() const { return fs::path(m_folder.path().toStdString()); }

    fs::path WavIn(const fs::path& folder, const String& name) {
        const fs::path file = folder / PathOf(name);
        WriteWav(file);
        return file;
    }

    // Called again at the start of each failure case so the expectations there cannot be met by
    // values left from the case before.
    void SetEarlierResults() {
        GlobalProperties::DataTekst = U"earlier report";
        GlobalProperties::DataTitle = U"earlier title";
        m_buffer.SetText(U"earlier buffer");
    }

    void ExpectNothingChanged() const {
        EXPECT_EQ(GlobalProperties::DataTekst, U"earlier report");
        EXPECT_EQ(GlobalProperties::DataTitle, U"earlier title");
        EXPECT_EQ(m_buffer.Text(), U"earlier buffer");
    }

    QTemporaryDir m_folder;
    platform::TextArea m_buffer;
};

class ReportRunWithRealTool : public ReportRun {
  protected:
    // The built bundle must exist so the real tool can be run. The optional lets a test replace
    // the application later, and emplace destroys the previous one first.
    void SetUp() override {
        ReportRun::SetUp();
        ASSERT_FALSE(BuiltBundleContents().empty()) << "the build names no bundle";
        m_app.emplace(BuiltBundleContents() / "MacOS" / "TarvikHUD");
    }
    std::optional<TestApplication<platform::Application>> m_app;
};

} // namespace

// Only the tool path and the media path are wrapped in double quotes; quotes inside the media path
// stay as they are, and -f comes before --logfile only when the extended report is asked for.
// ToolArguments gives the same pieces as a list with the media path untouched.
TEST(ToolCommand, CommandLineQuotesToolAndMediaPaths) {
    EXPECT_EQ(GlobalMethodes::ToolCommandLine(U"/A b/Resources/mediainfo", U"/tmp/t/TarvikLog.txt",
                                              U"/m/x \"y\".wav", false),
              U"\"/A b/Resources/mediainfo\" --logfile=/tmp/t/TarvikLog.txt \"/m/x \"y\".wav\"");
    EXPECT_EQ(GlobalMethodes::ToolCommandLine(U"/R/mediainfo", U"/t/L.txt", U"/m/a.wav", true),
              U"\"/R/mediainfo\" -f --logfile=/t/L.txt \"/m/a.wav\"");
    EXPECT_EQ(GlobalMethodes::ToolArguments(U"/t/L.txt", U"/m/$(x) a.wav", true),
              (std::vector<String>{U"-f", U"--logfile=/t/L.txt", U"/m/$(x) a.wav"}));
}

TEST_F(ReportRunWithRealTool, BasicReportIsAlignedUnderItsPath) {
    const String path = TextOf(WavIn(Folder(), U"tone.wav"));

    EXPECT_TRUE(ReadMediaFile(path, false));

    EXPECT_EQ(GlobalProperties::DataTitle, path);
    const String& report = GlobalProperties::DataTekst;
    // rfind with position 0 only matches at the start, so this checks that the report begins with
    // the General heading and the aligned path.
    EXPECT_EQ(report.rfind(U"\nGeneral\nComplete name" + kFiveTabs + U": " + path + U"\n", 0), 0u)
        << platform::ToUtf8(report);
    // Format gets 7 TABs here, as in the alignment cases.
    EXPECT_NE(report.find(U"\nFormat\t\t\t\t\t\t\t: Wave\n"), String::npos);
    EXPECT_NE(report.find(U"\nAudio\n"), String::npos);
    EXPECT_EQ(report.find(U"Kind of stream"), String::npos);
    // The buffer still holds the tool's own text, padded with spaces, while only the report global
    // holds the aligned form.
    EXPECT_NE(m_buffer.Text().find(U"Complete name    "), String::npos);
    // The log is deleted once the report is read.
    EXPECT_FALSE(fs::exists(TemporaryFolder() / "TarvikLog.txt"));
}

TEST_F(ReportRunWithRealTool, ExtendedReportHasTheFullFieldList) {
    const String path = TextOf(WavIn(Folder(), U"tone.wav"));
    ReadMediaFile(path, false);
    const String basic = GlobalProperties::DataTekst;

    EXPECT_TRUE(ReadMediaFile(path, true));

    const String& extended = GlobalProperties::DataTekst;
    EXPECT_EQ(GlobalProperties::DataTitle, path);
    // The extended report more than doubles the number of lines, which shows the full field list
    // was asked for.
    EXPECT_GT(std::count(extended.begin(), extended.end(), U'\n'),
              2 * std::count(basic.begin(), basic.end(), U'\n'));
    // The tool writes two neighbouring "Kind of stream" lines; the run collapses them, so one line
    // stands directly before "Stream identifier".
    EXPECT_NE(extended.find(U"\nKind of stream\t\t\t\t\t: General\nStream identifier"),
              String::npos)
        << "two Kind of stream lines become one";
    EXPECT_NE(extended.find(U"\nComplete name" + kFiveTabs + U": " + path + U"\n"), String::npos);
}

TEST_F(ReportRunWithRealTool, AnyFileNameReachesTheToolUnchanged) {
    const String names[] = {
        U"two  spaces and one.wav", U"both \"double\" and 'single' quotes.wav",
        U"$(touch pwned).wav",      U"`touch pwned`.wav",
        U"back\\slash\\.wav",       U"semi;amp&pipe|.wav",
        U"grüße Ωμέγα 日本.wav",    U"-f --logfile=evil.txt x.wav",
        U"line\nbreak.wav",
    };
    const QString workingFolder = QDir::currentPath();
    // Working in the test folder puts any file a shell would make from a name, such as "pwned" or
    // "evil.txt", where the checks below look for it. The previous folder is put back after the
    // loop.
    QDir::setCurrent(m_folder.path());
    for (const String& name : names) {
        // Subtracting the array's start from the element's address gives the case's index, so each
        // name gets its own numbered folder.
        const fs::path folder = Folder() / std::to_string(&name - names);
        fs::create_directory(folder);
        const String path = TextOf(WavIn(folder, name));

        ReadMediaFile(path, false);

        EXPECT_EQ(GlobalProperties::DataTitle, path);
        // The tool itself shows a line break in a name as " / ".
        String shown = path;
        if (const size_t lineBreak = shown.find(U'\n'); lineBreak != String::npos)
            shown.replace(lineBreak, 1, U" / ");
        EXPECT_NE(GlobalProperties::DataTekst.find(U"\nComplete name" + kFiveTabs + U": " + shown +
                                                   U"\n"),
                  String::npos)
            << platform::ToUtf8(GlobalProperties::DataTekst);
        EXPECT_EQ(GlobalProperties::DataTekst.find(U"Kind of stream"), String::npos);
        // No such file may appear, either in the name's folder or in the working folder, so no
        // part of a name was run as a command or read as a tool option.
        EXPECT_FALSE(fs::exists(folder / "pwned"));
        EXPECT_FALSE(fs::exists(Folder() / "pwned"));
        EXPECT_FALSE(fs::exists(folder / "evil.txt"));
    }
    QDir::setCurrent(workingFolder);
}

TEST_F(ReportRunWithRealTool, NonAsciiNameIsReportedUnderANonUtf8Locale) {
    const QByteArray savedLcAll = qgetenv("LC_ALL");
    // The C locale is kept only while the tool runs and is put back before the report is checked.
    qputenv("LC_ALL", "C");
    const String path = TextOf(WavIn(Folder(), U"Überraschung ça.wav"));

    ReadMediaFile(path, false);

    qputenv("LC_ALL", savedLcAll);
    EXPECT_NE(
        GlobalProperties::DataTekst.find(U"\nComplete name" + kFiveTabs + U": " + path + U"\n"),
        String::npos)
        << platform::ToUtf8(GlobalProperties::DataTekst);
}

TEST_F(ReportRunWithRealTool, WithoutLineBufferRaisesNilObjectAfterTheToolRan) {
    // Clearing the accessor makes the run fail after the tool has written its log and before that
    // log is deleted.
    GlobalMethodes::SetLineBufferAccessor({});
    const String path = TextOf(WavIn(Folder(), U"tone.wav"));

    EXPECT_THROW(ReadMediaFile(path, false), platform::NilObjectException);

    EXPECT_EQ(GlobalProperties::DataTitle, U"earlier title");

    // The run ended before its deletion step; a later run whose tool writes
    // nothing must not take that log for its own.
    GlobalMethodes::SetLineBufferAccessor([this]() -> platform::TextArea& { return m_buffer; });
    // The replacement tool writes no log, so the test passes only if the run does not pick up the
    // log left by the failed run; it must give an empty report under the new path.
    const fs::path silentTool = MakeBundle(Folder() / "silent");
    WriteTool(silentTool, "exit 0\n");
    m_app.emplace(silentTool);
    const String other = TextOf(WavIn(Folder(), U"other.wav"));
    EXPECT_TRUE(ReadMediaFile(other, false));
    EXPECT_EQ(GlobalProperties::DataTekst, U"");
    EXPECT_EQ(GlobalProperties::DataTitle, other);
}

TEST_F(ReportRun, MissingApplicationOrBundleFolderRaisesNilObjectBeforeTheToolStarts) {
    const fs::path executable = MakeBundle(Folder());
    // $0 is the script's own path, so the marker file lands beside the tool and shows whether the
    // tool ever started.
    WriteTool(executable, "touch \"$0.started\"\n");
    const fs::path started =
        executable.parent_path().parent_path() / "Resources" / "mediainfo.started";
    const String path = TextOf(WavIn(Folder(), U"tone.wav"));

    EXPECT_THROW(ReadMediaFile(path, false), platform::NilObjectException) << "no application";
    // An empty executable path and one directly under the root both leave no bundle with a
    // Resources folder to find.
    for (const fs::path& missing : {fs::path(), fs::path("/TarvikHUD")}) {
        TestApplication<platform::Application> app(missing);
        EXPECT_THROW(ReadMediaFile(path, false), platform::NilObjectException) << missing;
    }
    EXPECT_FALSE(fs::exists(started));
    // A run that stops this early changes neither the globals nor the buffer.
    ExpectNothingChanged();

    TestApplication<platform::Application> app(executable);
    ReadMediaFile(path, false);
    EXPECT_TRUE(fs::exists(started)) << "the fake tool runs where the bundle is whole";
}

TEST_F(ReportRun, ToolFailuresNeverCrashAndGiveAnEmptyReportUnderTheirOwnPath) {
    struct FailureCase {
        const char* name;
        std::optional<std::string> script;
        fs::perms permissions;
    };
    // Each case stages one way the tool can fail: missing, not executable, exiting without a log,
    // dying on a signal, an empty log, or a folder in place of the log file.
    const FailureCase cases[] = {
        {"tool absent", std::nullopt, fs::perms::owner_all},
        {"tool not executable", "exit 0\n", fs::perms::owner_read | fs::perms::owner_write},
        {"tool writes no log", kReadArguments + "exit 3\n", fs::perms::owner_all},
        {"tool crashes", kReadArguments + "kill -SEGV $$\n", fs::perms::owner_all},
        {"empty log", kReadArguments + ": > \"$log\"\n", fs::perms::owner_all},
        {"log that cannot be read", kReadArguments + "mkdir \"$log\"\n", fs::perms::owner_all},
    };
    for (const FailureCase& c : cases) {
        SetEarlierResults();
        // Each case gets its own bundle, named after the case, so a tool from an earlier case
        // cannot be found.
        const fs::path executable = MakeBundle(Folder() / c.name);
        if (c.script)
            WriteTool(executable, *c.script, c.permissions);
        TestApplication<platform::Application> app(executable);
        const String path = TextOf(WavIn(Folder(), U"tone.wav"));

        // Every failure still returns true and leaves an empty report under the file's own path.
        EXPECT_TRUE(ReadMediaFile(path, false)) << c.name;

        EXPECT_EQ(GlobalProperties::DataTekst, U"") << c.name;
        EXPECT_EQ(GlobalProperties::DataTitle, path) << c.name;
        EXPECT_FALSE(fs::exists(TemporaryFolder() / "TarvikLog.txt")) << c.name;
    }
}

TEST_F(ReportRun, RunNestedInAWaitingRunUsesItsOwnLogAndBothKeepTheirReports) {
    // Writes a report naming the media file; for a "never-ends" file it then
    // sleeps until the test kills it.
    const fs::path executable = MakeBundle(Folder());
    // exec replaces the shell with sleep under the same process number, so killing the number
    // written to the pid file stops the slow tool itself.
    WriteTool(executable,
              kReadArguments + R"(printf 'General\nComplete name : %s\n\n' "$media" > "$log"
case "$media" in *never-ends*) echo $$ > "$media.pid"; exec sleep 120 ;; esac
)");
    TestApplication<platform::Application> app(executable);
    const String slowPath = TextOf(WavIn(Folder(), U"never-ends.wav"));
    const String fastPath = TextOf(WavIn(Folder(), U"quick.wav"));
    const fs::path pidFile = PathOf(slowPath + U".pid");

    String nestedTitle;
    String nestedReport;
    bool firstLogKept = false;
    QObject test;
    // The timer can only fire if the outer ReadMediaFile processes events while it waits for its
    // tool, so this also tests that waiting keeps the event loop running.
    QTimer::singleShot(50, &test, [&] {
        QElapsedTimer waited;
        waited.start();
        // Waits up to 10 seconds, pumping events, until the slow tool has written its pid, so the
        // nested run starts while the outer tool is still running.
        while (!fs::exists(pidFile) && waited.elapsed() < 10000)
            app.DoEvents(5);
        ReadMediaFile(fastPath, false);
        nestedTitle = GlobalProperties::DataTitle;
        nestedReport = GlobalProperties::DataTekst;
        // The outer run's log must still be there while the nested run finishes, so the nested run
        // used a log of its own.
        firstLogKept = fs::exists(TemporaryFolder() / "TarvikLog.txt");
        std::ifstream pid(pidFile);
        int toolProcess = 0;
        // Killing the sleeping tool lets the outer run finish and read the log it wrote before
        // sleeping.
        if (pid >> toolProcess && toolProcess > 0)
            ::kill(toolProcess, SIGKILL);
    });

    ReadMediaFile(slowPath, false);

    EXPECT_EQ(nestedTitle, fastPath);
    EXPECT_NE(nestedReport.find(U": " + fastPath + U"\n"), String::npos);
    EXPECT_TRUE(firstLogKept);
    EXPECT_EQ(GlobalProperties::DataTitle, slowPath);
    EXPECT_NE(GlobalProperties::DataTekst.find(U": " + slowPath + U"\n"), String::npos);
    // Both runs delete their logs: the base name and the second name looked for here.
    EXPECT_FALSE(fs::exists(TemporaryFolder() / "TarvikLog.txt"));
    EXPECT_FALSE(fs::exists(TemporaryFolder() / "TarvikLog-2.txt"));
}

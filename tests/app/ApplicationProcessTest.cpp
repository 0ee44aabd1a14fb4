// Runs the built application as a user would: offscreen, with its own
// runtime, configuration and home folders, so no test meets a running
// instance of the user's or touches the user's files.

#include "tests/support/TestApplication.h"
#include "tests/support/TestBundle.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Milliseconds: the upper bound for every wait on a process, a log line or the tool's arguments.
constexpr int kPatience = 20000;

// The shell's arguments that run `program` on `prefix` followed by the bytes
// FF FE and ".wav": a name that QProcess, taking text, cannot pass itself.
QStringList WithBytesFFFE(const QString& program, const QString& prefix) {
    // The shell takes the program as $0 and the prefix as $1; exec replaces the shell with the
    // program, so the process QProcess watches, and its id, are the application's own.
    return {"-c", R"(exec "$0" "$1$(printf '\377\376').wav")", program, prefix};
}

QString Executable() {
    return QString::fromStdString((BuiltBundleContents() / "MacOS" / "TarvikHUD").string());
}

// Each test gets a fresh temporary home holding the runtime and tmp folders; every process started
// through Launch is kept in m_processes so TearDown can stop any still running.
class ApplicationProcessTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(QDir(m_home.path()).mkpath("runtime"));
        ASSERT_TRUE(QDir(m_home.path()).mkpath("tmp"));
        // Owner-only access, as the XDG base directory rules ask of XDG_RUNTIME_DIR.
        QFile::setPermissions(RuntimeFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override {
        // Survivors are killed and waited for before the home folder is removed, so none is still
        // using it.
        for (auto& process : m_processes)
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        // QDir, which would remove the folder, cannot delete a name that is not UTF-8.
        std::error_code ignored;
        // The error code keeps a failed removal from throwing out of TearDown.
        fs::remove_all(Home(), ignored);
    }

    QString RuntimeFolder() const { return m_home.filePath("runtime"); }
    fs::path Home() const { return m_home.path().toStdString(); }

    // An empty file at the path under the home folder, its folders made;
    // gives its absolute path.
    QString MadeFile(const std::string& relative) const {
        const fs::path file = Home() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "";
        return QString::fromStdString(file.string());
    }

    // The bundle's executable, started through a link of a plain name: the
    // path of a bundle whose folder is not UTF-8 cannot pass through QProcess.
    QString LinkTo(const TestBundle& bundle) const {
        const fs::path link = Home() / "TarvikHUD";
        // The link's name is fixed, so creating a second link in the same test needs this one
        // removed first.
        fs::create_symlink(bundle.Executable(), link);
        return QString::fromStdString(link.string());
    }

    // The built executable in the bundle, with the stand-in tool, and the
    // link that starts it.
    QString LinkToStandInBundle(TestBundle& bundle) const {
        bundle.CopyBuiltExecutable();
        bundle.SetTool(kStandInTool);
        return LinkTo(bundle);
    }

    // A socket bound at the channel's path, which no instance of ours serves.
    int SocketAtTheChannel() const {
        // The same path whose removal the tests check after a quit.
        const QByteArray path = (RuntimeFolder() + "/TarvikHUD").toLocal8Bit();
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // sun_path must hold the path and, since the address was zeroed, a terminating zero after
        // it.
        EXPECT_LT(static_cast<size_t>(path.size()), sizeof address.sun_path);
        std::copy(path.begin(), path.end(), address.sun_path);
        // Bound but not listening: connections to it are refused unless a test calls listen.
        EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return socket;
    }

    QProcess& Launch(const QStringList& arguments, const QString& workingFolder = {},
                     const QString& program = Executable(), const QProcessEnvironment& more = {}) {
        // Held by unique_ptr so the returned reference stays valid while the vector grows.
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A startup id in the runner's own environment would otherwise reach every launch; a test
        // that wants one passes it through more.
        environment.remove("DESKTOP_STARTUP_ID");
        environment.insert(more);
        // These come after more, so no test can undo the isolation they give.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", RuntimeFolder());
        environment.insert("HOME", m_home.path());
        environment.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        environment.insert("TMPDIR", m_home.filePath("tmp"));
        // Turns on the category's info lines, which the tests wait for.
        environment.insert("QT_LOGGING_RULES", "tarvik.runtime.info=true");
        process->setProcessEnvironment(environment);
        // Merged, so one read gives both the log and the error messages, and a test can compare
        // the whole output.
        process->setProcessChannelMode(QProcess::MergedChannels);
        // Relative document names resolve against this folder, the home folder unless a test gives
        // another.
        process->setWorkingDirectory(workingFolder.isEmpty() ? m_home.path() : workingFolder);
        process->start(program, arguments);
        m_processes.push_back(std::move(process));
        return *m_processes.back();
    }

    // Reads the process's log until it holds the line; false on time-out.
    static bool AwaitLine(QProcess& process, QByteArray& log, const QByteArray& line) {
        QElapsedTimer clock;
        clock.start();
        // Appends to log, so a line read by an earlier call still counts; the newline keeps
        // "tarvik.runtime: Open" from matching the start of an OpenDocument line.
        while (!log.contains(line + '\n')) {
            if (clock.elapsed() > kPatience || process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(100);
            log += process.readAll();
        }
        return true;
    }

    // What the bundle's stand-in tool received, once it has received count
    // arguments or the patience has run out.
    static std::vector<std::string> ToolArgumentsOnceThere(const TestBundle& bundle, size_t count) {
        QElapsedTimer waited;
        waited.start();
        // Polls every 20 ms; on time-out it returns what has arrived, so the caller's comparison
        // shows the difference.
        while (bundle.ToolArguments().size() < count && waited.elapsed() < kPatience)
            QThread::msleep(20);
        return bundle.ToolArguments();
    }

    static int QuitBySignal(QProcess& process, QByteArray& log) {
        // A process that has already ended has no id; kill(0) would signal
        // this whole process group, the test runner included.
        if (const auto pid = static_cast<pid_t>(process.processId()); pid > 0)
            ::kill(pid, SIGTERM);
        // waitForFinished returns false for a process that had already ended, hence the second
        // check.
        EXPECT_TRUE(process.waitForFinished(kPatience) || process.state() == QProcess::NotRunning);
        log += process.readAll();
        // NormalExit means the application handled the signal and exited by itself rather than
        // being ended by it.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << log.toStdString();
        return process.exitCode();
    }

    QTemporaryDir m_home;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

} // namespace

// The Open line marks a running instance; SIGTERM must end it with code 0, log that code and
// remove the channel's socket file.
TEST_F(ApplicationProcessTest, StartsAndQuitsWithZeroOnAQuitRequest) {
    QByteArray log;
    QProcess& app = Launch({});
    ASSERT_TRUE(AwaitLine(app, log, "tarvik.runtime: Open")) << log.toStdString();
    EXPECT_EQ(QuitBySignal(app, log), 0) << log.toStdString();
    EXPECT_TRUE(log.contains("tarvik.runtime: Quit 0"));
    EXPECT_FALSE(QFile::exists(RuntimeFolder() + "/TarvikHUD")) << "the channel is closed";
}

TEST_F(ApplicationProcessTest, OpensTheNamedDocumentsAfterOpenInOrder) {
    QByteArray log;
    // a.mp4 is passed as a relative name and must be logged as its absolute path under the home
    // folder.
    const QByteArray first = "tarvik.runtime: OpenDocument " + MadeFile("a.mp4").toUtf8();
    const QString second = MadeFile("media/b c.mkv");
    QProcess& app = Launch({"a.mp4", second});
    ASSERT_TRUE(AwaitLine(app, log, "tarvik.runtime: OpenDocument " + second.toUtf8()))
        << log.toStdString();
    // Open comes first, and the documents then keep their command-line order.
    EXPECT_LT(log.indexOf("tarvik.runtime: Open\n"), log.indexOf(first));
    EXPECT_LT(log.indexOf(first), log.indexOf("/media/b c.mkv"));
    EXPECT_EQ(QuitBySignal(app, log), 0);
}

TEST_F(ApplicationProcessTest, ASecondLaunchHandsItsDocumentsToTheFirstAndEnds) {
    QByteArray log;
    QProcess& first = Launch({});
    ASSERT_TRUE(AwaitLine(first, log, "tarvik.runtime: Open")) << log.toStdString();

    MadeFile("elsewhere/b.mkv");
    const QString last = MadeFile("elsewhere/c d.avi");
    // The second launch runs in another folder, so its relative names must be resolved there
    // before being handed over.
    QProcess& second = Launch({"b.mkv", "c d.avi"}, m_home.filePath("elsewhere"));
    ASSERT_TRUE(second.waitForFinished(kPatience));
    const QByteArray secondLog = second.readAll();
    EXPECT_EQ(second.exitCode(), 0) << secondLog.toStdString();
    EXPECT_FALSE(secondLog.contains("tarvik.runtime: Open")) << "no second drop zone";

    EXPECT_TRUE(AwaitLine(first, log, "tarvik.runtime: OpenDocument " + last.toUtf8()))
        << log.toStdString();
    // Handed-over documents keep the order the second launch was given.
    EXPECT_LT(log.indexOf("b.mkv"), log.indexOf("c d.avi"));
    EXPECT_EQ(QuitBySignal(first, log), 0);
}

TEST_F(ApplicationProcessTest, ALaunchHandsItsStartupIdOverWithItsDocumentsOrAlone) {
    QByteArray log;
    QProcess& first = Launch({});
    ASSERT_TRUE(AwaitLine(first, log, "tarvik.runtime: Open")) << log.toStdString();
    const QString file = MadeFile("media/b.mkv");

    // One launch with a document and one without; the second id holds a space, which must arrive
    // intact.
    for (const auto& [documents, startupId] :
         {std::pair{QStringList{file}, QString("launcher-7_TIME42")},
          std::pair{QStringList{}, QString("launcher 8_TIME43")}}) {
        QProcessEnvironment launcher;
        launcher.insert("DESKTOP_STARTUP_ID", startupId);
        QProcess& later = Launch(documents, {}, Executable(), launcher);
        ASSERT_TRUE(later.waitForFinished(kPatience));
        EXPECT_EQ(later.exitCode(), 0);
        // The first instance logs each launch's startup id, also for the launch that names no
        // document.
        EXPECT_TRUE(AwaitLine(first, log, "tarvik.runtime: Launch " + startupId.toUtf8()))
            << log.toStdString();
    }
    EXPECT_TRUE(log.contains("tarvik.runtime: OpenDocument " + file.toUtf8() + "\n"));
    EXPECT_EQ(QuitBySignal(first, log), 0);
}

TEST_F(ApplicationProcessTest, ASocketLeftByACrashDoesNotStopTheNextStart) {
    // A bound socket whose process is gone: nobody listens on it.
    ::close(SocketAtTheChannel());

    // Closing a bound Unix socket does not remove its file, so the channel's path is left with
    // nothing listening behind it.
    QByteArray log;
    QProcess& app = Launch({});
    ASSERT_TRUE(AwaitLine(app, log, "tarvik.runtime: Open")) << log.toStdString();
    const QString file = MadeFile("media/e.mp4");
    QProcess& second = Launch({file});
    ASSERT_TRUE(second.waitForFinished(kPatience));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(AwaitLine(app, log, "tarvik.runtime: OpenDocument " + file.toUtf8()))
        << log.toStdString();
    EXPECT_EQ(QuitBySignal(app, log), 0);
}

TEST_F(ApplicationProcessTest, ALaunchWhoseHandOverIsNeverReadOpensItsDocumentsItself) {
    // Connections complete, and what they send is never read nor answered.
    const int deaf = SocketAtTheChannel();
    // A backlog of 8 lets the kernel complete connections that are never accepted.
    ASSERT_EQ(::listen(deaf, 8), 0);

    QByteArray log;
    const QString first = MadeFile("media/f.mp4");
    // This launch's hand-over stalls on the unread socket, so it must give up, open the document
    // itself and log why.
    QProcess& app = Launch({first});
    ASSERT_TRUE(AwaitLine(app, log, "tarvik.runtime: OpenDocument " + first.toUtf8()))
        << log.toStdString();
    EXPECT_TRUE(log.contains("did not take the documents")) << log.toStdString();

    // It took the channel over: the next launch hands its documents to it.
    const QString next = MadeFile("media/g.mp4");
    QProcess& nextLaunch = Launch({next});
    ASSERT_TRUE(nextLaunch.waitForFinished(kPatience));
    EXPECT_EQ(nextLaunch.exitCode(), 0);
    EXPECT_TRUE(AwaitLine(app, log, "tarvik.runtime: OpenDocument " + next.toUtf8()))
        << log.toStdString();
    EXPECT_EQ(QuitBySignal(app, log), 0);
    ::close(deaf);
}

TEST_F(ApplicationProcessTest, AnExceptionFromAHandlerEndsTheLoopAndIsReported) {
    // The program named by TARVIK_RUNTIME_FIXTURE, not the application; it must exit with code 1
    // and print the exception itself.
    QProcess& program = Launch({}, {}, TARVIK_RUNTIME_FIXTURE);
    ASSERT_TRUE(program.waitForFinished(kPatience));
    const QByteArray log = program.readAll();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(program.exitCode(), 1) << log.toStdString();
    EXPECT_TRUE(log.contains("unhandled RuntimeException: thrown by a handler\n"))
        << log.toStdString();
    EXPECT_FALSE(log.contains("Qt has caught an exception")) << "it never passes through Qt";
}

TEST_F(ApplicationProcessTest, AQuitEndsTheApplicationWithinASecondWhileItsToolHangs) {
    // Both quit signals are tried, each with a fresh bundle and link.
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        TestBundle bundle;
        const QString program = LinkToStandInBundle(bundle);
        MadeFile("hang.wav");
        MadeFile("next.wav");
        QByteArray log;
        QProcess& app = Launch({"hang.wav", "next.wav"}, {}, program);
        QElapsedTimer waited;
        waited.start();
        // Waits until the bundle reports two processes, stopping early if the application ends.
        while (bundle.HangingProcesses().size() < 2 && waited.elapsed() < kPatience &&
               app.state() != QProcess::NotRunning)
            app.waitForReadyRead(20);
        ASSERT_EQ(bundle.HangingProcesses().size(), 2u) << (log + app.readAll()).toStdString();

        QElapsedTimer sinceQuit;
        sinceQuit.start();
        ::kill(static_cast<pid_t>(app.processId()), signal);
        ASSERT_TRUE(app.waitForFinished(kPatience));

        // The quit must not wait for the processes that hang.
        EXPECT_LT(sinceQuit.elapsed(), 1000);
        log += app.readAll();
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << log.toStdString();
        EXPECT_EQ(app.exitCode(), 0) << log.toStdString();
        // Each process the bundle reported must end along with the application.
        for (const pid_t pid : bundle.HangingProcesses())
            EXPECT_TRUE(ProcessEnds(pid)) << pid;
        // Only the first document reached the tool; next.wav, queued behind it, never did.
        EXPECT_EQ(bundle.ToolArguments(), std::vector<std::string>{(Home() / "hang.wav").native()});
        EXPECT_FALSE(log.contains("next.wav")) << "a document behind the quit is not opened";
        EXPECT_TRUE(fs::is_empty(Home() / "tmp")) << "the private temporary folder is removed";
        // Removed so the next round's LinkTo can create the link again.
        fs::remove(Home() / "TarvikHUD");
    }
}

TEST_F(ApplicationProcessTest, ANameThatIsNotUtf8ReachesTheToolExactlyByEveryLaunch) {
    // The bundle's folder name holds a byte that is not UTF-8, so it is started only through the
    // link.
    TestBundle bundle("b\xFF");
    const QString program = LinkToStandInBundle(bundle);
    // The lossy reading of the name would find this other file instead.
    std::ofstream(Home() / "bad\xEF\xBF\xBD\xEF\xBF\xBD.wav") << "another file";
    // The real file's name ends in the bytes FF FE before .wav; the tool must receive exactly
    // these bytes.
    const std::string file = (Home() / "bad\xFF\xFE.wav").native();
    std::ofstream(file) << "media";
    // True once the tool has received count arguments, each exactly this name.
    const auto toolReceived = [&](size_t count) {
        return ToolArgumentsOnceThere(bundle, count) == std::vector<std::string>(count, file);
    };

    // The first launch becomes the running instance and passes the name on its own command line.
    QProcess& first = Launch(WithBytesFFFE(program, m_home.filePath("bad")), {}, "/bin/sh");
    EXPECT_TRUE(toolReceived(1)) << "from the command line";
    // The second launch hands the same name to the first instance and ends.
    QProcess& second = Launch(WithBytesFFFE(program, m_home.filePath("bad")), {}, "/bin/sh");
    ASSERT_TRUE(second.waitForFinished(kPatience));
    EXPECT_TRUE(toolReceived(2)) << "handed over";

    QByteArray log;
    // first is the application itself, because the shell exec'd it, so the signal reaches it.
    EXPECT_EQ(QuitBySignal(first, log), 0) << log.toStdString();
}

TEST_F(ApplicationProcessTest, ADotDotAfterALinkReachesTheFileThatTheShellMeans) {
    TestBundle bundle;
    const QString program = LinkToStandInBundle(bundle);
    fs::create_directories(Home() / "real" / "sub");
    // lnk points at real/sub, so the kernel takes lnk/.. to real, while dropping lnk/.. from the
    // name would lead to the home folder.
    fs::create_directory_symlink(Home() / "real" / "sub", Home() / "lnk");
    MadeFile("real/q.flac");
    MadeFile("q.flac"); // where taking ".." back along the name would lead
    // The expected name is the one given, joined to the working folder and not shortened.
    const std::string named = (Home() / "lnk/../q.flac").native();
    ASSERT_TRUE(fs::equivalent(named, Home() / "real" / "q.flac")) << "as the kernel reads it";

    QByteArray log;
    QProcess& first = Launch({"lnk/../q.flac"}, {}, program);
    // The log shows the name as given; the tool must then get that same string from both launches.
    EXPECT_TRUE(AwaitLine(first, log, "tarvik.runtime: OpenDocument " + QByteArray(named.c_str())))
        << log.toStdString();
    QProcess& second = Launch({"lnk/../q.flac"}, {}, program);
    ASSERT_TRUE(second.waitForFinished(kPatience));
    EXPECT_EQ(second.exitCode(), 0);

    EXPECT_EQ(ToolArgumentsOnceThere(bundle, 2), std::vector<std::string>(2, named))
        << "from the command line, then handed over";
    EXPECT_EQ(QuitBySignal(first, log), 0) << log.toStdString();
}

TEST_F(ApplicationProcessTest, ANameOfNothingOpensNothingAndItsLaunchSaysSo) {
    TestBundle bundle;
    const QString program = LinkToStandInBundle(bundle);
    const std::string present = MadeFile("present.flac").toStdString();
    const std::string other = MadeFile("other.flac").toStdString();
    // A link to a file that does not exist counts as nothing, like a missing path.
    fs::create_symlink(Home() / "gone.flac", Home() / "dangling.flac");
    const QByteArray missing = m_home.filePath("missing.mp4").toUtf8();

    QByteArray log;
    // A missing absolute path beside a real relative one: the real one still opens.
    QProcess& first = Launch({missing, "present.flac"}, {}, program);
    ASSERT_TRUE(
        AwaitLine(first, log, "tarvik.runtime: OpenDocument " + QByteArray(present.c_str())))
        << log.toStdString();
    EXPECT_TRUE(log.contains("TarvikHUD: no such file or folder: " + missing + '\n'))
        << log.toStdString();

    // A missing relative path, a real file and a dangling link, all given to a launch that hands
    // over.
    QProcess& second = Launch({"nowhere/x.flac", "other.flac", "dangling.flac"}, {}, program);
    ASSERT_TRUE(second.waitForFinished(kPatience));
    const QByteArray secondLog = second.readAll();
    EXPECT_EQ(second.exitCode(), 1) << "it handed over, but not all that it was given";
    // The whole output: each missing name is reported as it was given, and the launch prints
    // nothing else.
    EXPECT_EQ(secondLog, "TarvikHUD: no such file or folder: nowhere/x.flac\n"
                         "TarvikHUD: no such file or folder: dangling.flac\n");
    EXPECT_TRUE(AwaitLine(first, log, "tarvik.runtime: OpenDocument " + QByteArray(other.c_str())))
        << log.toStdString();

    EXPECT_EQ(ToolArgumentsOnceThere(bundle, 2), (std::vector<std::string>{present, other}));
    EXPECT_EQ(QuitBySignal(first, log), 0) << log.toStdString();
    // Only present and other are opened, and the first instance reports none of the second
    // launch's missing names.
    EXPECT_EQ(log.count("OpenDocument"), 2) << log.toStdString();
    EXPECT_EQ(log.count("no such file or folder"), 1) << "only the launch that named it says so";
}

TEST_F(ApplicationProcessTest, AnInstanceThatQuitsAfterATakeoverLeavesTheChannelToTheNewOne) {
    TestBundle bundle;
    const QString program = LinkToStandInBundle(bundle);
    const std::string taken = MadeFile("taken.flac").toStdString();
    const std::string later = MadeFile("later.flac").toStdString();

    QByteArray stalledLog;
    // This instance holds the channel; SIGSTOP then freezes it, so it can neither read nor answer
    // a hand-over.
    QProcess& stalled = Launch({}, {}, program);
    ASSERT_TRUE(AwaitLine(stalled, stalledLog, "tarvik.runtime: Open")) << stalledLog.toStdString();
    const auto stalledId = static_cast<pid_t>(stalled.processId());
    ::kill(stalledId, SIGSTOP);
    QByteArray takerLog;
    QProcess& taker = Launch({"taken.flac"}, {}, program);
    // The taker's hand-over gets no answer, so it must open the document itself.
    const bool tookOver =
        AwaitLine(taker, takerLog, "tarvik.runtime: OpenDocument " + QByteArray(taken.c_str()));
    ::kill(stalledId, SIGCONT);
    // SIGCONT was sent before this assertion, so the stalled instance runs again whichever way the
    // wait ended.
    ASSERT_TRUE(tookOver) << takerLog.toStdString();
    // Time for the stalled one to meet the hand-over that gave up on it.
    QThread::msleep(500);
    // Resumed, the stalled instance meets the abandoned hand-over, must not open its document, and
    // then quits normally.
    EXPECT_EQ(QuitBySignal(stalled, stalledLog), 0) << stalledLog.toStdString();
    EXPECT_FALSE(stalledLog.contains("OpenDocument")) << stalledLog.toStdString();

    // The stalled instance has quit; this launch reaching the taker shows that the quit left the
    // taker's channel in place.
    QProcess& next = Launch({"later.flac"}, {}, program);
    ASSERT_TRUE(next.waitForFinished(kPatience));
    const QByteArray nextLog = next.readAll();
    EXPECT_EQ(next.exitCode(), 0) << nextLog.toStdString();
    EXPECT_FALSE(nextLog.contains("tarvik.runtime: Open")) << "no instance beside the one";
    EXPECT_TRUE(
        AwaitLine(taker, takerLog, "tarvik.runtime: OpenDocument " + QByteArray(later.c_str())))
        << takerLog.toStdString();

    EXPECT_EQ(ToolArgumentsOnceThere(bundle, 2), (std::vector<std::string>{taken, later}))
        << "each file opened once";
    EXPECT_EQ(QuitBySignal(taker, takerLog), 0) << takerLog.toStdString();
    EXPECT_FALSE(QFile::exists(RuntimeFolder() + "/TarvikHUD")) << "the last one removes its own";
}

/*
 * Tests Shell, which runs a program with arguments, collects its output and error streams into one
 * text, and reports whether the program is still running. Each test gets a temporary folder and a
 * TestApplication whose DoEvents turns the event loop; WaitUntilEnded and WaitForFile poll with a
 * timeout instead of blocking. Synchronous Execute returns after the child ends, while
 * Asynchronous returns at once and relies on the event loop to drain pipes and notice the end. The
 * cases cover arguments passed without shell expansion, the environment, failed starts, large
 * output, destruction killing the child, and StopAll.
 */
#include "platform/Shell.h"

#include "platform/Application.h"
#include "tests/support/TestApplication.h"
#include "tests/support/TestBundle.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#include <signal.h>

using platform::Shell;
using platform::String;

namespace {

class ShellTest : public testing::Test {
  protected:
    // Every helper builds paths in this folder, so a folder that could not be created stops the
    // test early.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    // Turns the event loop as the report run does, until the command has
    // ended; false when it still runs after the time given.
    bool WaitUntilEnded(Shell& shell, int milliseconds = 20000) {
        QElapsedTimer waited;
        waited.start();
        while (shell.IsRunning()) {
            if (waited.elapsed() > milliseconds)
                return false;
            // Each turn of DoEvents(5) is short, so the timeout is checked often.
            m_app.DoEvents(5);
        }
        return true;
    }

    // Turns the event loop, never asking the shell, until the file exists.
    bool WaitForFile(const QString& path, int milliseconds = 20000) {
        QElapsedTimer waited;
        waited.start();
        // Because this loop never calls IsRunning, a test can tell whether the event loop by
        // itself keeps draining the child's pipes.
        while (!QFile::exists(path)) {
            if (waited.elapsed() > milliseconds)
                return false;
            m_app.DoEvents(5);
        }
        return true;
    }

    String InFolder(const char* name) const {
        return QDir(m_folder.path()).filePath(name).toStdU32String();
    }

    QTemporaryDir m_folder;
    TestApplication<platform::Application> m_app;
};

const String kSh = U"/bin/sh";

} // namespace

TEST_F(ShellTest, OutputAndErrorStreamsAreCollectedInOrder) {
    for (const int mode : {Shell::Synchronous, Shell::Asynchronous}) {
        Shell shell;
        shell.Mode = mode;
        // The child writes err to standard error between two writes to standard output; "out err
        // more" shows the streams merged in the order they were written.
        shell.Execute(kSh, {U"-c", U"printf 'out '; printf 'err' >&2; printf ' more'"});
        ASSERT_TRUE(WaitUntilEnded(shell)) << mode;
        EXPECT_EQ(shell.ReadAll(), U"out err more") << mode;
        // A second ReadAll gives an empty text, because reading consumes what was collected.
        EXPECT_EQ(shell.ReadAll(), U"") << "what was read is gone";
    }
}

TEST_F(ShellTest, SynchronousExecuteReturnsOnceTheCommandEnded) {
    Shell shell;
    shell.Execute(kSh, {U"-c", U"sleep 0.2; printf done"});
    // Mode is never set here, yet Execute waited out the 0.2 s sleep, so Synchronous is the
    // default.
    EXPECT_FALSE(shell.IsRunning());
    EXPECT_EQ(shell.ReadAll(), U"done");
}

TEST_F(ShellTest, AsynchronousExecuteReturnsAtOnceAndTheLoopSeesTheEnd) {
    Shell shell;
    shell.Mode = Shell::Asynchronous;
    QElapsedTimer elapsed;
    elapsed.start();
    shell.Execute(kSh, {U"-c", U"sleep 0.3; printf done"});
    // Returning within 250 ms of a 300 ms sleep shows that Execute did not wait; the loop then
    // sees the end at 300 ms or later.
    EXPECT_LT(elapsed.elapsed(), 250);
    EXPECT_TRUE(shell.IsRunning());
    ASSERT_TRUE(WaitUntilEnded(shell));
    EXPECT_GE(elapsed.elapsed(), 300);
    EXPECT_EQ(shell.ReadAll(), U"done");
}

TEST_F(ShellTest, ArgumentsArriveUnchanged) {
    const String injected = InFolder("injected");
    const std::vector<String> arguments = {U"two words",
                                           U"\"double\" and 'single'",
                                           U"$(touch " + injected + U") `touch " + injected +
                                               U"` $HOME",
                                           U"line one\nline two",
                                           U"",
                                           U"*",
                                           U"; exit 3 | &",
                                           U"Grüße 😀",
                                           platform::FromUtf8("not \xFF\xFE UTF-8"),
                                           U"back\\slash"};
    // With sh -c, the extra "sh" becomes $0, so every following argument lands in $@, and the loop
    // prints each one in angle brackets; any splitting, globbing or substitution would change the
    // output.
    std::vector<String> command = {U"-c", U"for a; do printf '<%s>' \"$a\"; done", U"sh"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Shell shell;
    shell.Execute(kSh, command);
    String expected;
    for (const String& argument : arguments)
        expected += U"<" + argument + U">";
    EXPECT_EQ(shell.ReadAll(), expected);
    // The command substitutions inside one argument must stay plain text, so no injected file may
    // appear.
    EXPECT_FALSE(QFile::exists(QString::fromStdU32String(injected)));
}

TEST_F(ShellTest, EnvironmentIsInheritedWithTheVariablesSet) {
    // These are set in the parent before Execute to check inheritance; one of them is then
    // overridden with SetEnvironmentVariable.
    qputenv("TARVIK_SHELL_INHERITED", "inherited");
    qputenv("TARVIK_SHELL_REPLACED", "old");
    Shell shell;
    shell.SetEnvironmentVariable(U"TARVIK_SHELL_SET", U"a b=c ü");
    shell.SetEnvironmentVariable(U"TARVIK_SHELL_REPLACED", U"new");
    // grep -c counts the entries for TARVIK_SHELL_REPLACED, so a count of 1 shows the override
    // replaced the inherited value instead of adding a second entry.
    shell.Execute(kSh, {U"-c", U"printf '%s|%s|%s|%s' \"$TARVIK_SHELL_INHERITED\" "
                               U"\"$TARVIK_SHELL_SET\" \"$TARVIK_SHELL_REPLACED\" "
                               U"\"$(env | grep -c '^TARVIK_SHELL_REPLACED=')\""});
    EXPECT_EQ(shell.ReadAll(), U"inherited|a b=c ü|new|1");
    // Cleared so the variables do not reach later tests.
    qunsetenv("TARVIK_SHELL_INHERITED");
    qunsetenv("TARVIK_SHELL_REPLACED");
}

TEST_F(ShellTest, ABareNameIsFoundOnPath) {
    Shell shell;
    // A name without a slash is looked up on PATH.
    shell.Execute(U"sh", {U"-c", U"printf found"});
    EXPECT_EQ(shell.ReadAll(), U"found");
}

TEST_F(ShellTest, AProgramThatCannotRunNeverRuns) {
    // The script is written without execute permission, so starting it must fail just as a missing
    // program does.
    const String notExecutable = InFolder("not-executable");
    { std::ofstream(platform::ToUtf8(notExecutable)) << "#!/bin/sh\nprintf ran\n"; }
    // Four programs that cannot start: an absent path, an unknown bare name, a file without
    // execute permission, and an empty name. Each, in both modes, must end within a second with no
    // output.
    for (const String& program :
         {InFolder("absent"), String(U"tarvik-no-such-command"), notExecutable, String(U"")}) {
        for (const int mode : {Shell::Synchronous, Shell::Asynchronous}) {
            Shell shell;
            shell.Mode = mode;
            shell.Execute(program, {U"argument"});
            // The failed start is reported within the first turns of the event loop.
            EXPECT_TRUE(WaitUntilEnded(shell, 1000)) << platform::ToUtf8(program) << " " << mode;
            EXPECT_EQ(shell.ReadAll(), U"") << platform::ToUtf8(program) << " " << mode;
        }
    }
}

TEST_F(ShellTest, AChattyChildNeverBlocksOnAFullPipe) {
    // 1 MiB, far beyond what a pipe holds.
    const String writeMegabyte = U"yes 0123456789abcde | head -c 1048576";
    // Unless the shell reads while the child writes, the child blocks once the pipe is full and
    // never ends; this holds in either mode.
    for (const int mode : {Shell::Synchronous, Shell::Asynchronous}) {
        Shell shell;
        shell.Mode = mode;
        shell.Execute(kSh, {U"-c", writeMegabyte});
        ASSERT_TRUE(WaitUntilEnded(shell)) << mode;
        const String text = shell.ReadAll();
        ASSERT_EQ(text.size(), 1048576u) << mode;
        // yes repeats 15 characters plus a newline, 16 bytes a line, so the first 20 characters
        // are one whole line and 4 characters of the next.
        EXPECT_EQ(text.substr(0, 20), U"0123456789abcde\n0123");
    }
}

TEST_F(ShellTest, TheEventLoopAloneKeepsAChattyChildGoing) {
    // The child creates this marker, passed to it as $0, only after writing all its output, so the
    // file appearing proves the loop alone drained the pipe.
    const QString marker = QDir(m_folder.path()).filePath("written");
    Shell shell;
    shell.Mode = Shell::Asynchronous;
    shell.Execute(kSh, {U"-c", U"yes 0123456789abcde | head -c 1048576; : > \"$0\"",
                        marker.toStdU32String()});
    ASSERT_TRUE(WaitForFile(marker)) << "the child is stuck on a full pipe";
    ASSERT_TRUE(WaitUntilEnded(shell));
    EXPECT_EQ(shell.ReadAll().size(), 1048576u);
}

TEST_F(ShellTest, TheEventLoopWakesWhenTheChildEnds) {
    Shell shell;
    shell.Mode = Shell::Asynchronous;
    shell.Execute(kSh, {U"-c", U"sleep 0.1"});
    QElapsedTimer elapsed;
    elapsed.start();
    // Each turn waits up to two seconds unless something wakes it.
    while (shell.IsRunning() && elapsed.elapsed() < 10000)
        m_app.DoEvents(2000);
    EXPECT_FALSE(shell.IsRunning());
    // With two-second turns, finishing in under 1500 ms means the child's exit woke the loop
    // before the turn timed out.
    EXPECT_LT(elapsed.elapsed(), 1500);
}

TEST_F(ShellTest, DestroyingAShellKillsAndReapsItsRunningChild) {
    const QString pidFile = QDir(m_folder.path()).filePath("pid");
    pid_t child = 0;
    QElapsedTimer elapsed;
    {
        Shell shell;
        shell.Mode = Shell::Asynchronous;
        // The shell records its own pid and then exec replaces it with sleep, so the recorded pid
        // is the very child the Shell is running.
        shell.Execute(kSh, {U"-c", U"echo $$ > \"$0\"; exec sleep 120", pidFile.toStdU32String()});
        ASSERT_TRUE(WaitForFile(pidFile));
        ASSERT_TRUE(shell.IsRunning());
        std::ifstream(pidFile.toStdString()) >> child;
        ASSERT_GT(child, 0);
        elapsed.start();
    }
    // Leaving the block destroys the Shell; this check bounds how long the destructor took to kill
    // and reap the child.
    EXPECT_LT(elapsed.elapsed(), 5000);
    // Neither running nor a zombie: the process is gone.
    errno = 0;
    // Signal 0 only tests whether the process exists; ESRCH means there is no such process, not
    // even one waiting to be reaped.
    EXPECT_EQ(::kill(child, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST_F(ShellTest, AShellCanRunAnotherCommandAfterTheFirstEnded) {
    Shell shell;
    shell.Execute(kSh, {U"-c", U"printf first"});
    // The first, synchronous run has ended, so the same object can start a second command, this
    // time in the other mode.
    EXPECT_EQ(shell.ReadAll(), U"first");
    shell.Mode = Shell::Asynchronous;
    shell.Execute(kSh, {U"-c", U"printf second"});
    ASSERT_TRUE(WaitUntilEnded(shell));
    EXPECT_EQ(shell.ReadAll(), U"second");
}

TEST_F(ShellTest, StopAllEndsEveryCommandWithWhatItStartedWithinASecond) {
    // Each records its own pid and its sleep's; the second lets both
    // ignore the request to end, so only the kill after the grace ends them.
    const String commands[] = {U"sleep 120 & echo $$ $! > \"$0\"; wait",
                               U"trap '' TERM; sleep 120 & echo $$ $! > \"$0\"; wait"};
    std::vector<std::unique_ptr<Shell>> shells;
    std::vector<pid_t> pids;
    for (const String& command : commands) {
        // Pid files are named 0 and 1, after each shell's index.
        const QString pidFile = QDir(m_folder.path()).filePath(QString::number(shells.size()));
        shells.push_back(std::make_unique<Shell>());
        shells.back()->Mode = Shell::Asynchronous;
        shells.back()->Execute(kSh, {U"-c", command, pidFile.toStdU32String()});
        ASSERT_TRUE(WaitForFile(pidFile));
        // The file exists as soon as the redirection opens it, so one more turn lets echo finish
        // writing both numbers.
        m_app.DoEvents(50);
        std::ifstream file(pidFile.toStdString());
        for (pid_t pid = 0; file >> pid;)
            pids.push_back(pid);
    }
    // Two pids for each of the two commands: the shell and its background sleep.
    ASSERT_EQ(pids.size(), 4u);
    QElapsedTimer elapsed;
    elapsed.start();

    Shell::StopAll();

    // StopAll returns within a second even though the second shell ignores TERM, so the wait
    // before the final kill has to fit in that second.
    EXPECT_LT(elapsed.elapsed(), 1000);
    for (const auto& shell : shells)
        EXPECT_FALSE(shell->IsRunning());
    // The sleeps were started by the commands, not by Shell, so this checks that StopAll also ends
    // what each command started.
    for (const pid_t pid : pids)
        EXPECT_TRUE(ProcessEnds(pid)) << pid;
}

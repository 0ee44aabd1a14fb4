#include "platform/Shell.h"

#include "platform/Runtime.h"

#include <QAbstractEventDispatcher>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// How long a command asked to end may take before it is killed.
constexpr std::chrono::milliseconds kStopGrace(300);

void Close(int& descriptor) {
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

std::string_view NameOf(std::string_view entry) {
    return entry.substr(0, entry.find('='));
}

// A descriptor that turns readable when the child ends; -1 where the kernel
// has none (before Linux 5.3), and the caller polls instead.
int OpenProcessDescriptor(pid_t child) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
#else
    (void)child;
    return -1;
#endif
}

// Whether the child has ended, leaving it unreaped: while it is a zombie its
// id, which names its process group, cannot pass to another process.
bool HasEnded(pid_t child) {
    siginfo_t info = {};
    return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
           info.si_pid == child;
}

} // namespace

// The command runs in a process group of its own, so that stopping it stops
// whatever it started too.
struct Shell::Impl {
    std::vector<std::string> environment; // NAME=VALUE entries
    pid_t child = -1;
    int output = -1;    // read end of the child's merged stdout and stderr
    int processFd = -1; // pidfd of the child
    std::string collected;
    std::unique_ptr<QSocketNotifier> outputNotifier;
    std::unique_ptr<QSocketNotifier> exitNotifier;

    // The commands running now, for stopping them all at once.
    static std::vector<Impl*>& Running() {
        static std::vector<Impl*> running;
        return running;
    }

    // The inherited environment as it was when the shell was made.
    Impl() {
        for (char** entry = environ; entry && *entry; ++entry)
            environment.emplace_back(*entry);
    }

    // A child still running is stopped and reaped, so none is left behind.
    ~Impl() {
        Stop({this});
        Release();
    }

    void Release() {
        outputNotifier.reset();
        exitNotifier.reset();
        Close(output);
        Close(processFd);
    }

    void SetVariable(const std::string& name, const std::string& value) {
        for (std::string& entry : environment)
            if (NameOf(entry) == name) {
                entry = name + "=" + value;
                return;
            }
        environment.push_back(name + "=" + value);
    }

    void CloseOutput() {
        // A notifier must never watch a closed descriptor.
        if (outputNotifier)
            outputNotifier->setEnabled(false);
        Close(output);
    }

    // Takes what the pipe holds now, so a chatty child never blocks on it.
    void Drain() {
        char buffer[65536];
        while (output >= 0) {
            const ssize_t count = ::read(output, buffer, sizeof buffer);
            if (count > 0)
                collected.append(buffer, static_cast<size_t>(count));
            else if (count < 0 && errno == EINTR)
                continue;
            else if (count < 0 && errno == EAGAIN)
                return;
            else
                CloseOutput();
        }
    }

    // True once the child has ended and is reaped.
    bool Reap(int options) {
        if (child <= 0)
            return true;
        int status = 0;
        pid_t result;
        do {
            result = ::waitpid(child, &status, options);
        } while (result < 0 && errno == EINTR);
        if (result == 0)
            return false;
        // ECHILD: SIGCHLD is ignored and the kernel reaped it already.
        child = -1;
        std::erase(Running(), this);
        if (exitNotifier)
            exitNotifier->setEnabled(false);
        Close(processFd);
        // What the child wrote before it ended is in the pipe; what later
        // writers add is not waited for.
        Drain();
        CloseOutput();
        return true;
    }

    // Asks each command to end, waits a short grace for it, then kills what
    // is left of its process group and reaps it.
    static void Stop(const std::vector<Impl*> shells) {
        std::vector<Impl*> running;
        for (Impl* shell : shells)
            if (shell->child > 0) {
                ::kill(-shell->child, SIGTERM);
                running.push_back(shell);
            }
        const auto deadline = std::chrono::steady_clock::now() + kStopGrace;
        while (std::chrono::steady_clock::now() < deadline &&
               !std::ranges::all_of(running, [](Impl* shell) { return HasEnded(shell->child); }))
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (Impl* shell : running) {
            ::kill(-shell->child, SIGKILL);
            shell->Reap(0);
        }
    }

    bool Start(const String& program, const std::vector<String>& arguments) {
        const std::string path = ToUtf8(program);
        if (path.empty())
            return false;
        std::vector<std::string> argumentBytes{path};
        for (const String& argument : arguments)
            argumentBytes.push_back(ToUtf8(argument));
        std::vector<char*> argv;
        for (std::string& argument : argumentBytes)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
        // The child's end blocks, as a child expects of its output.
        ::fcntl(ends[1], F_SETFL, 0);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // The child starts with the signals it will be stopped by at their
        // defaults, whatever this process ignores or blocks.
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGPIPE, SIGTERM, SIGINT})
            sigaddset(&defaults, signal);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        sigset_t unblocked;
        sigemptyset(&unblocked);
        posix_spawnattr_setsigmask(&attributes, &unblocked);
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK |
                                                  POSIX_SPAWN_SETPGROUP);

        // A bare name is looked up on PATH.
        const auto spawn = path.find('/') == std::string::npos ? ::posix_spawnp : ::posix_spawn;
        pid_t started = -1;
        const int error =
            spawn(&started, path.c_str(), &actions, &attributes, argv.data(), envp.data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
        if (error != 0) {
            // glibc reports a failed exec here and has reaped that child.
            ::close(ends[0]);
            return false;
        }
        child = started;
        output = ends[0];
        processFd = OpenProcessDescriptor(child);
        Running().push_back(this);
        return true;
    }

    // Wakes the event loop for output and for the child's end.
    void Watch() {
        if (!QAbstractEventDispatcher::instance())
            return;
        outputNotifier = std::make_unique<QSocketNotifier>(output, QSocketNotifier::Read);
        QObject::connect(outputNotifier.get(), &QSocketNotifier::activated, [this] { Drain(); });
        if (processFd >= 0) {
            exitNotifier = std::make_unique<QSocketNotifier>(processFd, QSocketNotifier::Read);
            QObject::connect(exitNotifier.get(), &QSocketNotifier::activated,
                             [this] { Reap(WNOHANG); });
        }
    }

    // Collects the output until the child has ended, without the event loop.
    void WaitForEnd() {
        while (child > 0) {
            if (processFd < 0 && output < 0) {
                Reap(0);
                return;
            }
            pollfd watched[2];
            nfds_t count = 0;
            if (output >= 0)
                watched[count++] = {output, POLLIN, 0};
            if (processFd >= 0)
                watched[count++] = {processFd, POLLIN, 0};
            // Without a pidfd the end shows only to a waitpid now and then.
            if (::poll(watched, count, processFd >= 0 ? -1 : 10) < 0 && errno != EINTR) {
                Drain();
                Reap(0);
                return;
            }
            Drain();
            Reap(WNOHANG);
        }
    }
};

Shell::Shell() : m_impl(std::make_unique<Impl>()) {}

Shell::~Shell() = default;

void Shell::StopAll() {
    Impl::Stop(Impl::Running());
}

void Shell::SetEnvironmentVariable(const String& name, const String& value) {
    m_impl->SetVariable(ToUtf8(name), ToUtf8(value));
}

void Shell::Execute(const String& program, const std::vector<String>& arguments) {
    // One command at a time. While the application quits, no event loop
    // would see an asynchronous command end: it does not start.
    if (m_impl->child > 0 || (Mode == Asynchronous && Quitting()))
        return;
    m_impl->Release();
    m_impl->collected.clear();
    if (!m_impl->Start(program, arguments))
        return;
    if (Mode == Synchronous)
        m_impl->WaitForEnd();
    else
        m_impl->Watch();
}

bool Shell::IsRunning() const {
    if (m_impl->child <= 0)
        return false;
    m_impl->Drain();
    return !m_impl->Reap(WNOHANG);
}

String Shell::ReadAll() {
    m_impl->Drain();
    String text = FromUtf8(m_impl->collected);
    m_impl->collected.clear();
    return text;
}

} // namespace platform

/*
 * Turns Ctrl+Q, SIGTERM and SIGINT into Quit(0): an application-wide event filter catches the key,
 * and the signal handler writes a byte to a pipe that a socket notifier watches, so Quit runs in
 * the event loop.
 */
#include "platform/QuitRequests.h"

#include "platform/Runtime.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

class QuitCommand : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Sees every key press of the application's windows before they do.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && IsQuitKey(*static_cast<QKeyEvent*>(event))) {
            Quit(0);
            // Consumed, so the focused window never sees the key.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static bool IsQuitKey(const QKeyEvent& event) {
        // Only Ctrl, alone or with the keypad flag, counts: Ctrl+Shift+Q does not match.
        return event.key() == Qt::Key_Q &&
               (event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    }
};

// The signal handler may only write to a pipe; the event loop reads it.
int g_terminationPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const char request = 1;
    [[maybe_unused]] const ssize_t written = write(g_terminationPipe[1], &request, 1);
}

} // namespace

void InstallQuitCommand() {
    static QuitCommand* command = nullptr;
    // A second call returns here; the application object owns the filter.
    if (command)
        return;
    command = new QuitCommand(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(command);
}

void WatchTerminationRequests() {
    // If the pipe cannot be made, no handler is installed.
    if (pipe2(g_terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_terminationPipe[0], QSocketNotifier::Read,
                                         QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char requests[16];
        // The read end is non-blocking, so this drains every waiting byte and stops; several
        // signals give one Quit.
        while (read(g_terminationPipe[0], requests, sizeof requests) > 0) {
        }
        Quit(0);
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls the signal interrupts instead of failing them.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace platform

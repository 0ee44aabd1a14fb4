#include "platform/Runtime.h"

#include "platform/Application.h"
#include "platform/DocumentChannel.h"
#include "platform/FolderItem.h"
#include "platform/QuitRequests.h"
#include "platform/RuntimeApplication.h"
#include "platform/RuntimeException.h"
#include "platform/Shell.h"
#include "platform/StartupNotification.h"
#include "platform/Window.h"

#include <QLockFile>
#include <QLoggingCategory>
#include <deque>
#include <iostream>
#include <system_error>

// Off unless asked for: QT_LOGGING_RULES="tarvik.runtime.info=true".
Q_LOGGING_CATEGORY(lcRuntime, "tarvik.runtime", QtWarningMsg)

namespace platform {

namespace {

constexpr int kLockWaitMilliseconds = 5000;

struct State {
    bool quitRequested = false;
    int quitCode = 0;
    // Documents wait until the Open event has returned.
    bool opened = false;
    bool delivering = false;
    std::deque<std::filesystem::path> documents;
    std::exception_ptr escaped;
    int finalResult = 0;
    // Takes the documents of later launches while this instance runs.
    std::unique_ptr<DocumentServer> server;
};

State& Current() {
    static State state;
    return state;
}

// Sets a flag for as long as the scope lasts, also when an exception leaves it.
class FlagScope {
  public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& m_flag;
};

void RethrowEscaped() {
    if (std::exception_ptr escaped = std::exchange(Current().escaped, nullptr))
        std::rethrow_exception(escaped);
}

void EscapeEventLoop(std::exception_ptr exception) {
    if (!Current().escaped)
        Current().escaped = exception;
    QCoreApplication::exit(1);
}

void FireOpen() {
    Application* application = Application::Registered();
    if (!application)
        return;
    qCInfo(lcRuntime) << "Open";
    // Clicks and keys wait until Open has decided what the windows read.
    Application::HoldUserInput(true);
    struct Release {
        ~Release() { Application::HoldUserInput(false); }
    } release;
    application->Event_Open();
}

// One at a time and in order of arrival: documents that arrive while one is
// being opened join the queue.
void DeliverDocuments() {
    State& state = Current();
    if (!state.opened || state.delivering)
        return;
    FlagScope delivering(state.delivering);
    while (!state.documents.empty() && !state.quitRequested) {
        const FolderItem document(state.documents.front());
        state.documents.pop_front();
        qCInfo(lcRuntime) << "OpenDocument" << document.NativePath().c_str();
        if (Application* application = Application::Registered())
            application->Event_OpenDocument(document);
    }
}

void QueueDocuments(Documents documents) {
    for (auto& document : documents)
        Current().documents.push_back(std::move(document));
    DeliverDocuments();
}

// The window of the first document answers the launch that handed them over.
void ReceiveHandOver(Documents documents, std::string startupId) {
    if (!startupId.empty()) {
        qCInfo(lcRuntime) << "Launch" << startupId.c_str();
        if (documents.empty())
            EndLaunch(startupId);
        else
            AwaitWindowForLaunch(startupId);
    }
    QueueDocuments(std::move(documents));
}

// Newest first, as the windows stand in front of each other.
void CloseWindows() {
    const std::vector<Window*> windows = Window::List();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        (*window)->Close(true);
}

const char* ClassName(const std::exception& exception) {
    if (dynamic_cast<const NilObjectException*>(&exception))
        return "NilObjectException";
    if (dynamic_cast<const IOException*>(&exception))
        return "IOException";
    if (dynamic_cast<const RuntimeException*>(&exception))
        return "RuntimeException";
    return "exception";
}

std::string Describe(std::exception_ptr exception) {
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        return std::string(ClassName(caught)) + ": " + caught.what();
    } catch (...) {
    }
    return "exception of an unknown kind";
}

void ReportNothingNamed(const char* name) {
    std::cerr << QCoreApplication::applicationName().toStdString()
              << ": no such file or folder: " << name << std::endl;
}

// A relative name joins the current folder as it stands, ".." and all: past
// a link, ".." leads where the kernel takes it, not back along the name. A
// name of nothing that exists gets no document but a line on standard
// error, and sets namedNothing.
Documents DocumentsNamed(int argc, char** argv, bool& namedNothing) {
    Documents documents;
    for (int i = 1; i < argc; ++i) {
        if (*argv[i] == '\0')
            continue;
        std::error_code error;
        std::filesystem::path path = std::filesystem::absolute(argv[i], error);
        if (!error && std::filesystem::exists(path, error)) {
            documents.push_back(std::move(path));
        } else {
            ReportNothingNamed(argv[i]);
            namedNothing = true;
        }
    }
    return documents;
}

} // namespace

struct Runtime::Impl {
    std::unique_ptr<RuntimeApplication> application;
    bool handedOver = false;
};

Runtime::Runtime(int& argc, char** argv) : m_impl(std::make_unique<Impl>()) {
    // Before the connection to the window system takes it from the environment.
    const std::string startupId = StartupIdOfThisLaunch();
    m_impl->application = std::make_unique<RuntimeApplication>(argc, argv, EscapeEventLoop);
    // From the start: a request that comes during the hand-over waits for the loop.
    WatchTerminationRequests();
    bool namedNothing = false;
    Documents documents = DocumentsNamed(argc, argv, namedNothing);
    if (const QString channel = DocumentChannelName(); !channel.isEmpty()) {
        // Two launches at once must not both serve the channel.
        QLockFile lock(channel + ".lock");
        lock.tryLock(kLockWaitMilliseconds);
        if (HandOverDocuments(channel, documents, startupId)) {
            m_impl->handedOver = true;
            Current().finalResult = namedNothing ? 1 : 0;
            return;
        }
        Current().server = std::make_unique<DocumentServer>(channel, ReceiveHandOver);
    }
    QueueDocuments(std::move(documents));
}

Runtime::~Runtime() {
    Current().server.reset();
    m_impl->application.reset();
}

bool Runtime::HandedOverToRunningInstance() const {
    return m_impl->handedOver;
}

int Runtime::FinalResult() const {
    return Current().finalResult;
}

void _RunFrameworkInitialization(const std::function<void()>& lateStartup) {
    // The program decides when to quit, not the last window closing.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    InstallQuitCommand();
    lateStartup();
}

int _RuntimeRun() {
    State& state = Current();
    state.opened = false;
    RethrowEscaped();
    if (!state.quitRequested)
        FireOpen();
    state.opened = true;
    RethrowEscaped();
    DeliverDocuments();
    RethrowEscaped();
    if (!state.quitRequested)
        QCoreApplication::exec();
    RethrowEscaped();
    // The request is spent: it ended this loop.
    state.quitRequested = false;
    state.finalResult = state.quitCode;
    return state.quitCode;
}

void Quit(int exitCode) {
    State& state = Current();
    if (state.quitRequested)
        return;
    state.quitRequested = true;
    state.quitCode = exitCode;
    qCInfo(lcRuntime) << "Quit" << exitCode;
    // Later launches open their documents themselves from now on.
    if (state.server)
        state.server->Close();
    CloseWindows();
    // A run waiting on its tool sees it end and returns, so the loop can.
    Shell::StopAll();
    QCoreApplication::exit(exitCode);
}

bool Quitting() {
    return Current().quitRequested;
}

void _UnhandledException(std::exception_ptr exception) {
    Current().finalResult = 1;
    std::cerr << QCoreApplication::applicationName().toStdString() << ": unhandled "
              << Describe(exception) << std::endl;
}

void _ReleaseFrameworkState() {
    // Closed windows still waiting in the queue to be destroyed go too.
    Window::DestroyAll();
    Application::ReleaseAppObject();
    Current().documents.clear();
}

} // namespace platform

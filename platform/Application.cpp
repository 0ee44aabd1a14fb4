#include "platform/Application.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

Application* g_registered = nullptr;
std::unique_ptr<Application> g_owned;
bool g_userInputHeld = false;

} // namespace

Application::Application() = default;

Application::~Application() {
    if (g_registered == this)
        g_registered = nullptr;
}

Application* Application::Registered() {
    return g_registered;
}

void Application::RegisterAppObject() {
    g_registered = this;
}

void Application::RegisterAppObject(std::unique_ptr<Application> application) {
    g_owned = std::move(application);
    if (g_owned)
        g_owned->RegisterAppObject();
}

void Application::ReleaseAppObject() {
    g_owned.reset();
}

void Application::SetMenuBar(std::shared_ptr<platform::MenuBar> menuBar) {
    m_menuBar = std::move(menuBar);
}

FolderItem Application::ExecutableFile() const {
    // The link's bytes, whatever folder names they hold: Qt's
    // applicationFilePath() gives nothing for a name that is not UTF-8.
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !path.is_absolute())
        return {};
    return FolderItem(std::move(path));
}

void Application::HoldUserInput(bool held) {
    g_userInputHeld = held;
}

void Application::DoEvents(int milliseconds) {
    const QEventLoop::ProcessEventsFlags events =
        g_userInputHeld ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
    if (milliseconds <= 0) {
        QCoreApplication::processEvents(events);
        return;
    }
    // The timer bounds the wait: it is the event that ends an idle turn.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(milliseconds);
    QCoreApplication::processEvents(events | QEventLoop::WaitForMoreEvents);
}

} // namespace platform

#include "platform/Application.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace platform {

namespace {

Application* g_registered = nullptr;

} // namespace

Application::Application() = default;

Application::~Application() {
    if (g_registered == this)
        g_registered = nullptr;
}

Application* Application::Registered() { return g_registered; }

void Application::RegisterAppObject() { g_registered = this; }

FolderItem Application::ExecutableFile() const {
    const QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty())
        return {};
    return FolderItem(path.toStdString());
}

void Application::DoEvents(int milliseconds) {
    if (milliseconds <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // The timer bounds the wait: it is the event that ends an idle turn.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(milliseconds);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace platform

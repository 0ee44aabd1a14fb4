// A program on the real runtime whose only window throws from an event
// handler once the event loop runs; the exception must leave the loop, reach
// the unhandled-exception report and end the process normally with 1.

#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/RuntimeException.h"

#include <QTimer>

namespace {

class ThrowingApplication : public platform::Application {
  protected:
    void Event_Open() override {
        QTimer::singleShot(0, [] { throw platform::RuntimeException("thrown by a handler"); });
    }
};

} // namespace

int main(int argc, char* argv[]) {
    platform::Runtime runtime(argc, argv);
    platform::Application::RegisterAppObject(std::make_unique<ThrowingApplication>());
    try {
        platform::_RunFrameworkInitialization([] {});
        platform::_RuntimeRun();
    } catch (...) {
        platform::_UnhandledException(std::current_exception());
    }
    platform::_ReleaseFrameworkState();
    return runtime.FinalResult();
}

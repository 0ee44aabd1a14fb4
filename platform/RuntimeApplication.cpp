#include "platform/RuntimeApplication.h"

namespace platform {

RuntimeApplication::RuntimeApplication(int& argc, char** argv, EscapeHandler onEscape)
    : QApplication(argc, argv), m_onEscape(onEscape) {}

bool RuntimeApplication::notify(QObject* receiver, QEvent* event) {
    // Qt cannot unwind through its own event dispatch: the exception is
    // caught here and rethrown once the event loop has returned.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        m_onEscape(std::current_exception());
        return false;
    }
}

} // namespace platform

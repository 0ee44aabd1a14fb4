#pragma once

// The Qt application behind the runtime. Internal to the platform layer.

#include <QApplication>
#include <exception>

namespace platform {

class RuntimeApplication : public QApplication {
  public:
    using EscapeHandler = void (*)(std::exception_ptr exception);

    // An exception that an event handler lets escape goes to onEscape.
    RuntimeApplication(int& argc, char** argv, EscapeHandler onEscape);

    bool notify(QObject* receiver, QEvent* event) override;

  private:
    EscapeHandler m_onEscape;
};

} // namespace platform

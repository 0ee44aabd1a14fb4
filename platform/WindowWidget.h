#pragma once

// The Qt widget behind a platform::Window: it turns Qt's events into the
// window's events. Internal to the platform layer.

#include <QWidget>

namespace platform {

class Window;

class WindowWidget : public QWidget {
public:
    explicit WindowWidget(Window& window);

    Window& Owner() const { return m_window; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Window& m_window;
};

} // namespace platform

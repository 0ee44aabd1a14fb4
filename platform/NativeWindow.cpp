/*
 * Reads and moves the window widget's top-left position, converting between whole Qt pixels and
 * float points.
 */
#include "platform/NativeWindow.h"

#include "platform/Window.h"
#include "platform/WindowWidget.h"

#include <cmath>

namespace platform {

Point NativeWindow::FrameOrigin() const {
    const QPoint origin = m_window.Widget().pos();
    return {static_cast<float>(origin.x()), static_cast<float>(origin.y())};
}

void NativeWindow::SetFrameOrigin(Point origin) {
    // lround takes halves away from zero: 10.5 goes to 11 and -10.5 to -11.
    m_window.Widget().move(static_cast<int>(std::lround(origin.x)),
                           static_cast<int>(std::lround(origin.y)));
}

} // namespace platform

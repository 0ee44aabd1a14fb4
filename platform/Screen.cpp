/*
 * Lists the screens' usable areas with the primary screen first, read from Qt's available
 * geometry. OverrideScreens stores a fixed list in shared state, and List returns that list
 * instead of asking Qt until nullopt is stored again.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <utility>

namespace platform {

namespace {

std::optional<std::vector<Screen>>& ScreensOverride() {
    static std::optional<std::vector<Screen>> screens;
    return screens;
}

Screen Available(const QScreen& screen) {
    const QRect area = screen.availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

} // namespace

std::vector<Screen> Screen::List() {
    // A forced list is returned as it stands, even when it is empty.
    if (const std::optional<std::vector<Screen>>& forced = ScreensOverride())
        return *forced;
    std::vector<Screen> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        screens.push_back(Available(*primary));
    // Any screen other than the primary is added in Qt's order. Skipping the primary keeps it from
    // being listed twice.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            screens.push_back(Available(*screen));
    return screens;
}

void Screen::OverrideScreens(std::optional<std::vector<Screen>> screens) {
    ScreensOverride() = std::move(screens);
}

} // namespace platform

#include "app/windows/WindowReach.h"

#include "platform/Screen.h"
#include "platform/Window.h"

#include <algorithm>
#include <optional>
#include <vector>

using platform::Screen;

namespace WindowReach {

namespace {

struct Position {
    long long left = 0;
    long long top = 0;
};

// How much of a span lies on another, along one axis.
long long Overlap(long long start, long long length, long long areaStart, long long areaLength) {
    const long long from = std::max(start, areaStart);
    const long long to = std::min(start + length, areaStart + areaLength);
    return std::max(0LL, to - from);
}

// The start nearest to `start` that puts the span wholly on the area; the
// area's start for a span longer than the area.
long long Within(long long start, long long length, long long areaStart, long long areaLength) {
    return std::clamp(start, areaStart, areaStart + std::max(0LL, areaLength - length));
}

long long SquaredDistance(Position a, Position b) {
    const long long dx = a.left - b.left;
    const long long dy = a.top - b.top;
    return dx * dx + dy * dy;
}

bool HalfOn(Position at, long long width, long long height, const Screen& screen) {
    const long long on = Overlap(at.left, width, screen.AvailableLeft, screen.AvailableWidth) *
                         Overlap(at.top, height, screen.AvailableTop, screen.AvailableHeight);
    return 2 * on >= width * height;
}

// Where the window comes to stand: where it is while within reach, else
// wholly on the screen that takes the shortest move.
Position Reachable(Position at, long long width, long long height,
                   const std::vector<Screen>& screens) {
    if (std::ranges::any_of(
            screens, [&](const Screen& screen) { return HalfOn(at, width, height, screen); }))
        return at;
    std::optional<Position> nearest;
    for (const Screen& screen : screens) {
        const Position on{Within(at.left, width, screen.AvailableLeft, screen.AvailableWidth),
                          Within(at.top, height, screen.AvailableTop, screen.AvailableHeight)};
        if (!nearest || SquaredDistance(at, on) < SquaredDistance(at, *nearest))
            nearest = on;
    }
    return nearest.value_or(at);
}

} // namespace

void BringWithinReach(platform::Window& window) {
    const Position at{window.Left(), window.Top()};
    const Position to = Reachable(at, window.Width(), window.Height(), Screen::List());
    if (to.left != at.left)
        window.SetLeft(static_cast<int>(to.left));
    if (to.top != at.top)
        window.SetTop(static_cast<int>(to.top));
}

} // namespace WindowReach

#pragma once

// Whether the user can reach a window: see it, grab it and drop on it. A
// window is within reach while at least half of it lies on one screen's
// available area.

namespace platform {
class Window;
}

namespace WindowReach {

// Leaves a window within reach where it is. Any other is moved the least
// distance that puts it wholly on the nearest screen (to that screen's
// top or left edge where the window is the larger). Without screens nothing
// moves.
void BringWithinReach(platform::Window& window);

} // namespace WindowReach

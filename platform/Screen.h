#pragma once

// The screens as the window system gives them: for each, the area that
// windows may take (the whole screen but for panels and docks), in the
// screen coordinates of Window.Left and Window.Top.

#include <optional>
#include <vector>

namespace platform {

class Screen {
  public:
    // The screens, the main one first; none when the window system has none.
    static std::vector<Screen> List();
    // Forces the screens that List gives; nullopt asks the window system. For tests.
    static void OverrideScreens(std::optional<std::vector<Screen>> screens);

    int AvailableLeft = 0;
    int AvailableTop = 0;
    int AvailableWidth = 0;
    int AvailableHeight = 0;
};

} // namespace platform

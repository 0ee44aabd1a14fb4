#pragma once

// A point on the screen as the native windowing system gives it: two 32-bit
// floats, x then y.

namespace platform {

struct Point {
    float x = 0;
    float y = 0;
};

} // namespace platform

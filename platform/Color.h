#pragma once

// The framework's colour: red, green and blue from 0 to 255, opaque.

#include <cstdint>

namespace platform {

struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;

    constexpr Color() = default;
    constexpr Color(int r, int g, int b) : red(r), green(g), blue(b) {}

    // A colour literal such as &cF0F0F0, written Color::Hex(0xF0F0F0).
    static constexpr Color Hex(std::uint32_t rgb) {
        return Color(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                     static_cast<int>(rgb & 0xFF));
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

} // namespace platform

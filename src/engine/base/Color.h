#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;

    friend constexpr Color operator*(Color x, Color y) {
        constexpr auto scaled = [](int p, int q) { return static_cast<std::uint8_t>(p * q / 255); };
        return {scaled(x.r, y.r), scaled(x.g, y.g), scaled(x.b, y.b), scaled(x.a, y.a)};
    }
};

inline constexpr Color kWhite{};

constexpr Color black(std::uint8_t opacity) { return {0, 0, 0, opacity}; }

/// The nearest value that a colour channel can hold.
std::uint8_t toChannel(float value);

Color blend(Color from, Color to, float amount);

/// Reads "#rrggbb" or "#rrggbbaa".
[[nodiscard]] std::optional<Color> parseColor(std::string_view text);

}  // namespace engine

/*
 * Converts colours through clamped, rounded channels and strict hexadecimal parsing.
 */
#include "engine/base/Color.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Geometry.h"

namespace engine {

std::uint8_t toChannel(float value) {
    // Zero, negatives and NaN fail the comparison and give 0; 300 is capped to 255 before
    // rounding.
    return value > 0 ? static_cast<std::uint8_t>(std::lround(std::min(value, 255.0F))) : 0;
}

Color blend(Color from, Color to, float amount) {
    const auto channel = [amount](float a, float b) { return toChannel(blend(a, b, amount)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

std::optional<Color> parseColor(std::string_view text) {
    const bool hasOpacity = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasOpacity)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so "#12x456" is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#ff8000" reads as 0xFF8000 and becomes 0xFF8000FF, opaque, so both forms share the shifts
    // below.
    if (!hasOpacity) bits = bits << 8 | 0xFF;

    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace engine

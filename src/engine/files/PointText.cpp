/*
 * Splits a braced pair at its first comma and leaves both halves to `parseNumber`.
 */
#include "engine/files/PointText.h"

#include "engine/files/NumberText.h"

namespace engine {

std::optional<Vec2> parsePoint(std::string_view text) {
    text = trimmed(text);
    const std::size_t comma = text.find(',');
    if (!text.starts_with('{') || !text.ends_with('}') || comma == std::string_view::npos) return std::nullopt;

    const std::optional<float> x = parseNumber<float>(text.substr(1, comma - 1));
    // In "{120,-40}" the comma is at 4 and the size is 9, so this takes 9 - 4 - 2 = 3 characters.
    // For "{1,2,3}" it takes "2,3", which is no number.
    const std::optional<float> y = parseNumber<float>(text.substr(comma + 1, text.size() - comma - 2));
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

}  // namespace engine

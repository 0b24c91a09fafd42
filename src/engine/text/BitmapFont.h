#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

struct BitmapGlyph {
    /// On the page, in pixels from its top-left corner.
    Rect area;
    /// From the pen at the top of the line, rightward and downward.
    Vec2 offset;
    float advance = 0;
};

struct BitmapFont {
    RefPtr<Texture> page;
    float lineHeight = 0;
    std::unordered_map<char32_t, BitmapGlyph> glyphs;
};

/// Reads a font of one page in the BMFont text format. A bad one is logged.
[[nodiscard]] std::optional<BitmapFont> loadBitmapFont(const std::string& path);

}  // namespace engine

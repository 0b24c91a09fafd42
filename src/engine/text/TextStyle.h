#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextOutline {
    Color color;
    /// 0 for none.
    float width = 0;
};

struct TextShadow {
    Color color;
    /// (0, 0) for none.
    Vec2 offset;
};

struct TextStyle {
    /// The data path of a TrueType file, or the name of a system font. Glyphs that it lacks come from other fonts.
    std::string font;
    float fontSize = 24;
    Color color;
    TextOutline outline;
    TextShadow shadow;
    TextAlign align = TextAlign::Center;
    /// When given, it is the label's size: the text wraps, is centred vertically, and shrinks until it fits.
    Size box;

    bool hasBox() const { return box.width > 0 && box.height > 0; }
};

}  // namespace engine

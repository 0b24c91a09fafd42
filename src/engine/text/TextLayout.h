#pragma once

#include <vector>

#include "engine/text/TextStyle.h"

namespace engine {

class Typeface;

/// Characters of one word that one typeface has.
struct TextRun {
    Typeface* face;
    std::u32string text;
    /// Where it starts on its baseline.
    Vec2 pen;
};

/// Text arranged in lines, in units from the bottom-left corner of its label.
struct TextLayout {
    /// Of the label.
    Size size;
    /// Around the lines.
    Rect bounds;
    /// After shrinking.
    float fontSize = 0;
    float outlineWidth = 0;
    std::vector<TextRun> runs;
};

TextLayout layOutText(std::string_view text, const TextStyle& style);

}  // namespace engine

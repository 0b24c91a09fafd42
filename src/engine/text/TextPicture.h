#pragma once

#include "engine/render/Bitmap.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct TextPicture {
    Bitmap bitmap;
    /// Where its bottom-left corner lies in the label, in pixels.
    Vec2 origin;
};

/// The part of the label that glyphs, outline and shadow may touch.
Rect reachOf(const TextLayout& layout, const TextStyle& style);

/// Empty, with a line in the log, for a text too large to be a picture.
TextPicture paintText(const TextLayout& layout, const TextStyle& style, float pixelsPerUnit);

}  // namespace engine

/*
 * Draws a laid-out text into a bitmap just large enough for glyphs, outline and shadow. paintText
 * takes the area from reachOf, prints the glyphs once as a coverage mask, derives the outline and
 * shadow masks from that one, and paints them from back to front. The masks have the bitmap's
 * dimensions, so one index means the same pixel in all of them.
 */
#include "engine/text/TextPicture.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

/// How far accents and hooks may stick out of their line, in ems.
constexpr float kOverhang = 0.08F;

int toPixel(float value) { return static_cast<int>(std::lround(value)); }

Coverage printRuns(const TextLayout& layout, const TextPicture& picture, float pixelsPerUnit) {
    const float pixelsPerEm = layout.fontSize * pixelsPerUnit;
    Coverage glyphs(picture.bitmap.width, picture.bitmap.height);
    for (const TextRun& run : layout.runs) {
        const Typeface::Imprint imprint = run.face->print(run.text, pixelsPerEm);
        const Vec2 pen = run.pen * pixelsPerUnit - picture.origin;
        // Layout heights count up from the bottom but rows count down from the top. In a picture
        // 40 high, a pen at 10 with penY 12 puts the imprint's top at row 40 - 10 - 12 = 18.
        stamp(glyphs, imprint.shape, toPixel(pen.x) - imprint.penX, glyphs.height - toPixel(pen.y) - imprint.penY);
    }
    return glyphs;
}

Coverage shifted(const Coverage& shape, Vec2 pixels) {
    Coverage moved(shape.width, shape.height);
    stamp(moved, shape, toPixel(pixels.x), -toPixel(pixels.y));
    return moved;
}

void paint(Bitmap& bitmap, const Coverage& shape, Color color) {
    for (std::size_t i = 0; i < shape.values.size(); ++i) {
        if (shape.values[i] == 0) continue;
        const std::uint8_t alpha = scaleChannel(color.a, shape.values[i]);
        const Pixel ink = premultiplied(color.r, color.g, color.b, alpha);
        Pixel& pixel = bitmap.values[i];
        for (std::size_t channel = 0; channel < pixel.size(); ++channel) {
            // The ink is already multiplied by its alpha, so it is added whole, while the old
            // pixel keeps the share 255 - alpha: with alpha 51, 204 of 255 or four fifths.
            pixel[channel] = static_cast<std::uint8_t>(ink[channel] + scaleChannel(pixel[channel], 255 - alpha));
        }
    }
}

}  // namespace

// The layout's width already includes the outline but its height does not, so the outline is added
// to the height alone. Growing by the shadow's offset and moving the centre by half of it extends
// one side: an offset of 4 to the right leaves the left edge in place and moves the right edge by
// 4.
Rect reachOf(const TextLayout& layout, const TextStyle& style) {
    const float overhang = layout.fontSize * kOverhang;
    const Vec2 shadow = style.shadow.offset;
    const Size size{layout.bounds.size.width + 2 * overhang + std::abs(shadow.x),
                    layout.bounds.size.height + 2 * (overhang + layout.outlineWidth) + std::abs(shadow.y)};
    return Rect::around(layout.bounds.center() + shadow * 0.5F, size);
}

TextPicture paintText(const TextLayout& layout, const TextStyle& style, float pixelsPerUnit) {
    if (layout.runs.empty()) return {};
    const Rect reach = Transform::scaling({pixelsPerUnit, pixelsPerUnit}).apply(reachOf(layout, style));
    // Rounding outwards keeps edge pixels: a reach from 3.4 to 10.2 becomes 3 to 11, 8 pixels
    // wide.
    const Vec2 origin{std::floor(reach.left()), std::floor(reach.bottom())};
    const Size size{std::ceil(reach.right()) - origin.x, std::ceil(reach.top()) - origin.y};
    // This must come before the bitmap and the masks are allocated.
    if (std::max(size.width, size.height) > kLargestBitmapSide) {
        logWarning("a text of %.0f x %.0f pixels is too large to draw", size.width, size.height);
        return {};
    }

    TextPicture picture{Bitmap(toPixel(size.width), toPixel(size.height)), origin};
    const Coverage glyphs = printRuns(layout, picture, pixelsPerUnit);
    const Coverage outlined = widened(glyphs, layout.outlineWidth * pixelsPerUnit);
    // The shadow is cast by the outlined shape and goes first, so that outline and glyphs cover
    // it.
    if (style.shadow.offset != Vec2{}) {
        paint(picture.bitmap, shifted(outlined, style.shadow.offset * pixelsPerUnit), style.shadow.color);
    }
    if (layout.outlineWidth > 0) paint(picture.bitmap, outlined, style.outline.color);
    // The outlined mask also covers the glyphs' own area, so they must be painted after it.
    paint(picture.bitmap, glyphs, style.color);
    return picture;
}

}  // namespace engine

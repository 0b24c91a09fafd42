/*
 * Measures and prints text with two SDL_ttf handles on the same face. The measuring handle keeps
 * one fixed size, and its results are divided by that size to give ems. The printing handle is
 * resized to the pixels wanted and yields a coverage mask together with the pen's place in it,
 * which lets the caller line runs up on a baseline.
 */
#include "engine/text/Typeface.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Surface.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// Large enough that rounding to whole pixels does not show.
constexpr int kMeasuringSize = 256;

/// Font sizes are whole points, so a low resolution gives steps of an eighth of a pixel.
constexpr int kPointsPerPixel = 8;
// This is 9 dpi, where a point is 9/72 = 1/8 pixel. A size of 20.5 pixels is thus asked for as 164
// points.
constexpr unsigned kPrintingDpi = 72 / kPointsPerPixel;

float toEms(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

Coverage toCoverage(const SDL_Surface& shades) {
    Coverage shape(shades.w, shades.h);
    // Copied row by row because a surface's rows may be padded beyond its width.
    for (int y = 0; y < shades.h; ++y) std::copy_n(rowOf(shades, y), shades.w, &shape.at(0, y));
    return shape;
}

}  // namespace

std::unique_ptr<Typeface> Typeface::open(const FontFile& file) {
    auto face = std::make_unique<Typeface>();
    face->_measuring.reset(TTF_OpenFontIndex(file.location.c_str(), kMeasuringSize, file.index));
    face->_printing.reset(TTF_OpenFontIndex(file.location.c_str(), kMeasuringSize, file.index));
    if (!face->_measuring || !face->_printing || face->lineHeight() <= 0) return nullptr;

    // Hinting would fit widths to the pixel grid of the measuring size, and they would then scale
    // badly to others.
    TTF_SetFontHinting(face->_measuring.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(face->_printing.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return face;
}

bool Typeface::has(char32_t character) const { return TTF_GlyphIsProvided32(_measuring.get(), character) != 0; }

float Typeface::ascent() const { return toEms(TTF_FontAscent(_measuring.get())); }

float Typeface::lineHeight() const { return toEms(TTF_FontHeight(_measuring.get())); }

float Typeface::widthOf(std::u32string_view text) const {
    int width = 0;
    return TTF_SizeUTF8(_measuring.get(), encodeUtf8(text).c_str(), &width, nullptr) == 0 ? toEms(width) : 0;
}

Typeface::Imprint Typeface::print(std::u32string_view text, float pixelsPerEm) {
    TTF_Font* font = _printing.get();
    const int points = std::max(static_cast<int>(std::lround(pixelsPerEm * kPointsPerPixel)), kPointsPerPixel);
    // A change of size discards SDL_ttf's cached glyphs, so it is done only when needed. The
    // points are at least 8 and the field starts at 0, so the first print sets the size; after a
    // failure the field keeps its value and the next print tries again.
    if (points != _printingPoints) {
        if (TTF_SetFontSizeDPI(font, points, kPrintingDpi, kPrintingDpi) != 0) return {};
        _printingPoints = points;
    }
    const Surface shades(TTF_RenderUTF8_Shaded(font, encodeUtf8(text).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!shades || shades->w == 0) return {};

    // The surface grows to hold glyphs that reach left of the pen or above the ascent.
    Imprint imprint{toCoverage(*shades), 0, TTF_FontAscent(font)};
    for (std::size_t i = 0; i < text.size(); ++i) {
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font, text[i], &left, nullptr, nullptr, &top, nullptr);
        // A first glyph that reaches 3 pixels left of the pen puts the pen at column 3. Likewise
        // an ascent of 30 and an accent reaching 34 put the baseline 34 rows down.
        if (i == 0) imprint.penX = std::max(-left, 0);
        imprint.penY = std::max(imprint.penY, top);
    }
    return imprint;
}

}  // namespace engine

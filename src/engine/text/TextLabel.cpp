/*
 * Lays the text out when its size or picture first needs it, then paints it to a texture that
 * serves until the text or the renderer's scale changes. `_pixelsPerUnit` records the scale at
 * which the picture was painted, and 0 marks the picture as out of date.
 */
#include "engine/text/TextLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPicture.h"

namespace engine {
namespace {

constexpr float kLargestFontSize = 400;
constexpr float kWidestOutline = 24;
constexpr float kFarthestShadow = 100;

// Written so that NaN, for which the comparison is false, gives `lowest`.
float heldTo(float value, float lowest, float highest) { return value > lowest ? std::min(value, highest) : lowest; }

TextStyle withinReason(TextStyle style) {
    style.fontSize = heldTo(style.fontSize, 1, kLargestFontSize);
    style.outline.width = heldTo(style.outline.width, 0, kWidestOutline);
    for (float* offset : {&style.shadow.offset.x, &style.shadow.offset.y}) {
        *offset = heldTo(*offset, -kFarthestShadow, kFarthestShadow);
    }
    for (float* side : {&style.box.width, &style.box.height}) *side = heldTo(*side, 0, kLargestBitmapSide);
    return style;
}

}  // namespace

TextLabel::TextLabel(std::string text, TextStyle style) : _style(withinReason(std::move(style))) {
    setText(std::move(text));
}

TextLabel::~TextLabel() = default;

Size TextLabel::size() const { return _style.hasBox() ? _style.box : layout().size; }

void TextLabel::onTextChanged() {
    _layout.reset();
    _pixelsPerUnit = 0;
}

const TextLayout& TextLabel::layout() const {
    if (!_layout) _layout = std::make_unique<TextLayout>(layOutText(text(), _style));
    return *_layout;
}

void TextLabel::draw(Renderer& renderer, const DrawState& state) {
    if (_pixelsPerUnit != renderer.pixelsPerUnit()) {
        // Text off the screen is not painted. The recorded scale stays as it was, so the next draw
        // checks again.
        if (!renderer.isOnScreen(reachOf(layout(), _style), state)) return;
        rasterize(renderer.pixelsPerUnit());
    }
    if (!_picture) return;
    // The picture is measured in pixels and has to be scaled to units: at 2 pixels per unit, 200
    // pixels span 100 units.
    const DrawState inPixels = state.within(Transform::scaling({1 / _pixelsPerUnit, 1 / _pixelsPerUnit}));
    renderer.draw(*_picture, {{}, _picture->size()}, {_pictureOrigin, _picture->size()}, inPixels);
}

void TextLabel::rasterize(float pixelsPerUnit) {
    const TextPicture painted = paintText(layout(), _style, pixelsPerUnit);
    _picture = painted.bitmap.isEmpty() ? nullptr : new Texture(painted.bitmap);
    _pictureOrigin = painted.origin;
    // Set even when the picture is empty, so that text with nothing to show is not painted anew at
    // each draw.
    _pixelsPerUnit = pixelsPerUnit;
}

}  // namespace engine

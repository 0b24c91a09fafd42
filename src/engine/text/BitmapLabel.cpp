/*
 * Looks up the glyphs when the text changes and only walks them when drawing; the pointers lead
 * into the font's own map, which has to outlive the label.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/render/Renderer.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string text, const std::string& fontPath) : _font(fonts().bitmapFont(fontPath)) {
    setText(std::move(text));
}

void BitmapLabel::onTextChanged() {
    if (!_font) return;
    _glyphs.clear();
    float width = 0;
    for (const char32_t character : decodeUtf8(text())) {
        const auto found = _font->glyphs.find(character);
        if (found == _font->glyphs.end()) continue;
        _glyphs.push_back(&found->second);
        width += found->second.advance;
    }
    setSize({width, _font->lineHeight});
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
    float pen = 0;
    for (const BitmapGlyph* glyph : _glyphs) {
        // Offsets run down from the top of the line, but the corner is counted up from its bottom:
        // with a line height of 32, an offset of 4 and a glyph 20 high, it lies at 8.
        const Vec2 corner{pen + glyph->offset.x, _font->lineHeight - glyph->offset.y - glyph->area.size.height};
        renderer.draw(*_font->page, glyph->area, {corner, glyph->area.size}, state);
        pen += glyph->advance;
    }
}

}  // namespace engine

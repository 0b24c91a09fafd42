#pragma once

#include "engine/text/Label.h"

namespace engine {

struct BitmapFont;
struct BitmapGlyph;

/// One line of text made of the pictures of a bitmap font. With a bad font, which is logged once, it shows nothing.
class BitmapLabel final : public Label {
public:
    BitmapLabel(std::string text, const std::string& fontPath);

private:
    void onTextChanged() override;
    void draw(Renderer& renderer, const DrawState& state) override;

    const BitmapFont* _font;
    /// Characters that the font lacks are left out.
    std::vector<const BitmapGlyph*> _glyphs;
};

}  // namespace engine

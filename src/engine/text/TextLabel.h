#pragma once

#include "engine/text/Label.h"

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
};

/// Text set in an outline font. It is measured only when asked and rasterised only when drawn after a change.
class TextLabel final : public Label {
public:
    explicit TextLabel(std::string text = {}, TextStyle style = {});

    Size size() const override;

private:
    void onTextChanged() override;
};

}  // namespace engine

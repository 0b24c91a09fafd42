#pragma once

#include "engine/text/Label.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Texture;
struct TextLayout;

/// Text set in an outline font. It is measured only when asked and rasterised only when drawn after a change.
class TextLabel final : public Label {
public:
    explicit TextLabel(std::string text = {}, TextStyle style = {});
    ~TextLabel() override;

    Size size() const override;

private:
    void onTextChanged() override;
    void draw(Renderer& renderer, const DrawState& state) override;

    const TextLayout& layout() const;
    void rasterize(float pixelsPerUnit);

    TextStyle _style;
    mutable std::unique_ptr<TextLayout> _layout;
    RefPtr<Texture> _picture;
    /// The picture's bottom-left corner, in its own pixels.
    Vec2 _pictureOrigin;
    /// That the picture was made for; 0 while it is out of date.
    float _pixelsPerUnit = 0;
};

}  // namespace engine

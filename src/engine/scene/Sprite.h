#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrames.h"
#include "engine/scene/Node.h"

namespace engine {

/// The borders of a picture that keep their size while the rest stretches.
struct Slices {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend constexpr bool operator==(Slices, Slices) = default;
};

/// A picture stretched over the node's size, anchored at its centre. A sprite without a size takes its picture's.
class Sprite final : public Node {
public:
    /// One that shows nothing.
    Sprite();

    /// Null when there is no such picture.
    static Sprite* fromFile(const std::string& path);
    static Sprite* fromTexture(Texture* texture);
    static Sprite* fromFrame(const std::string& frameName);

    Texture* texture() const { return _frame.texture; }
    /// Null shows nothing.
    void setTexture(Texture* texture);
    void setFrame(const SpriteFrame& frame);
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setSlices(Slices slices) { _slices = slices; }
    void setBlendMode(BlendMode mode) { _blend = mode; }

private:
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawStretched(Renderer& renderer, const DrawState& state) const;
    void drawSliced(Renderer& renderer, const DrawState& state) const;

    SpriteFrame _frame;
    Slices _slices;
    BlendMode _blend = BlendMode::Normal;
    bool _flippedX = false;
};

namespace actions {

/// On a sprite: shows each picture file for `secondsEach`, and stays on the last.
Action flipThrough(const std::vector<std::string>& paths, float secondsEach);

}  // namespace actions
}  // namespace engine

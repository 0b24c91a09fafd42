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

    Texture* texture() const;
    /// Null shows nothing.
    void setTexture(Texture* texture);
    void setFrame(const SpriteFrame& frame);
    void setFlippedX(bool flipped);
    bool isFlippedX() const;
    void setSlices(Slices slices);
    void setBlendMode(BlendMode mode);
};

namespace actions {

/// On a sprite: shows each picture file for `secondsEach`, and stays on the last.
Action flipThrough(const std::vector<std::string>& paths, float secondsEach);

}  // namespace actions
}  // namespace engine

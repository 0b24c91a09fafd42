#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a part of its picture, from the left. It is anchored at its centre.
class LoadingBar final : public Node {
public:
    LoadingBar();

    /// A bar without a size takes its picture's.
    void setPicture(Texture* texture);
    float percent() const { return _percent; }
    /// Held to 0..100.
    void setPercent(float percent);

private:
    void draw(Renderer& renderer, const DrawState& state) override;

    RefPtr<Texture> _picture;
    float _percent = 100;
};

}  // namespace engine

#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A rectangle of one colour. Unlike a tint, the colour does not pass to its children.
class ColorLayer final : public Node {
public:
    ColorLayer(Color color, Size size) : _fill(color) { setSize(size); }

private:
    void draw(Renderer& renderer, const DrawState& state) override {
        renderer.fill({{}, size()}, {state.toWorld, state.color * _fill, state.globalZ});
    }

    Color _fill;
};

}  // namespace engine

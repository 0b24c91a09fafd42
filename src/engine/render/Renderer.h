#pragma once

#include "engine/render/DrawState.h"

namespace engine {

enum class BlendMode { Normal, Add };

/// Collects the quads of a frame and draws them in as few calls as their order allows.
class Renderer final {
public:
    void beginFrame(Size /*visibleSize*/, Rect /*viewport*/) {}
    /// A rectangle of the state's colour.
    void fill(Rect /*rect*/, const DrawState& /*state*/) {}
    void endFrame() {}
};

Renderer& renderer();

}  // namespace engine

#pragma once

#include "engine/base/Counted.h"
#include "engine/render/DrawState.h"

namespace engine {

class QuadQueue;
class Texture;

enum class BlendMode { Normal, Add };

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
};

/// Collects the quads of a frame and draws them in as few calls as their order allows.
class Renderer final {
public:
    Renderer();
    ~Renderer();

    /// Needs the GL context, until `endFrame`. What lies outside the viewport turns black.
    void beginFrame(Size visibleSize, Rect viewport);
    /// Shows `area` of the texture, in pixels from its top-left corner, in the rectangle `place`. The state's space is
    /// taken to have one unit a pixel of the texture: its scale chooses the mipmap level, and where that makes one
    /// pixel of the texture one of the screen, the corners move to whole pixels so that nothing blurs.
    void draw(Texture& texture, Rect area, Rect place, const DrawState& state, BlendMode blend = BlendMode::Normal);
    /// A rectangle of the state's colour.
    void fill(Rect rect, const DrawState& state);
    void endFrame();

    bool isOnScreen(Rect place, const DrawState& state) const;
    /// Unlike the view's, it follows a window that is resized.
    float pixelsPerUnit() const { return _toPixels.xAxis.x; }
    Rect viewport() const { return _viewport; }
    /// Of the last frame.
    RenderStats stats() const { return _stats; }

private:
    unsigned programFor(const DrawState& state);

    Size _visibleSize;
    Rect _viewport;
    Transform _toPixels;
    RenderStats _stats;
    std::unique_ptr<QuadQueue> _queue;
    RefPtr<ShaderProgram> _standardProgram;
    RefPtr<Texture> _white;
};

Renderer& renderer();

}  // namespace engine

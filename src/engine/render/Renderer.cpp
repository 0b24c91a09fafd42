#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/Atlas.h"
#include "engine/render/QuadQueue.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr const char* kStandardFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;

void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

/// Bilinear filtering starts to skip pixels at half size, so the next level takes over a little before. Mixing two
/// levels instead would cost software GL two thirds more a frame.
constexpr float kSmallestLevelScale = 0.56F;

constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

struct Level {
    const Patch& patch;
    /// Of the full size.
    float fraction;
};

Level chooseLevel(const std::vector<Patch>& levels, const Transform& toPixels) {
    const auto squared = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
    const float scale = std::sqrt(std::max(squared(toPixels.xAxis), squared(toPixels.yAxis)));
    std::size_t index = 0;
    float fraction = 1;
    for (; index + 1 < levels.size() && scale < fraction * kSmallestLevelScale; ++index) fraction /= 2;
    return {levels[index], fraction};
}

/// Whether the map is a shift, quarter turn or mirroring of a plain scaling by `scale`.
bool isUprightAt(const Transform& map, float scale) {
    constexpr float kTolerance = 1e-4F;
    const auto fits = [scale](Vec2 axis) {
        const auto [shorter, longer] = std::minmax({std::abs(axis.x), std::abs(axis.y)});
        return shorter < kTolerance && std::abs(longer - scale) < kTolerance;
    };
    return fits(map.xAxis) && fits(map.yAxis);
}

/// Centred things often lie exactly between two pixels, where neighbours must not be rounded apart.
Vec2 toWholePixel(Vec2 point) {
    constexpr float kPastHalf = 0.51F;
    return {std::floor(point.x + kPastHalf), std::floor(point.y + kPastHalf)};
}

/// A premultiplied colour without alpha hides nothing, so it adds to what is there without a change of blending.
Pixel vertexColor(Color color, BlendMode blend) {
    Pixel pixel = premultiplied(color.r, color.g, color.b, color.a);
    if (blend == BlendMode::Add) pixel.back() = 0;
    return pixel;
}

}  // namespace

Renderer::Renderer()
    : _queue(std::make_unique<QuadQueue>()),
      _standardProgram(new ShaderProgram("the standard program", kStandardFragmentSource)) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(Size visibleSize, Rect viewport) {
    _visibleSize = visibleSize;
    _viewport = viewport;
    const float scale = viewport.size.width / visibleSize.width;
    _toPixels = Transform::scaling({scale, scale});
}

bool Renderer::isOnScreen(Rect place, const DrawState& state) const {
    const Rect box = state.toWorld.apply(place);
    // A sum is finite only when all its terms are.
    return box.right() > 0 && box.left() < _visibleSize.width && box.top() > 0 && box.bottom() < _visibleSize.height &&
           box.size.width > 0 && box.size.height > 0 && std::isfinite(box.size.width + box.size.height);
}

void Renderer::draw(Texture& texture, Rect area, Rect place, const DrawState& state, BlendMode blend) {
    if (state.color.a == 0 || !isOnScreen(place, state) || texture.levels().empty()) return;

    const Transform toPixels = _toPixels * state.toWorld;
    const Level level = chooseLevel(texture.levels(), toPixels);
    const bool snaps = isUprightAt(toPixels, level.fraction);
    const Vec2 toClip{2 / _viewport.size.width, 2 / _viewport.size.height};
    const Pixel color = vertexColor(state.color, blend);

    Quad quad{.material = {level.patch.glName(), programFor(state)}, .globalZ = state.globalZ};
    std::ranges::transform(kCorners, quad.corners.begin(), [&](Vec2 corner) {
        const Vec2 pixel = toPixels.apply(place.origin + place.size.at(corner));
        const Vec2 source = area.origin + area.size.at({corner.x, 1 - corner.y});
        return Vertex{(snaps ? toWholePixel(pixel) : pixel) * toClip - Vec2{1, 1},
                      level.patch.texCoordOf(source * level.fraction), color};
    });
    _queue->add(quad);
}

unsigned Renderer::programFor(const DrawState& state) {
    const unsigned own = state.program ? state.program->glName() : 0;
    return own != 0 ? own : _standardProgram->glName();
}

void Renderer::fill(Rect rect, const DrawState& state) {
    if (!_white) {
        Bitmap dot(1, 1);
        dot.at(0, 0).fill(255);
        _white = new Texture(dot);
    }
    draw(*_white, {{}, _white->size()}, rect, state);
}

void Renderer::endFrame() {
    glViewport(static_cast<GLint>(_viewport.left()), static_cast<GLint>(_viewport.bottom()),
               static_cast<GLsizei>(_viewport.size.width), static_cast<GLsizei>(_viewport.size.height));
    // Premultiplied blending keeps an opaque window opaque.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    _stats.quads = _queue->size();
    _stats.drawCalls = _queue->flush();
}

}  // namespace engine

/*
 * Draws a picture, or a part of one, over a node's size, either stretched as a whole or cut into
 * nine pieces. The factories and setTexture all go through setFrame, which stores the picture and
 * may size the node by it. At each draw the flip is applied first, then the slices decide which
 * way of drawing is used. flipThrough changes the picture over time through the same setTexture.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Where a side is cut into its two borders and the middle. Borders that do not fit shrink alike.
std::array<float, 4> cut(float length, float first, float last) {
    first = std::max(first, 0.0F);
    last = std::max(last, 0.0F);
    // With a length of 10 and borders of 15 and 5, fit is 0.5 and the cuts are 0, 7.5, 7.5 and 10,
    // which leaves no middle.
    const float fit = first + last > length ? length / (first + last) : 1;
    return {0, first * fit, length - last * fit, length};
}

class ShowPicture final : public ActionStep {
public:
    explicit ShowPicture(Texture* picture) : _picture(picture) {}

    std::optional<float> advance(Node& node, float seconds, const bool& /*stopped*/) override {
        if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setTexture(_picture);
        return seconds;
    }

private:
    RefPtr<Texture> _picture;
};

}  // namespace

Sprite::Sprite() { setAnchor({0.5F, 0.5F}); }

Sprite* Sprite::fromFile(const std::string& path) { return fromTexture(textures().load(path)); }

Sprite* Sprite::fromTexture(Texture* texture) {
    if (!texture) return nullptr;
    auto* sprite = make<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::fromFrame(const std::string& frameName) {
    const SpriteFrame* frame = spriteFrames().find(frameName);
    if (!frame) return nullptr;
    auto* sprite = make<Sprite>();
    sprite->setFrame(*frame);
    return sprite;
}

void Sprite::setTexture(Texture* texture) { setFrame({texture, {{}, texture ? texture->size() : Size{}}}); }

void Sprite::setFrame(const SpriteFrame& frame) {
    _frame = frame;
    // A size once set stays: after a picture of 64 by 64, one of 32 by 32 is stretched to 64 by
    // 64.
    if (size() == Size{}) setSize(frame.area.size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!_frame.texture) return;
    // The negative scale mirrors the drawing, and the width brings it back over the node.
    const DrawState facing = _flippedX ? state.within(Transform::scaling({-1, 1}, {size().width, 0})) : state;
    _slices == Slices{} ? drawStretched(renderer, facing) : drawSliced(renderer, facing);
}

void Sprite::drawStretched(Renderer& renderer, const DrawState& state) const {
    const Size picture = _frame.area.size;
    const DrawState stretched = state.within(Transform::stretching(picture, size()));
    renderer.draw(*_frame.texture, _frame.area, {{}, picture}, stretched, _blend);
}

void Sprite::drawSliced(Renderer& renderer, const DrawState& state) const {
    const Rect& area = _frame.area;
    const auto fromX = cut(area.size.width, _slices.left, _slices.right);
    const auto fromY = cut(area.size.height, _slices.top, _slices.bottom);
    const auto toX = cut(size().width, _slices.left, _slices.right);
    const auto toY = cut(size().height, _slices.top, _slices.bottom);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect from{area.origin + Vec2{fromX[col], fromY[row]},
                            {fromX[col + 1] - fromX[col], fromY[row + 1] - fromY[row]}};
            // Cuts run down from the top but the node's y runs up: at a height of 100 with borders
            // of 10 and 20, the top row starts at y 90.
            const Rect to{{toX[col], size().height - toY[row + 1]}, {toX[col + 1] - toX[col], toY[row + 1] - toY[row]}};
            renderer.draw(*_frame.texture, from, to, state, _blend);
        }
    }
}

Action actions::flipThrough(const std::vector<std::string>& paths, float secondsEach) {
    std::vector<Action> steps;
    for (const std::string& path : paths) {
        // Loaded while the action is built, not when its turn comes; the step holds a reference
        // until then.
        steps.push_back(std::make_unique<ShowPicture>(textures().load(path)));
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

}  // namespace engine

#include "engine/widget/LoadingBar.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

LoadingBar::LoadingBar() { setAnchor({0.5F, 0.5F}); }

void LoadingBar::setPicture(Texture* texture) {
    _picture = texture;
    if (texture && size() == Size{}) setSize(texture->size());
}

void LoadingBar::setPercent(float percent) { _percent = percent > 0 ? std::min(percent, 100.0F) : 0; }

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    if (!_picture) return;
    const Size whole = _picture->size();
    // A part of whole pixels keeps the picture from wavering as the bar grows.
    const Rect shown{{}, {std::round(whole.width * _percent / 100), whole.height}};
    renderer.draw(*_picture, shown, shown, state.within(Transform::stretching(whole, size())));
}

}  // namespace engine

/*
 * Draws a face sprite and turns touches into phases for the handler. Touches only set a flag;
 * update() moves the dip towards it, and render() applies the dip and the dimming to the draw
 * state that the whole button is rendered with.
 */
#include "engine/widget/Button.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPressedScale = 0.93F;
constexpr float kDipSeconds = 0.05F;
constexpr float kRiseSeconds = 0.12F;
constexpr Color kPressedTint{228, 228, 228};
constexpr Color kDisabledTint{150, 150, 150};

}  // namespace

void Button::setPicture(Texture* texture, Slices slices) {
    if (!_face) _face = make<Sprite>();
    _face->setAnchor({});
    _face->setTexture(texture);
    _face->setSlices(slices);
    if (texture && size() == Size{}) setSize(texture->size());
}

void Button::update(float seconds) {
    // A full press takes 0.05 seconds and a full return 0.12. A release halfway down rises from
    // there without a jump.
    _dip = std::clamp(_pressed ? _dip + seconds / kDipSeconds : _dip - seconds / kRiseSeconds, 0.0F, 1.0F);
}

void Button::render(Renderer& renderer, const DrawState& parentState) {
    DrawState state = parentState;
    if (_dip > 0) {
        const float factor = blend(1.0F, kPressedScale, _dip);
        // The offset holds the centre still: with the centre at 100 and a factor of 0.93, 93 + 7
        // gives 100 again.
        state = state.within(Transform::scaling({factor, factor}, bounds().center() * (1 - factor)));
        state.color = state.color * blend(kWhite, kPressedTint, _dip);
    }
    if (!isEnabled()) state.color = state.color * kDisabledTint;
    Widget::render(renderer, state);
}

void Button::draw(Renderer& renderer, const DrawState& state) {
    if (!_face) return;
    // The face is not a child, so its size and program are brought up to date at each draw.
    _face->setSize(size());
    _face->setProgram(program());
    _face->render(renderer, state);
}

void Button::onTouchBegan(const Touch& /*touch*/) {
    startUpdates();
    report(TouchPhase::Began, true);
}

void Button::onTouchMoved(const Touch& touch) { report(TouchPhase::Moved, contains(touch.location)); }

void Button::onTouchEnded(const Touch& touch) {
    report(contains(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled, false);
}

void Button::onTouchCancelled() { report(TouchPhase::Cancelled, false); }

void Button::report(TouchPhase phase, bool pressed) {
    _pressed = pressed;
    // The handler may replace itself.
    if (const auto handler = _handler) handler(phase);
}

}  // namespace engine

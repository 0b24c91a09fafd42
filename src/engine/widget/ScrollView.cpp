/*
 * Moves a content node up and down inside the view by drag, throw and wheel. A drag moves the
 * content at once while update() measures its speed; a fast release or a wheel turn sets a glide,
 * which update() works off a share at a time. Every move goes through scrollTo(), which keeps the
 * limits.
 */
#include "engine/widget/ScrollView.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// The finger's speed is averaged over about this long, so one that rests before it lifts throws nothing.
constexpr float kSpeedMemorySeconds = 0.04F;
constexpr float kSlowestThrow = 80;
constexpr float kFastestThrow = 7000;
constexpr float kThrowDecaySeconds = 0.38F;
constexpr float kUnitsPerNotch = 150;
constexpr float kWheelDecaySeconds = 0.08F;
constexpr float kShortestGlide = 0.5F;

/// The share of something that decays within `seconds`.
float decayedShare(float seconds, float decaySeconds) { return 1 - std::exp(-seconds / decaySeconds); }

}  // namespace

ScrollView::ScrollView() : _content(attach(make<Node>(), kContentZOrder)) {
    setAnchor({});
    startUpdates();
    listenToWheel([this](float notches, Event& event) { onWheelTurned(notches, event); });
}

void ScrollView::jumpTo(float contentY) {
    _glide = {};
    scrollTo(contentY);
}

void ScrollView::update(float seconds) {
    if (_drag && seconds > 0) {
        // Moves within one frame add up. Taking them out makes a frame without moves count as
        // speed 0.
        const float speed = std::exchange(_drag->movedThisFrame, 0) / seconds;
        _drag->speed = blend(_drag->speed, speed, decayedShare(seconds, kSpeedMemorySeconds));
    }
    if (_glide.distanceLeft != 0) glide(seconds);
}

void ScrollView::glide(float seconds) {
    // Taking a share each time would never quite arrive, so the last half unit goes in one step.
    const bool arrives = std::abs(_glide.distanceLeft) < kShortestGlide;
    const float step = _glide.distanceLeft * (arrives ? 1 : decayedShare(seconds, _glide.decaySeconds));
    _glide.distanceLeft -= step;
    // False means that an edge was met, so the rest of the glide is dropped.
    if (!scrollTo(_content->position().y + step)) _glide = {};
}

bool ScrollView::scrollTo(float contentY) {
    // Content 1000 high in a view of 400 moves between -600 and 0; content lower than the view
    // stays at 0.
    const float lowest = std::min(size().height - _content->size().height, 0.0F);
    _content->setY(std::clamp(contentY, lowest, 0.0F));
    return _content->position().y == contentY;
}

void ScrollView::onTouchBegan(const Touch& /*touch*/) {
    _glide = {};
    _drag = Drag{};
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const float distance = toLocal(touch.location).y - toLocal(touch.previous).y;
    if (_drag) _drag->movedThisFrame += distance;
    scrollTo(_content->position().y + distance);
}

void ScrollView::onTouchEnded(const Touch& /*touch*/) {
    const float speed = std::clamp(_drag.value_or(Drag{}).speed, -kFastestThrow, kFastestThrow);
    // At 1000 units a second the throw covers 380, and its decay then starts at the finger's pace.
    if (std::abs(speed) >= kSlowestThrow) _glide = {speed * kThrowDecaySeconds, kThrowDecaySeconds};
    _drag.reset();
}

void ScrollView::onTouchCancelled() { _drag.reset(); }

void ScrollView::onWheelTurned(float notches, Event& event) {
    if (!takesInput() || _drag) return;
    event.stop();
    // Notches add up, but what is left of a throw would shoot off at the wheel's pace.
    const float stillToGo = _glide.decaySeconds == kWheelDecaySeconds ? _glide.distanceLeft : 0;
    // Two notches with nothing left to go give -300 units; one notch with -100 still to go gives
    // -250.
    _glide = {stillToGo - notches * kUnitsPerNotch, kWheelDecaySeconds};
}

}  // namespace engine

/*
 * Flies a star to a target after a delay and reports its arrival once. An action moves it, while
 * update() shows it, stretches it and ends the flight as soon as its front half reaches the
 * target.
 */
#include "board/matrix/GAMEShootingStar.h"

#include "board/matrix/Heading.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr float kFirstStretch = 0.7F;
constexpr float kFullStretch = 2;
// Growing from 0.7 to 2 at this speed takes 0.13 seconds.
constexpr float kStretchSpeed = 10;

}  // namespace

bool GAMEShootingStar::init(Sprite* sprite) {
    _halfWidth = attach(sprite)->size().width / 2;
    return true;
}

void GAMEShootingStar::fly(float seconds, Vec2 target, Callback callBack, float delay) {
    _targetPos = target;
    _arriveCallBack = std::move(callBack);
    _delayLeft = delay;
    setRotation(rotationTowards(position(), target));
    setScale({kFirstStretch, 1});
    setVisible(delay <= 0);
    startUpdates();
    run(actions::sequence(actions::delay(delay), actions::moveTo(seconds, target),
                          actions::call([this] { arrive(); })));
}

void GAMEShootingStar::update(float seconds) {
    setVisible(_delayLeft <= 0);
    if (_delayLeft > 0) {
        _delayLeft -= seconds;
        return;
    }
    setScale({std::min(scale().x + seconds * kStretchSpeed, kFullStretch), 1});
    if (_halfWidth * scale().x < (_targetPos - position()).length()) return;
    arrive();
    detach();
}

void GAMEShootingStar::arrive() {
    // Both the action and update() can get here; emptying the member before the call makes the
    // second visit do nothing.
    if (const Callback callback = std::exchange(_arriveCallBack, {})) callback();
}

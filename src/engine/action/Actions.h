#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// The vocabulary of animation. Every action starts from where the node is when its turn comes, and ends on exact
/// values.
namespace engine::actions {

/// Relative moves that run together add up.
Action moveBy(float seconds, Vec2 distance, Easing easing = {});
Action moveTo(float seconds, Vec2 target, Easing easing = {});
/// One arc that rises `height` above the straight way.
Action jumpTo(float seconds, Vec2 target, float height, Easing easing = {});
/// Along a cubic Bézier curve.
Action curveTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 target);
Action scaleTo(float seconds, Vec2 target, Easing easing = {});
Action scaleTo(float seconds, float target, Easing easing = {});
Action scaleBy(float seconds, float factor);
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color target);
Action tintBy(float seconds, int red, int green, int blue);
Action delay(float seconds);

Action call(Callback callback);
Action place(Vec2 position);
Action removeSelf();
/// Never ends, and hands on the time of each action step.
Action everyFrame(std::function<void(float seconds)> step);

Action sequence(std::vector<Action> steps);
/// Ends when the longer of the two has.
Action together(Action first, Action second);
Action forever(Action action);

template <std::same_as<Action>... Steps>
Action sequence(Steps... steps) {
    std::vector<Action> list;
    list.reserve(sizeof...(steps));
    (list.push_back(std::move(steps)), ...);
    return sequence(std::move(list));
}

/// Grows by `factor` and shrinks back, `seconds` each way.
inline Action pulse(float seconds, float factor) {
    return sequence(scaleBy(seconds, factor), scaleBy(seconds, 1 / factor));
}

}  // namespace engine::actions

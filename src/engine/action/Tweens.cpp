/*
 * Supplies the actions that change a node gradually. Each factory passes tween a function that
 * reads the node's present state and returns a second function, which applies a progress to it.
 * Tween calls the first when its turn comes, the second on each advance, and ends with a progress
 * of exactly 1. It then forgets the start state, so a repeated tween reads the node afresh.
 */
#include "engine/action/Actions.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace engine::actions {
namespace {

/// `Begin` looks at the node when the tween's turn comes, and returns what applies a progress from 0 to 1 to it.
template <class Begin>
class Tween final : public ActionStep {
public:
    Tween(float duration, Easing easing, Begin begin)
        : _duration(duration), _easing(easing), _begin(std::move(begin)) {}

    std::optional<float> advance(Node& node, float seconds, const bool& /*stopped*/) override {
        // Reading the node here and not in the constructor lets a later step of a sequence start
        // from where the earlier ones left it.
        if (!_apply) _apply.emplace(_begin(node));
        _elapsed += seconds;
        // A tween within the tolerance of its end counts as finished, so rounding does not cost it
        // another frame. A duration of 0 goes straight to the end and is not divided by.
        if (_elapsed < _duration - kTimeTolerance) {
            (*_apply)(_easing(static_cast<float>(_elapsed / _duration)));
            return std::nullopt;
        }
        (*_apply)(1);
        _apply.reset();
        // Clears the clock for another run and returns the surplus: 1.1 elapsed of a duration of 1
        // leaves 0.1. An end reached early through the tolerance leaves 0, not a negative time.
        return static_cast<float>(std::max(std::exchange(_elapsed, 0) - _duration, 0.0));
    }

private:
    float _duration;
    Easing _easing;
    Begin _begin;
    std::optional<std::invoke_result_t<Begin, Node&>> _apply;
    // Kept in double, so that many small frame times add up with little rounding error.
    double _elapsed = 0;
};

template <class Begin>
Action tween(float seconds, Easing easing, Begin begin) {
    return std::make_unique<Tween<Begin>>(std::max(seconds, 0.0F), easing, std::move(begin));
}

/// Takes one property from its present value to the one that `goal` makes of it.
template <class Value, class Goal>
Action change(float seconds, Easing easing, Value (Node::*get)() const, void (Node::*set)(Value), Goal goal) {
    return tween(seconds, easing, [=](Node& node) {
        const Value from = (node.*get)();
        // The goal is worked out once per run. A relative change therefore builds on the last one
        // when repeated: rotateBy 90 from 0 ends at 90, then at 180.
        return [&node, set, from, to = Value(goal(from))](float t) { (node.*set)(blend(from, to, t)); };
    });
}

}  // namespace

Action moveBy(float seconds, Vec2 distance, Easing easing) {
    return tween(seconds, easing, [distance](Node& node) {
        return [&node, distance, from = node.position(), last = node.position()](float t) mutable {
            // Takes in whatever else moved the node since the last call. With a distance of 10, a
            // shift of 3 by another action moves the start by 3, and the node ends 13 from where
            // it began.
            from += node.position() - last;
            last = from + distance * t;
            node.setPosition(last);
        };
    });
}

// A jump of height 0 is a straight line.
Action moveTo(float seconds, Vec2 target, Easing easing) { return jumpTo(seconds, target, 0, easing); }

Action jumpTo(float seconds, Vec2 target, float height, Easing easing) {
    return tween(seconds, easing, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            // The added arc is 0 at both ends and reaches the full height at t = 0.5, where 4 *
            // 0.5 * 0.5 is 1.
            node.setPosition(blend(from, target, t) + Vec2{0, 4 * height * t * (1 - t)});
        };
    });
}

Action curveTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 target) {
    return tween(seconds, {}, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            const float u = 1 - t;
            // The four weights add up to 1. At t = 0 only the start counts, at t = 1 only the
            // target; the control points pull the path without lying on it in general.
            node.setPosition(from * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) +
                             target * (t * t * t));
        };
    });
}

Action scaleTo(float seconds, Vec2 target, Easing easing) {
    return change<Vec2>(seconds, easing, &Node::scale, &Node::setScale, [target](Vec2) { return target; });
}

Action scaleTo(float seconds, float target, Easing easing) { return scaleTo(seconds, Vec2{target, target}, easing); }

Action scaleBy(float seconds, float factor) {
    return change<Vec2>(seconds, {}, &Node::scale, &Node::setScale, [factor](Vec2 from) { return from * factor; });
}

Action rotateTo(float seconds, float degrees) {
    return change(seconds, {}, &Node::rotation, &Node::setRotation, [degrees](float) { return degrees; });
}

Action rotateBy(float seconds, float degrees) {
    return change(seconds, {}, &Node::rotation, &Node::setRotation, [degrees](float from) { return from + degrees; });
}

Action fadeOut(float seconds) {
    return tween(seconds, {}, [](Node& node) {
        // Starts from the present opacity, so a node that is already half faded does not flash up
        // first.
        return
            [&node, from = static_cast<float>(node.opacity())](float t) { node.setOpacity(toChannel(from * (1 - t))); };
    });
}

Action tintTo(float seconds, Color target) {
    return change(seconds, {}, &Node::tint, &Node::setTint, [target](Color) { return target; });
}

Action tintBy(float seconds, int red, int green, int blue) {
    return change(seconds, {}, &Node::tint, &Node::setTint, [=](Color from) {
        const auto channel = [](int value) { return toChannel(static_cast<float>(value)); };
        return Color{channel(from.r + red), channel(from.g + green), channel(from.b + blue)};
    });
}

Action delay(float seconds) {
    // Applies nothing; the tween's clock alone makes the wait, and hands on its surplus time.
    return tween(seconds, {}, [](Node&) { return [](float) {}; });
}

}  // namespace engine::actions

/*
 * Supplies the actions that take no time and those that combine others. They work together through
 * the result of advance: nothing means still running, and a number is the time left over, which
 * the next action uses up at once. That keeps chains exact even when a frame spans several
 * actions. The combining actions reset themselves when they finish, so they can be run again
 * inside forever.
 */
#include <array>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine::actions {
namespace {

template <class Effect>
class Instant final : public ActionStep {
public:
    explicit Instant(Effect effect) : _effect(std::move(effect)) {}

    std::optional<float> advance(Node& node, float seconds, const bool& /*stopped*/) override {
        _effect(node);
        // Uses up no time, so what follows in a sequence still gets the full amount.
        return seconds;
    }

private:
    Effect _effect;
};

template <class Effect>
Action instant(Effect effect) {
    return std::make_unique<Instant<Effect>>(std::move(effect));
}

class Sequence final : public ActionStep {
public:
    explicit Sequence(std::vector<Action> steps) : _steps(std::move(steps)) {}

    std::optional<float> advance(Node& node, float seconds, const bool& stopped) override {
        for (; _current < _steps.size(); ++_current) {
            // Checked before each step, because the one before may have run a callback that
            // stopped this action or put the node to sleep. _current stays put, so a node that
            // wakes goes on from here.
            if (stopped || !node.isAwake()) return std::nullopt;
            const std::optional<float> left = _steps[_current]->advance(node, seconds, stopped);
            if (!left) return std::nullopt;
            // For a delay of 0.2, a call and a delay of 0.3, an advance by 0.25 ends the first
            // delay, makes the call and puts 0.05 into the second delay.
            seconds = *left;
        }
        _current = 0;
        return seconds;
    }

private:
    std::vector<Action> _steps;
    std::size_t _current = 0;
};

class Together final : public ActionStep {
public:
    Together(Action first, Action second) : _strands{{{std::move(first)}, {std::move(second)}}} {}

    std::optional<float> advance(Node& node, float seconds, const bool& stopped) override {
        // The longer strand decides: if one leaves 0.3 and the other 0.1, the result is 0.1.
        float leastLeft = seconds;
        for (Strand& strand : _strands) {
            // A strand that ended in an earlier frame must not be advanced, as that would begin it
            // anew.
            if (strand.finished || stopped) continue;
            const std::optional<float> left = strand.action->advance(node, seconds, stopped);
            strand.finished = left.has_value();
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        if (!_strands[0].finished || !_strands[1].finished) return std::nullopt;
        for (Strand& strand : _strands) strand.finished = false;
        return leastLeft;
    }

private:
    struct Strand {
        Action action;
        bool finished = false;
    };

    std::array<Strand, 2> _strands;
};

class Forever final : public ActionStep {
public:
    explicit Forever(Action action) : _action(std::move(action)) {}

    std::optional<float> advance(Node& node, float seconds, const bool& stopped) override {
        while (!stopped) {
            const std::optional<float> left = _action->advance(node, seconds, stopped);
            // An action that takes no time runs once a frame.
            if (!left || *left >= seconds) break;
            // Leftover time goes into the next round: a delay of 0.1 advanced by 0.25 ends twice
            // and is 0.05 into its third round.
            seconds = *left;
        }
        return std::nullopt;
    }

private:
    Action _action;
};

class EveryFrame final : public ActionStep {
public:
    explicit EveryFrame(std::function<void(float)> step) : _step(std::move(step)) {}

    std::optional<float> advance(Node& /*node*/, float seconds, const bool& /*stopped*/) override {
        _step(seconds);
        return std::nullopt;
    }

private:
    std::function<void(float)> _step;
};

}  // namespace

Action call(Callback callback) {
    return instant([callback = std::move(callback)](Node&) {
        // An empty callback is allowed and does nothing.
        if (callback) callback();
    });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return instant([](Node& node) { node.detach(); });
}

Action everyFrame(std::function<void(float)> step) { return std::make_unique<EveryFrame>(std::move(step)); }

Action sequence(std::vector<Action> steps) { return std::make_unique<Sequence>(std::move(steps)); }

Action together(Action first, Action second) { return std::make_unique<Together>(std::move(first), std::move(second)); }

Action forever(Action action) { return std::make_unique<Forever>(std::move(action)); }

}  // namespace engine::actions

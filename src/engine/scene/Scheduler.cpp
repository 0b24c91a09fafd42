/*
 * Steps actors' updates and timers, passing over actors that are not awake, whose timers keep the
 * time they had. A timer that ends is only marked, by a null owner, and leaves the list in
 * forgetEndedTimers. Callbacks may therefore schedule and cancel while runTimers is still going
 * through the list.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Time.h"
#include "engine/scene/Actor.h"

namespace engine {

void Scheduler::runUpdates(float seconds) {
    _updated.callEach([seconds](Actor& actor) {
        if (actor.isAwake()) actor.update(seconds);
    });
}

void Scheduler::runTimers(float seconds) {
    for (Timer& timer : _timers) {
        if (!timer.owner || !timer.owner->isAwake() || timer.scheduledInFrame == _frame) continue;
        timer.elapsed += seconds;
        if (timer.elapsed < timer.interval - kTimeTolerance) continue;

        // Time past the interval is dropped, not carried over: with an interval of 1, a timer that
        // reaches 1.25 starts again from 0.
        timer.elapsed = 0;
        if (timer.repeat == Repeat::No) timer.owner = nullptr;
        timer.callback();
    }
    forgetEndedTimers();
}

void Scheduler::forgetEndedTimers() {
    // What a callback has captured may cancel timers as it dies, so none dies while it is still in the list.
    std::list<Timer> ended;
    for (auto next = _timers.begin(); next != _timers.end();) {
        const auto timer = next++;
        if (!timer->owner) ended.splice(ended.end(), _timers, timer);
    }
}

bool Scheduler::hasCallsForNextFrame() const {
    return std::ranges::any_of(_timers, [](const Timer& timer) {
        return timer.owner && timer.owner->isAwake() && timer.repeat == Repeat::No && timer.interval == 0;
    });
}

void Scheduler::schedule(Actor& owner, std::string_view key, float interval, Repeat repeat, Callback callback) {
    cancel(owner, key);
    _timers.push_back({&owner, std::string(key), interval, 0, repeat, _frame, std::move(callback)});
}

void Scheduler::cancel(const Actor& owner, std::optional<std::string_view> onlyKey) {
    for (Timer& timer : _timers) {
        // Without a key, each timer is compared with its own, so all of the owner's match.
        if (timer.owner == &owner && timer.key == onlyKey.value_or(timer.key)) timer.owner = nullptr;
    }
}

}  // namespace engine

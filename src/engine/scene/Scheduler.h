#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Roster.h"

namespace engine {

class Actor;

/// Runs the per-frame updates and the timers that actors have asked for.
class Scheduler final {
public:
    /// Timers scheduled from now on wait for the frame after this one.
    void beginFrame() { ++_frame; }
    void runUpdates(float seconds);
    void runTimers(float seconds);
    void forgetEndedTimers();
    /// Whether an actor that is awake has put something off until the next frame.
    bool hasCallsForNextFrame() const;

private:
    friend class Actor;

    enum class Repeat { No, Yes };

    struct Timer {
        /// Null once the timer has fired or been cancelled.
        Actor* owner;
        std::string key;
        float interval;
        double elapsed;
        Repeat repeat;
        std::uint64_t scheduledInFrame;
        Callback callback;
    };

    void schedule(Actor& owner, std::string_view key, float interval, Repeat repeat, Callback callback);
    void cancel(const Actor& owner, std::optional<std::string_view> onlyKey);

    std::uint64_t _frame = 0;
    Roster<Actor> _updated;
    std::list<Timer> _timers;
};

Scheduler& scheduler();

}  // namespace engine

/*
 * Passes an actor's updates, timed calls and listeners on to the scheduler and the event
 * dispatcher, and notes in flags which of these it has used. `withdraw` unregisters only what the
 * flags name, and the destructor calls it as well.
 */
#include "engine/scene/Actor.h"

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Actor::~Actor() { withdraw(); }

void Actor::withdraw() {
    // Each flag is cleared as it is read, so a second call does nothing and the actor can register
    // anew afterwards.
    if (std::exchange(_updates, false)) scheduler()._updated.remove(this);
    if (std::exchange(_hasScheduled, false)) scheduler().cancel(*this, std::nullopt);
    if (std::exchange(_hasListened, false)) events().remove(*this, std::nullopt);
}

void Actor::startUpdates() {
    // The flag keeps a repeated call from adding the actor twice.
    if (!std::exchange(_updates, true)) scheduler()._updated.add(this);
}

void Actor::callLater(std::string_view key, float delay, Callback callback) {
    _hasScheduled = true;
    scheduler().schedule(*this, key, delay, Scheduler::Repeat::No, std::move(callback));
}

void Actor::callEvery(std::string_view key, float interval, Callback callback) {
    _hasScheduled = true;
    scheduler().schedule(*this, key, interval, Scheduler::Repeat::Yes, std::move(callback));
}

// `_hasScheduled` stays set, since calls under other keys may still be pending.
void Actor::cancelCall(std::string_view key) { scheduler().cancel(*this, key); }

ListenerId Actor::listen(std::string_view eventName, EventHandler handler) {
    // An empty name is refused; the touch, key and wheel listeners below register without a name.
    if (eventName.empty()) return ListenerId::None;
    _hasListened = true;
    return events().add(*this, eventName, InputOrder::First, std::move(handler));
}

void Actor::listenToTouches(TouchHandlers handlers, InputOrder order) {
    _hasListened = true;
    events().add(*this, {}, order, std::move(handlers));
}

void Actor::listenToKeys(KeyHandler handler, InputOrder order) {
    _hasListened = true;
    // The handler's type is named outright here, rather than left to a conversion to pick.
    events().add(*this, {}, order, EventDispatcher::Handler(std::in_place_type<KeyHandler>, std::move(handler)));
}

void Actor::listenToWheel(WheelHandler handler, InputOrder order) {
    _hasListened = true;
    events().add(*this, {}, order, EventDispatcher::Handler(std::in_place_type<WheelHandler>, std::move(handler)));
}

void Actor::stopListening(ListenerId listener) { events().remove(*this, listener); }

}  // namespace engine

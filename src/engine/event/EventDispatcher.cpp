/*
 * Delivers named events and player input to listeners that belong to actors. Custom events go out
 * in the order of joining, while input goes first to the listeners ahead of the scene and then
 * from the frontmost node backwards. A touch is offered once, when it begins; those that claim it
 * are kept in `_claimants` and hear its moves and its end or cancellation. Handlers may add or
 * remove listeners during a dispatch, so dispatches walk copies and check each listener again
 * before calling it.
 */
#include "engine/event/EventDispatcher.h"

#include <algorithm>

#include "engine/scene/SceneController.h"

namespace engine {
namespace {

constexpr std::string_view kInput;

}  // namespace

bool EventDispatcher::Listener::isLive() const { return owner && owner->isAwake(); }

ListenerId EventDispatcher::add(Actor& owner, std::string_view eventName, InputOrder order, Handler handler) {
    const auto id = static_cast<ListenerId>(++_lastId);
    _listeners[std::string(eventName)].push_back(
        std::make_shared<Listener>(Listener{id, &owner, order, std::move(handler)}));
    return id;
}

// Without an id, `value_or` compares each listener's id with itself, so all of the owner's
// listeners go.
void EventDispatcher::remove(const Actor& owner, std::optional<ListenerId> only) {
    // What a handler has captured may remove listeners as it dies, so none dies before the lists are in order.
    Listeners removed;
    for (auto& [name, listeners] : _listeners) {
        for (const auto& listener : listeners) {
            if (listener->owner != &owner || listener->id != only.value_or(listener->id)) continue;
            // A dispatch under way may still hold this listener; the null owner tells it to skip
            // the call.
            listener->owner = nullptr;
            removed.push_back(listener);
        }
        std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
    }
}

void EventDispatcher::send(std::string_view name, const void* payload) {
    const auto found = _listeners.find(name);
    // Input listeners hold other handler types, on which the `std::get` below would throw.
    if (found == _listeners.end() || name == kInput) return;

    Event event(name, payload);
    // The copy keeps the loop valid and the listeners alive when a handler changes the list.
    for (const auto& listener : Listeners(found->second)) {
        if (listener->isLive() && !event.isStopped()) std::get<EventHandler>(listener->handler)(event);
    }
}

void EventDispatcher::setInputEnabled(bool enabled) {
    _inputSwitch = enabled;
    if (!enabled) cancelTouch();
}

template <class Kind>
EventDispatcher::Listeners EventDispatcher::inputListeners() const {
    const auto all = _listeners.find(kInput);
    if (all == _listeners.end()) return {};

    Listeners ordered;
    const auto take = [&](const auto& isNext) {
        for (const auto& listener : all->second) {
            if (std::holds_alternative<Kind>(listener->handler) && isNext(*listener)) ordered.push_back(listener);
        }
    };
    take([](const Listener& listener) { return listener.order == InputOrder::First; });
    for (const Node* node : scenes().runningScene()->frontToBack()) {
        // Spares a pass over all input listeners for nodes that have never had one.
        if (!node->hasListened()) continue;
        take([node](const Listener& listener) {
            return listener.order == InputOrder::ByDrawing && listener.owner == node;
        });
    }
    return ordered;
}

template <class Kind, class Input>
void EventDispatcher::offer(Input input) {
    Event event;
    for (const auto& listener : inputListeners<Kind>()) {
        if (event.isStopped() || !isInputEnabled()) return;
        if (listener->isLive()) std::get<Kind>(listener->handler)(input, event);
    }
}

void EventDispatcher::keyReleased(KeyCode key) { offer<KeyHandler>(key); }

void EventDispatcher::wheelTurned(float notches) { offer<WheelHandler>(notches); }

void EventDispatcher::touchBegan(Vec2 location) {
    // One touch is followed at a time, so claimants of an earlier one are told that it is over.
    cancelTouch();
    _touch = {location, location, location};
    Event event;
    for (const auto& listener : inputListeners<TouchHandlers>()) {
        if (event.isStopped() || !isInputEnabled()) break;
        const auto& handlers = std::get<TouchHandlers>(listener->handler);
        if (!listener->isLive() || !handlers.began(_touch, event)) continue;
        _claimants.push_back(listener);
        if (handlers.swallows) break;
    }
    // A handler may have switched input off and then claimed the touch, after the cancelling had
    // already been done.
    if (!isInputEnabled()) cancelTouch();
}

// Going from (10, 20) to (12, 20) leaves (10, 20) in `previous`; `start` stays put.
void EventDispatcher::followFinger(Vec2 location) { _touch.previous = std::exchange(_touch.location, location); }

void EventDispatcher::touchMoved(Vec2 location) {
    followFinger(location);
    Event event;
    // A handler that switches input off empties the list.
    for (std::size_t i = 0; i < _claimants.size() && !event.isStopped(); ++i) {
        // This copy keeps the listener, and the handler being run, alive if the list is emptied
        // meanwhile.
        const auto listener = _claimants[i];
        const auto& handlers = std::get<TouchHandlers>(listener->handler);
        if (listener->isLive() && handlers.moved) handlers.moved(_touch, event);
    }
}

void EventDispatcher::touchEnded(Vec2 location) {
    followFinger(location);
    Event event;
    while (!_claimants.empty()) {
        const auto listener = std::move(_claimants.front());
        // Taken off before its handler runs, so a `cancelTouch` from inside reaches just those
        // still waiting.
        _claimants.pop_front();
        if (!listener->owner) continue;
        const auto& handlers = std::get<TouchHandlers>(listener->handler);
        // A claimant that is asleep, or comes after a stop or a switch-off, hears a cancellation
        // instead, so it can still tidy up.
        const bool completes = listener->isLive() && isInputEnabled() && !event.isStopped();
        if (const auto& handler = completes ? handlers.ended : handlers.cancelled) handler(_touch, event);
    }
}

void EventDispatcher::cancelTouch() {
    Event event;
    // The list is emptied first, so a handler that cancels again finds nothing. Sleeping owners
    // are told too, and stopping the event has no effect here.
    for (const auto& listener : std::exchange(_claimants, {})) {
        const auto& handlers = std::get<TouchHandlers>(listener->handler);
        if (listener->owner && handlers.cancelled) handlers.cancelled(_touch, event);
    }
}

InputHold::InputHold() {
    // Holds are counted, so they may overlap. The count goes up before the cancelling, so handlers
    // called by it already run under the hold.
    ++events()._inputHolds;
    events().cancelTouch();
}

InputHold::~InputHold() { --events()._inputHolds; }

}  // namespace engine

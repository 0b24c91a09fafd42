#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/event/Event.h"

namespace engine {

class Actor;

/// Delivers custom events and input. Dispatch is synchronous and may nest: a listener added during a dispatch misses
/// it, and one that was removed never fires again. Listeners are added through their owner, an `Actor`.
class EventDispatcher final {
public:
    using Handler = std::variant<EventHandler, TouchHandlers, KeyHandler, WheelHandler>;

    void send(std::string_view name, const void* payload = nullptr);

    /// The global switch for touches, keys and the wheel. It does not count: whoever sets it last wins.
    void setInputEnabled(bool enabled);
    /// The switch is on and no `InputHold` exists.
    bool isInputEnabled() const { return _inputSwitch && _inputHolds == 0; }

    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void cancelTouch();
    void keyReleased(KeyCode key);
    void wheelTurned(float notches);

private:
    friend class Actor;
    friend class InputHold;

    struct Listener {
        ListenerId id;
        /// Null once the listener has been removed.
        Actor* owner;
        InputOrder order;
        Handler handler;

        bool isLive() const;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    ListenerId add(Actor& owner, std::string_view eventName, InputOrder order, Handler handler);
    void remove(const Actor& owner, std::optional<ListenerId> only);

    template <class Kind>
    Listeners inputListeners() const;
    template <class Kind, class Input>
    void offer(Input input);
    void followFinger(Vec2 location);

    /// Listeners of input are kept under the empty name.
    std::map<std::string, Listeners, std::less<>> _listeners;
    int _lastId = 0;
    bool _inputSwitch = true;
    int _inputHolds = 0;
    Touch _touch;
    std::deque<std::shared_ptr<Listener>> _claimants;
};

/// Keeps input off for as long as it exists, whatever is done to the global switch.
class InputHold final {
public:
    InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;
    ~InputHold();
};

EventDispatcher& events();

}  // namespace engine

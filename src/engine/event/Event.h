#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

/// One dispatch on its way from listener to listener.
class Event final {
public:
    Event() = default;
    Event(std::string_view name, const void* payload) : _name(name), _payload(payload) {}

    std::string_view name() const { return _name; }

    /// What the sender of a custom event attached to it, or null.
    template <class T>
    const T* payload() const {
        return static_cast<const T*>(_payload);
    }

    /// No further listener sees this event.
    void stop() { _stopped = true; }
    bool isStopped() const { return _stopped; }

private:
    std::string_view _name;
    const void* _payload = nullptr;
    bool _stopped = false;
};

enum class KeyCode { Back = 6 };

/// The finger, in world space.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

struct TouchHandlers {
    /// Returns whether it claims the touch. Only those that do hear the rest of it.
    std::function<bool(const Touch&, Event&)> began;
    std::function<void(const Touch&, Event&)> moved;
    std::function<void(const Touch&, Event&)> ended;
    std::function<void(const Touch&, Event&)> cancelled;
    /// A touch that it claims is offered to nobody behind it.
    bool swallows = true;
};

using EventHandler = std::function<void(Event&)>;
using KeyHandler = std::function<void(KeyCode, Event&)>;
/// Notches are positive when the mouse wheel turns away from the player.
using WheelHandler = std::function<void(float notches, Event&)>;

/// The order in which listeners are offered input.
enum class InputOrder {
    /// Ahead of every node.
    First = -1,
    /// The listener's owner is a node; the one drawn last comes first.
    ByDrawing = 0,
};

enum class ListenerId { None };

}  // namespace engine

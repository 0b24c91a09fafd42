#pragma once

#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Counted.h"
#include "engine/event/Event.h"

namespace engine {

/// An object that takes part in the frame. Its update, timers and listeners wait while it is asleep, end when it dies,
/// and never keep it alive, so their callbacks may capture `this`.
class Actor : public Counted {
public:
    ~Actor() override;

    bool isAwake() const { return _awake; }

    /// From the next update step on, `update` runs once a frame.
    void startUpdates();
    virtual void update(float /*seconds*/) {}

    /// Calls once, no sooner than the next frame. A key that is still pending is scheduled anew.
    void callLater(std::string_view key, float delay, Callback callback);
    void callNextFrame(std::string_view key, Callback callback) { callLater(key, 0, std::move(callback)); }
    void callEvery(std::string_view key, float interval, Callback callback);
    void cancelCall(std::string_view key);

    ListenerId listen(std::string_view eventName, EventHandler handler);
    void listenToTouches(TouchHandlers handlers, InputOrder order = InputOrder::ByDrawing);
    /// Keys are reported when they are released.
    void listenToKeys(KeyHandler handler, InputOrder order = InputOrder::ByDrawing);
    void listenToWheel(WheelHandler handler, InputOrder order = InputOrder::ByDrawing);
    void stopListening(ListenerId listener);
    bool hasListened() const { return _hasListened; }

protected:
    void setAwake(bool awake) { _awake = awake; }
    /// Ends the update, the timers and the listeners.
    void withdraw();

private:
    bool _awake = true;
    // Most actors use none of these, and should not pay for a search when they die.
    bool _updates = false;
    bool _hasScheduled = false;
    bool _hasListened = false;
};

}  // namespace engine

#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that takes and swallows the touches that begin within its size, unless it is disabled, hidden or under a
/// hidden ancestor. It is anchored at its centre.
class Widget : public Node {
public:
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

protected:
    Widget();

    bool takesInput() const { return _enabled && isShown(); }
    bool contains(Vec2 worldPoint) const { return Rect{{}, size()}.contains(toLocal(worldPoint)); }

    virtual void onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch& touch) = 0;
    virtual void onTouchEnded(const Touch& touch) = 0;
    virtual void onTouchCancelled() = 0;

private:
    bool _enabled = true;
};

}  // namespace engine

/*
 * Routes touches to the widget's handlers: one that begins outside or while input is not taken is
 * left unclaimed, and a release after the widget was disabled or hidden arrives as a cancel.
 */
#include "engine/widget/Widget.h"

namespace engine {

Widget::Widget() {
    setAnchor({0.5F, 0.5F});
    listenToTouches({
        .began =
            [this](const Touch& touch, Event&) {
                if (!takesInput() || !contains(touch.location)) return false;
                onTouchBegan(touch);
                return true;
            },
        .moved = [this](const Touch& touch, Event&) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch, Event&) { takesInput() ? onTouchEnded(touch) : onTouchCancelled(); },
        .cancelled = [this](const Touch&, Event&) { onTouchCancelled(); },
    });
}

}  // namespace engine

#pragma once

#include "engine/widget/Widget.h"

namespace engine {

/// Moves its content up and down under the finger or the mouse wheel, with inertia, and never shows a gap above or
/// below it. It is anchored at its bottom-left corner, and neither clips nor has a scroll bar.
class ScrollView : public Widget {
public:
    static constexpr int kContentZOrder = 1;

    ScrollView();

    /// Its size is the extent that can be scrolled over; at y = 0 its bottom shows.
    Node& content() const { return *_content; }
    /// Stops any glide.
    void jumpTo(float contentY);

    void update(float seconds) override;

protected:
    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

private:
    /// A distance that is covered fast at first and ever more slowly.
    struct Glide {
        float distanceLeft = 0;
        /// The time in which what is left shrinks to about a third.
        float decaySeconds = 1;
    };

    struct Drag {
        float movedThisFrame = 0;
        float speed = 0;
    };

    void onWheelTurned(float notches, Event& event);
    void glide(float seconds);
    /// False when an end of the content was in the way.
    bool scrollTo(float contentY);

    RefPtr<Node> _content;
    std::optional<Drag> _drag;
    Glide _glide;
};

}  // namespace engine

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
    Node& content() const;
    /// Stops any glide.
    void jumpTo(float contentY);

    void update(float seconds) override;

protected:
    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;
};

}  // namespace engine

#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widget/Widget.h"

namespace engine {

/// A release outside the button cancels the touch; so does input going off.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Dips with its children while it is pressed, and is dimmed while it is disabled. Neither changes its own scale or
/// tint.
class Button final : public Widget {
public:
    /// A button without a size takes its picture's.
    void setPicture(Texture* texture, Slices slices = {});
    /// Replaces the handler.
    void setTouchHandler(std::function<void(TouchPhase)> handler);

private:
    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;
};

}  // namespace engine

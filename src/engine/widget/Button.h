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
    void setTouchHandler(std::function<void(TouchPhase)> handler) { _handler = std::move(handler); }

    void update(float seconds) override;
    void render(Renderer& renderer, const DrawState& parentState) override;

private:
    void draw(Renderer& renderer, const DrawState& state) override;
    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;
    void report(TouchPhase phase, bool pressed);

    /// No child, so that the button's children are all the node file's own.
    RefPtr<Sprite> _face;
    std::function<void(TouchPhase)> _handler;
    bool _pressed = false;
    /// From 0, at rest, to 1, fully pressed.
    float _dip = 0;
};

}  // namespace engine

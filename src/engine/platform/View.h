#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// Relates the design units that the game thinks in to the pixels of the screen.
class View final {
public:
    /// The full design width is always shown, and the visible height follows the shape of the screen.
    void fitWidth(Size design, Size screenPixels) {
        _pixelsPerUnit = screenPixels.width / design.width;
        _visibleSize = {design.width, screenPixels.height / _pixelsPerUnit};
    }

    Size visibleSize() const { return _visibleSize; }
    /// With a fixed width nothing is cropped.
    static constexpr Vec2 visibleOrigin() { return {}; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }

private:
    Size _visibleSize;
    float _pixelsPerUnit = 1;
};

View& view();

}  // namespace engine

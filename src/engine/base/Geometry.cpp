/*
 * Carries rectangles through affine maps and inverts those maps.
 */
#include "engine/base/Geometry.h"

namespace engine {

Rect Transform::apply(Rect rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // A quarter turn makes a 4 by 2 rectangle 2 by 4; absolute values keep mirrored sizes
    // positive.
    return Rect::around(apply(rect.center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Transform Transform::inverse() const {
    constexpr Vec2 kFarAway{-1e9F, -1e9F};
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{}, {}, kFarAway};

    Transform result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
    // The inverse must send `offset` back to the origin.
    result.offset = -result.applyToVector(offset);
    return result;
}

}  // namespace engine

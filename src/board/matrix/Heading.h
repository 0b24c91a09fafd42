#pragma once

#include "engine/base/Geometry.h"

/// The clockwise rotation that makes something drawn pointing right point from one place to another.
inline float rotationTowards(engine::Vec2 from, engine::Vec2 to) {
    const float angle = std::atan2(to.y - from.y, to.x - from.x) * engine::kDegreesPerRadian;
    return 360 - (angle < 0 ? angle + 360 : angle);
}

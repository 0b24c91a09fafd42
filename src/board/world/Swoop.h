#pragma once

#include "engine/action/Actions.h"

/// The flight of an icon to the top bar: it dives, then swings up to its target while it shrinks.
inline engine::Action swoop(float seconds, engine::Vec2 from, engine::Vec2 to, float shrinkBy) {
    using namespace engine::actions;
    constexpr engine::Vec2 kDive{-200, -450};
    constexpr engine::Vec2 kOvershoot{200, 100};
    return together(curveTo(seconds, from + kDive, to + kOvershoot, to), scaleBy(seconds, shrinkBy));
}

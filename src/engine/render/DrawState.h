#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class ShaderProgram;

/// Where and how a node draws, given all its ancestors.
struct DrawState {
    Transform toWorld;
    /// Tint and opacity.
    Color color;
    /// Higher is drawn later; equal is drawn in the order submitted.
    int globalZ = 0;
    /// Null for the standard program.
    ShaderProgram* program = nullptr;

    /// The same state for a space that lies inside this one's.
    constexpr DrawState within(const Transform& inner) const { return {toWorld * inner, color, globalZ, program}; }
};

}  // namespace engine

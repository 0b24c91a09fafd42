#pragma once

namespace engine {

/// Twelve sixtieths do not add up to exactly 0.2 in floating point; a wait this close to its end is over.
inline constexpr float kTimeTolerance = 1e-4F;

}  // namespace engine

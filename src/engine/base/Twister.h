#pragma once

#include <cstdint>

namespace engine {

/// A uniform number in [0, 1), made of 24 bits from a Mersenne twister that is seeded anew in every run.
float twisterFraction();

void seedTwister(std::uint32_t seed);

}  // namespace engine

/*
 * Draws fractions from one shared generator; a float holds 24 bits exactly, so none rounds up to
 * 1.
 */
#include "engine/base/Twister.h"

#include <random>

namespace engine {
namespace {

std::mt19937& twister() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

float twisterFraction() { return static_cast<float>(twister()() >> 8) * 0x1p-24F; }

void seedTwister(std::uint32_t seed) { twister().seed(seed); }

}  // namespace engine

#include "core/WeightedDraw.h"

#include <cstdlib>

float drawFraction() { return static_cast<float>(lrand48()) * 0x1p-31F; }

std::size_t weightedIndex(std::span<const float> ratios, float fraction) {
    std::size_t index = 0;
    for (float lower = 0; index + 1 < ratios.size(); ++index) {
        const float upper = lower + ratios[index];
        if (lower <= fraction && fraction < upper) break;
        lower = upper;
    }
    return index;
}

#pragma once

#include <cstddef>
#include <span>

/// The next number of `lrand48`, scaled to the unit interval.
float drawFraction();

/// Lays the ratios end to end from 0 and returns the first whose stretch holds `fraction`. The last takes whatever
/// the others leave, and no ratios at all give 0.
std::size_t weightedIndex(std::span<const float> ratios, float fraction);

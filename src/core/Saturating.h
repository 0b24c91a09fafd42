#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The sum, held to what an int can take: stored values and level files may bring any number.
constexpr int saturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

#include "engine/text/Coverage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kFull = 255;

bool isInterior(const Coverage& shape, int x, int y) {
    const auto isFull = [&shape](int atX, int atY) { return shape.contains(atX, atY) && shape.at(atX, atY) == kFull; };
    return isFull(x, y) && isFull(x - 1, y) && isFull(x + 1, y) && isFull(x, y - 1) && isFull(x, y + 1);
}

/// How far each pixel lies inside a circle about the middle one, in 255ths of a pixel.
Raster<int> roundBrush(float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    Raster<int> brush(2 * reach + 1, 2 * reach + 1);
    for (int y = 0; y < brush.height; ++y) {
        for (int x = 0; x < brush.width; ++x) {
            brush.at(x, y) = static_cast<int>((radius - std::hypot(x - reach, y - reach)) * kFull);
        }
    }
    return brush;
}

/// Calls `combine` with each pixel of the target and the value of the overlay that lies on it.
template <class T, class Combine>
void overlay(Coverage& target, const Raster<T>& source, int left, int top, const Combine& combine) {
    const int firstX = std::max(0, -left);
    const int endX = std::min(source.width, target.width - left);
    const int endY = std::min(source.height, target.height - top);
    for (int y = std::max(0, -top); y < endY && firstX < endX; ++y) {
        const T* from = &source.at(firstX, y);
        std::uint8_t* to = &target.at(left + firstX, top + y);
        for (int i = 0; i < endX - firstX; ++i)
            to[i] = static_cast<std::uint8_t>(std::min(combine(to[i], from[i]), kFull));
    }
}

}  // namespace

void stamp(Coverage& target, const Coverage& shape, int left, int top) {
    overlay(target, shape, left, top, [](int there, int added) { return there + added; });
}

Coverage widened(const Coverage& shape, float radius) {
    Coverage wide = shape;
    if (radius <= 0) return wide;

    const Raster<int> brush = roundBrush(radius);
    const int reach = brush.width / 2;
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            // The coverage of a pixel on the edge tells how far the shape reaches into it.
            const int depth = shape.at(x, y);
            if (depth == 0 || isInterior(shape, x, y)) continue;
            overlay(wide, brush, x - reach, y - reach,
                    [depth](int there, int inside) { return std::max(there, inside + depth); });
        }
    }
    return wide;
}

}  // namespace engine

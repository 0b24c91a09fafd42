#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

/// A rectangle of values, row by row from the top.
template <class T>
struct Raster {
    Raster() = default;
    Raster(int columns, int rows) : width(columns), height(rows), values(static_cast<std::size_t>(columns) * rows) {}

    bool isEmpty() const { return values.empty(); }
    bool contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    T& at(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
    const T& at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<T> values;
};

/// Red, green, blue and alpha, premultiplied.
using Pixel = std::array<std::uint8_t, 4>;
using Bitmap = Raster<Pixel>;

/// No picture or text may be wider or higher.
inline constexpr int kLargestBitmapSide = 4096;

constexpr std::uint8_t scaleChannel(int channel, int amount) {
    return static_cast<std::uint8_t>((channel * amount + 127) / 255);
}

constexpr Pixel premultiplied(int red, int green, int blue, std::uint8_t alpha) {
    return {scaleChannel(red, alpha), scaleChannel(green, alpha), scaleChannel(blue, alpha), alpha};
}

/// Half as wide and high, rounded up; each pixel is the mean of four.
Bitmap halved(const Bitmap& source);

/// With the outermost pixels repeated once on every side.
Bitmap bordered(const Bitmap& source);

}  // namespace engine

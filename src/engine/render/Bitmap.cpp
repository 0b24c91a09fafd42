/*
 * Makes a half-size copy and a framed copy of a bitmap, leaving the source as it is. Both need a
 * source with at least one pixel.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>

namespace engine {
namespace {

Pixel mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    // Adding 2 rounds to the nearest: a sum of 6 gives 2, not 1.
    const auto channel = [&](int i) { return static_cast<std::uint8_t>((a[i] + b[i] + c[i] + d[i] + 2) / 4); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

Bitmap halved(const Bitmap& source) {
    Bitmap half((source.width + 1) / 2, (source.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &source.at(0, 2 * y);
        const Pixel* lower = &source.at(0, std::min(2 * y + 1, source.height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            // With an odd width the last column is averaged with itself: 5 pixels become 3, and
            // the third reads column 4 twice.
            const int right = std::min(left + 1, source.width - 1);
            half.at(x, y) = mean(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

Bitmap bordered(const Bitmap& source) {
    Bitmap framed(source.width + 2, source.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        // For 4 rows, framed rows 0 to 5 copy 0, 0, 1, 2, 3, 3.
        const Pixel* row = &source.at(0, std::clamp(y - 1, 0, source.height - 1));
        framed.at(0, y) = row[0];
        std::copy_n(row, source.width, &framed.at(1, y));
        framed.at(framed.width - 1, y) = row[source.width - 1];
    }
    return framed;
}

}  // namespace engine

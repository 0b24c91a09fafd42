#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// How much of each pixel a shape covers, from 0 to 255.
using Coverage = Raster<std::uint8_t>;

/// Adds `shape` with its top-left corner at (left, top). What falls outside is cut off.
void stamp(Coverage& target, const Coverage& shape, int left, int top);

/// The shape with its edge moved outward by `radius` pixels, corners rounded, on a raster of the same size.
Coverage widened(const Coverage& shape, float radius);

}  // namespace engine

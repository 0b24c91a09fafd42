#pragma once

#include "engine/base/Counted.h"
#include "engine/base/Geometry.h"

namespace engine {

/// A picture that can be drawn. Its size is known from the start; its pixels are not needed until it is drawn.
class Texture final : public Counted {
public:
    /// In pixels, which are design units.
    Size size() const { return _size; }
    /// Tells textures apart in the log.
    int id() const { return _id; }
    /// For a picture whose sides are powers of two: mipmaps with trilinear filtering, clamped at the edges.
    void useMipmaps();

private:
    Size _size;
    int _id = 0;
};

}  // namespace engine

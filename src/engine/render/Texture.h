#pragma once

#include <vector>

#include "engine/base/Counted.h"
#include "engine/base/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PixelFormat.h"

namespace engine {

class Patch;
class PictureFile;

/// A picture that can be drawn. Its size is known from the start; its pixels are not needed until it is drawn.
class Texture final : public Counted {
public:
    explicit Texture(std::shared_ptr<PictureFile> file);
    /// Uploads at once, so it needs the GL context. It has no mipmaps.
    explicit Texture(const Bitmap& bitmap);
    ~Texture() override;

    /// In pixels, which are design units.
    Size size() const { return _size; }
    /// Tells textures apart in the log.
    int id() const { return _id; }
    /// Small pictures have mipmaps anyway; a large one gets them when this is called before it is first drawn.
    void useMipmaps() { _wantsMipmaps = true; }

    /// Null once the pixels have been uploaded.
    const std::shared_ptr<PictureFile>& file() const { return _file; }
    /// The picture on the GPU, each level half the size of the one before; none when the file is damaged.
    const std::vector<Patch>& levels();

private:
    explicit Texture(Size size);

    void upload(Bitmap bitmap);

    Size _size;
    int _id;
    PixelFormat _format;
    bool _wantsMipmaps = false;
    std::shared_ptr<PictureFile> _file;
    std::vector<Patch> _levels;
};

}  // namespace engine

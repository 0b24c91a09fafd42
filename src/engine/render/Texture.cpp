/*
 * Holds a picture first as a file and then as patches in the shared atlas. The first call of
 * `levels` turns one into the other; a texture made from a bitmap has its single patch from the
 * start.
 */
#include "engine/render/Texture.h"

#include "engine/render/Atlas.h"
#include "engine/render/PictureFile.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// What is drawn smaller than this is on its way in or out, and too small to shimmer.
constexpr int kSmallestLevelSide = 16;

}  // namespace

Texture::Texture(Size size) : _size(size), _id(textures().nextId()), _format(textures().pixelFormat()) {}

Texture::Texture(std::shared_ptr<PictureFile> file) : Texture(file->size()) { _file = std::move(file); }

Texture::Texture(const Bitmap& bitmap)
    : Texture(Size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}) {
    _levels.push_back(textures().atlas().add(bitmap, _format));
}

Texture::~Texture() = default;

const std::vector<Patch>& Texture::levels() {
    // `_file` is cleared before the upload, so this happens once. A file that yields no pixels
    // leaves the levels empty for good.
    if (_file) upload(std::exchange(_file, nullptr)->takePixels());
    return _levels;
}

void Texture::upload(Bitmap bitmap) {
    if (bitmap.isEmpty()) return;
    const bool mipmaps = _wantsMipmaps || Atlas::sharesPage(bitmap);
    _levels.push_back(textures().atlas().add(bitmap, _format));
    // A 64 by 64 picture gets further levels of 32 and 16; there it ends, as 16 is less than 32.
    while (mipmaps && std::min(bitmap.width, bitmap.height) >= 2 * kSmallestLevelSide) {
        bitmap = halved(bitmap);
        _levels.push_back(textures().atlas().add(bitmap, _format));
    }
}

}  // namespace engine

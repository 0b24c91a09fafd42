#pragma once

#include <functional>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

enum class PixelFormat { Rgba8888, Rgba4444 };

/// One texture for each picture file.
class TextureCache final {
public:
    /// Null, with the fault logged once, for a file that is missing or no picture.
    Texture* load(const std::string& path);
    /// Decodes on the loader thread. `done` runs exactly once on the game thread, unless the engine shuts down first:
    /// at once when the picture is cached, and with null when it cannot be loaded.
    void loadAsync(const std::string& path, std::function<void(Texture*)> done);
    /// Forgets the textures that nothing else holds.
    void removeUnused();
    /// For textures created from now on.
    void setPixelFormat(PixelFormat format);
};

TextureCache& textures();

}  // namespace engine

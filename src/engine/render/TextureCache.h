#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

class Atlas;
class Worker;

/// When an asynchronous load counts as complete.
enum class LoadPace {
    /// When the loader thread has decoded it.
    RealTime,
    /// In the next frame, which waits for the loader thread, so that a stepped run repeats exactly.
    Stepped,
    /// In the next frame, undecoded: nothing is being drawn.
    Unseen,
};

/// One texture for each picture file.
class TextureCache final {
public:
    TextureCache();
    ~TextureCache();

    /// Null, with the fault logged once, for a file that is missing or no picture.
    Texture* load(const std::string& path);
    /// Decodes on the loader thread. `done` runs exactly once on the game thread, unless the engine shuts down first:
    /// at once when the picture is cached, else in the order asked for, and with null when it cannot be loaded.
    void loadAsync(const std::string& path, std::function<void(Texture*)> done);
    /// Runs the completions that are due.
    void deliverLoads(LoadPace pace);
    void cancelLoads();
    /// Forgets the textures that nothing else holds.
    void removeUnused();

    /// For textures created from now on.
    void setPixelFormat(PixelFormat format) { _format = format; }
    PixelFormat pixelFormat() const { return _format; }
    /// What all live textures take, those of labels too: on the GPU, or decoded and waiting to be drawn.
    std::size_t bytes() const;

    Atlas& atlas() { return *_atlas; }
    int nextId() { return ++_lastId; }

private:
    struct Request {
        RefPtr<Texture> texture;
        std::function<void(Texture*)> done;
        bool isWithLoader = false;

        /// Null when there is nothing to decode.
        PictureFile* file() const { return texture ? texture->file().get() : nullptr; }
    };

    bool isBeingLoaded(const Texture* texture) const;
    void feedLoader();

    PixelFormat _format = PixelFormat::Rgba8888;
    int _lastId = 0;
    std::unique_ptr<Atlas> _atlas;
    /// A bad file stays as null, so that it is reported once.
    std::unordered_map<std::string, RefPtr<Texture>> _textures;
    std::deque<Request> _requests;
    std::unique_ptr<Worker> _loader;
};

TextureCache& textures();

}  // namespace engine

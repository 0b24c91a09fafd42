/*
 * Keeps one texture for each path and completes asynchronous loads through a queue. `loadAsync`
 * adds a request; `deliverLoads` passes undecoded files to a worker, then runs callbacks from the
 * front until one has to wait.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/base/Worker.h"
#include "engine/render/Atlas.h"
#include "engine/render/PictureFile.h"

namespace engine {

TextureCache::TextureCache() : _atlas(std::make_unique<Atlas>()) {}

TextureCache::~TextureCache() = default;

Texture* TextureCache::load(const std::string& path) {
    const auto [entry, isNew] = _textures.try_emplace(path);
    if (isNew) {
        if (auto file = PictureFile::open(path)) entry->second = new Texture(std::move(file));
    }
    return entry->second;
}

void TextureCache::loadAsync(const std::string& path, std::function<void(Texture*)> done) {
    const bool wasKnown = _textures.contains(path);
    Texture* texture = load(path);
    // A known texture still in the queue is queued again, so its callbacks keep their order. A
    // known bad file is queued too, and its null arrives with a later delivery.
    if (wasKnown && texture && !isBeingLoaded(texture)) return done(texture);
    _requests.push_back({texture, std::move(done)});
}

bool TextureCache::isBeingLoaded(const Texture* texture) const {
    return std::ranges::any_of(_requests, [texture](const Request& request) { return request.texture == texture; });
}

void TextureCache::deliverLoads(LoadPace pace) {
    if (pace != LoadPace::Unseen) feedLoader();
    // What a completion asks for waits for the next frame.
    for (std::size_t due = _requests.size(); due > 0; --due) {
        if (PictureFile* file = _requests.front().file()) {
            // An undecoded picture at the front also holds back decoded ones behind it, which
            // keeps the order of the requests.
            if (pace == LoadPace::RealTime && !file->isDecoded()) return;
            if (pace == LoadPace::Stepped) file->decode();
        }
        // The request leaves the queue before its callback runs, because the callback may call
        // `loadAsync` and so change the deque.
        const Request request = std::move(_requests.front());
        _requests.pop_front();
        request.done(request.texture);
    }
}

void TextureCache::feedLoader() {
    for (Request& request : _requests) {
        if (!request.file() || std::exchange(request.isWithLoader, true)) continue;
        if (!_loader) _loader = std::make_unique<Worker>();
        // The task shares ownership of the file, which therefore outlives a texture that is drawn
        // or dropped in the meantime.
        _loader->post([file = request.texture->file()] { file->decode(); });
    }
}

void TextureCache::cancelLoads() {
    _loader.reset();
    std::exchange(_requests, {}).clear();
}

void TextureCache::removeUnused() {
    // One holder means the cache alone; a waiting request counts as another, so its texture stays.
    // Null entries stay as well, or a bad file would be opened and reported again.
    std::erase_if(_textures, [](const auto& entry) { return entry.second && entry.second->holders() == 1; });
}

std::size_t TextureCache::bytes() const {
    std::size_t sum = _atlas->bytes();
    for (const auto& [path, texture] : _textures) {
        // An uploaded texture has no file any more and is already counted by the atlas.
        if (!texture || !texture->file() || !texture->file()->isDecoded()) continue;
        sum += static_cast<std::size_t>(texture->size().width * texture->size().height) * sizeof(Pixel);
    }
    return sum;
}

}  // namespace engine

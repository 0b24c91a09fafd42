#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Texture.h"

namespace engine {

/// A named part of a sheet.
struct SpriteFrame {
    RefPtr<Texture> texture;
    /// In pixels from the top-left corner.
    Rect area;
};

class SpriteFrames final {
public:
    /// Adds the frames of a sprite-frame file, unless it has been loaded before.
    void load(const std::string& path);
    /// Null when no loaded file has a frame of that name.
    const SpriteFrame* find(const std::string& name) const;

private:
    std::unordered_set<std::string> _files;
    std::unordered_map<std::string, SpriteFrame> _frames;
};

SpriteFrames& spriteFrames();

}  // namespace engine

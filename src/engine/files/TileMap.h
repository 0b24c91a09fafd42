#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// The custom properties of a map or an object, as text whatever their type.
using TileProperties = std::map<std::string, std::string, std::less<>>;

struct TileLayer {
    std::string name;
    int columns = 0;
    int rows = 0;
    /// Row by row from the top, without their flip bits; 0 is an empty tile.
    std::vector<std::uint32_t> tileIds;
};

struct TileObject {
    /// Its bottom-left corner, in pixels from the bottom-left corner of the map.
    Vec2 position;
    TileProperties properties;
};

struct TileObjectGroup {
    std::string name;
    std::vector<TileObject> objects;
};

/// A map in the TMX format. Only its data is read: tilesets and their pictures are not needed.
struct TileMap {
    int columns = 0;
    int rows = 0;
    /// In pixels; never empty.
    Size tileSize;
    TileProperties properties;
    /// A layer has as many ids as its own size says, which need not be the map's.
    std::vector<TileLayer> layers;
    std::vector<TileObjectGroup> objectGroups;

    /// The first of that name, or null.
    const TileLayer* layer(std::string_view name) const;
    const TileObjectGroup* objectGroup(std::string_view name) const;
};

/// Logs nothing: for a missing or malformed file, `fault` says what is wrong, ready for `reportBadFile`.
[[nodiscard]] std::optional<TileMap> loadTileMap(const std::string& path, std::string& fault);

}  // namespace engine

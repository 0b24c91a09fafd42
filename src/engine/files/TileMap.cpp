/*
 * Builds a `TileMap` from an XML map file: its size, properties, tile layers and object groups.
 * `loadTileMap` opens the file and `readMap` walks it, while the helpers note faults in the shared
 * `XmlFile` and carry on with fallback values. The map is handed out only if the file is still
 * sound at the end. Object positions are turned to measure upward on the way.
 */
#include "engine/files/TileMap.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/files/NumberText.h"
#include "engine/files/TileData.h"
#include "engine/files/XmlFile.h"

namespace engine {
namespace {

// At this limit a layer has 256 * 256 = 65536 tiles, so unpacking one takes a buffer of at most
// 262144 bytes.
constexpr int kMaxTilesASide = 256;
constexpr int kMaxTilePixels = 4096;
constexpr float kMaxCoordinate = 1e7F;
constexpr std::size_t kMaxLayers = 64;
/// The four bits above say how the tile is flipped and turned.
constexpr std::uint32_t kTileIdBits = 0x0FFF'FFFF;

template <class Named>
const Named* firstNamed(const std::vector<Named>& all, std::string_view name) {
    // Of several entries with one name, the first is found. The pointer leads into the vector and
    // lasts until that changes.
    const auto found = std::ranges::find(all, name, &Named::name);
    return found != all.end() ? &*found : nullptr;
}

TileProperties readProperties(pugi::xml_node owner) {
    TileProperties properties;
    for (const pugi::xml_node property : owner.child("properties").children("property")) {
        // A value of several lines is written as the element's text.
        properties[property.attribute("name").value()] = property.attribute("value").as_string(property.text().get());
    }
    return properties;
}

int readExtent(XmlFile& file, pugi::xml_node element, const char* attribute, int most) {
    // A missing or unreadable attribute becomes 0, which the range check refuses. After a fault
    // the extent is 1, so that sizes computed from it stay small and positive.
    const int extent = parseNumber<int>(element.attribute(attribute).value()).value_or(0);
    if (extent >= 1 && extent <= most) return extent;
    file.reject(formatted("the %s of a <%s> must be from 1 to %d", attribute, element.name(), most));
    return 1;
}

float readCoordinate(XmlFile& file, pugi::xml_node object, const char* attribute) {
    // A missing coordinate means 0, but one that is present and empty is a fault.
    const std::optional<float> coordinate = parseNumber<float>(object.attribute(attribute).as_string("0"));
    if (coordinate && std::abs(*coordinate) <= kMaxCoordinate) return *coordinate;
    file.reject(formatted("an object of \"%s\" has a bad %s", object.parent().attribute("name").value(), attribute));
    return 0;
}

std::optional<std::vector<std::uint32_t>> readTileIds(pugi::xml_node data, std::size_t count) {
    const std::string_view encoding = data.attribute("encoding").value();
    if (encoding == "csv") return decodeCsvTiles(data.text().get());
    // An absent `compression` reads as an empty string, whose first character is the zero that
    // converts to false. Any other value means compressed, and zlib works out the format from the
    // data.
    if (encoding == "base64")
        return decodeBase64Tiles(data.text().get(), *data.attribute("compression").value(), count);
    if (!encoding.empty()) return std::nullopt;

    std::vector<std::uint32_t> ids;
    for (const pugi::xml_node tile : data.children("tile")) ids.push_back(tile.attribute("gid").as_uint());
    return ids;
}

TileLayer readLayer(XmlFile& file, pugi::xml_node element) {
    TileLayer layer{.name = element.attribute("name").value(),
                    .columns = readExtent(file, element, "width", kMaxTilesASide),
                    .rows = readExtent(file, element, "height", kMaxTilesASide)};
    const std::size_t count = static_cast<std::size_t>(layer.columns) * layer.rows;
    const auto ids = readTileIds(element.child("data"), count);
    if (!ids) {
        file.reject(formatted("the tiles of layer \"%s\" cannot be decoded", layer.name.c_str()));
    } else if (ids->size() != count) {
        file.reject(formatted("layer \"%s\" has %s instead of %zu", layer.name.c_str(),
                              counted(ids->size(), "tile").c_str(), count));
    } else {
        // Drops the flags, so 0x80000005 is stored as 5.
        for (const std::uint32_t id : *ids) layer.tileIds.push_back(id & kTileIdBits);
    }
    return layer;
}

TileObjectGroup readObjectGroup(XmlFile& file, pugi::xml_node element, float mapHeight) {
    TileObjectGroup group{.name = element.attribute("name").value()};
    for (const pugi::xml_node object : element.children("object")) {
        // The file measures downward: to the bottom edge of a tile object, but to the top edge of any other.
        const float toBottomEdge = object.attribute("gid") ? 0 : readCoordinate(file, object, "height");
        // In a map 320 high, an object with y 100 and height 40 gets 320 - 100 - 40 = 180, its
        // bottom edge. A tile object with y 100 gets 220.
        const float y = mapHeight - readCoordinate(file, object, "y") - toBottomEdge;
        group.objects.push_back({{readCoordinate(file, object, "x"), y}, readProperties(object)});
    }
    return group;
}

TileMap readMap(XmlFile& file) {
    const pugi::xml_node root = file.root();
    if (root.attribute("infinite").as_bool()) file.reject("the map is infinite");
    TileMap map{.columns = readExtent(file, root, "width", kMaxTilesASide),
                .rows = readExtent(file, root, "height", kMaxTilesASide),
                .tileSize = {static_cast<float>(readExtent(file, root, "tilewidth", kMaxTilePixels)),
                             static_cast<float>(readExtent(file, root, "tileheight", kMaxTilePixels))},
                .properties = readProperties(root)};

    for (const pugi::xml_node layer : root.children("layer")) {
        // The 65th layer makes the file unsound, so the next line skips it and the later ones
        // without decoding them.
        if (map.layers.size() == kMaxLayers) file.reject(formatted("the map has over %zu layers", kMaxLayers));
        if (file.isSound()) map.layers.push_back(readLayer(file, layer));
    }
    for (const pugi::xml_node group : root.children("objectgroup")) {
        // The map's height in pixels is rows times tile height, so the extents must be read before
        // the objects.
        map.objectGroups.push_back(readObjectGroup(file, group, static_cast<float>(map.rows) * map.tileSize.height));
    }
    return map;
}

}  // namespace

const TileLayer* TileMap::layer(std::string_view name) const { return firstNamed(layers, name); }

const TileObjectGroup* TileMap::objectGroup(std::string_view name) const { return firstNamed(objectGroups, name); }

std::optional<TileMap> loadTileMap(const std::string& path, std::string& fault) {
    XmlFile file(path, "map");
    TileMap map = readMap(file);
    // `fault` is written only when nothing is returned, and the failure is not logged here.
    if (file.isSound()) return map;
    fault = file.fault();
    return std::nullopt;
}

}  // namespace engine

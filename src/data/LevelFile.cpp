/*
 * Builds a LevelData from a tile map file, or logs why it cannot. readLevel loads the map, has its
 * shape checked, passes one LevelData through four readers for layers, rules, drops and objects,
 * and then has the result checked as a whole. The readers report no faults themselves, so they
 * rely on the shape check having passed. Property texts go through small converters, which
 * numbered applies to series such as drop1, drop2. The fault string carries the outcome between
 * the steps: empty means go on.
 */
#include "data/LevelFile.h"

#include <algorithm>
#include <limits>

#include "data/CellRecipe.h"
#include "data/CommaList.h"
#include "data/LevelFaults.h"
#include "data/TileTypes.h"
#include "engine/files/DataFiles.h"
#include "engine/files/NumberText.h"
#include "engine/files/PointText.h"
#include "engine/files/TileMap.h"

using namespace engine;

namespace {

// How far the numbered properties and object groups count.
constexpr int kMostGoals = 4;
constexpr int kMostDropTypes = 20;
constexpr int kMostDropPositions = 30;
constexpr int kMostSpecialDrops = 20;
constexpr int kMostBombTimers = 20;
constexpr int kMostPipes = 30;
constexpr int kMostNutExits = 20;
constexpr int kMostPaths = 3;

constexpr std::string_view kDefaultDropTypes = "normal1,normal2,normal3,normal4,normal5,normal6";
constexpr std::string_view kDefaultFixedCells =
    "yeZi,nut,bombNormal1,bombNormal2,bombNormal3,bombNormal4,bombNormal5,bombNormal6";

/// Towards zero. What lies far off the board stays off it.
int truncated(float value) {
    // A float outside the range of int has no defined conversion, so the value is clamped first:
    // 3e9 becomes 1000000, and -0.5 becomes 0.
    constexpr float kFar = 1e6F;
    return static_cast<int>(std::clamp(value, -kFar, kFar));
}

std::string asText(std::string_view text) { return std::string(text); }
int asInt(std::string_view text) { return leadingNumber<int>(text); }

/// A text that is no point lies on no board.
Slot asSlot(std::string_view text) {
    // The point's x is the row and its y the column, so x 2 and y 5 mean row 2, column 5.
    const Vec2 point = parsePoint(text).value_or(Vec2{-1, -1});
    return {truncated(point.x), truncated(point.y)};
}

std::optional<std::string_view> property(const TileProperties& properties, std::string_view name) {
    const auto found = properties.find(name);
    // A view and not a copy, so it lasts no longer than the text in the properties; asText copies
    // what has to be kept.
    return found != properties.end() ? std::optional<std::string_view>(found->second) : std::nullopt;
}

std::optional<int> intProperty(const TileProperties& properties, std::string_view name) {
    const auto text = property(properties, name);
    // Missing stays distinct from a written 0, so that callers can keep a default with value_or.
    return text ? std::optional(asInt(*text)) : std::nullopt;
}

/// Those of the properties "name1" to "name<most>" that are present.
template <class T>
std::vector<T> numbered(const TileMap& map, const std::string& name, int most, T (*convert)(std::string_view)) {
    std::vector<T> values;
    for (int n = 1; n <= most; ++n) {
        // A gap in the numbering neither ends the series nor leaves a hole: with drop1 and drop3
        // alone, the values land at indices 0 and 1.
        if (const auto text = property(map.properties, name + std::to_string(n))) values.push_back(convert(*text));
    }
    return values;
}

std::vector<std::string> createStrings(const TileLayer* layer) {
    std::vector<std::string> names;
    // A map without this layer gives an empty list, not a list of empty cells.
    if (!layer) return names;
    for (const unsigned gid : layer->tileIds) names.emplace_back(translateCorrespondingTypeID(gid));
    return names;
}

bool isTimerBomb(const std::string& createString) {
    const auto recipe = parseCreateString(createString);
    return recipe && recipe->state == NORMAL_STATE_BOMB;
}

void readLayers(const TileMap& map, LevelData& level) {
    level._rows = map.rows;
    level._cols = map.columns;
    level._cellCreateStrs = createStrings(map.layer("layer"));
    level._secondCellCreateStrs = createStrings(map.layer("bgLayer"));
    level._blockSwapCellCreateStrs = createStrings(map.layer("blockLayer"));
    level._stateLayerCreateStrs = createStrings(map.layer("stateLayer"));
    // Counts in the main layer alone, and must come after _cellCreateStrs is filled.
    level._bombNum = static_cast<int>(std::ranges::count_if(level._cellCreateStrs, isTimerBomb));
}

void readRules(const TileMap& map, LevelData& level) {
    const TileProperties& properties = map.properties;
    // Without the property, the value that LevelData starts with stays.
    level._moves = intProperty(properties, "move").value_or(level._moves);
    level._bossHealth = intProperty(properties, "bossHealth").value_or(level._bossHealth);
    level._targetTypes = numbered(map, "target", kMostGoals, asText);
    level._targetNums = numbered(map, "num", kMostGoals, asInt);
    level._bombTimers = numbered(map, "bombTimer", kMostBombTimers, asInt);
    if (const auto text = property(properties, "shenMiRatios")) level._shenMiRatios = parseStringToFloatVector(*text);
    // The default list stands in for a missing property only; one that is present but empty is
    // parsed as it is.
    level._fixPosCellsWhenRefresh =
        parseStringToStringVector(property(properties, "fixPosCellWhenRefresh").value_or(kDefaultFixedCells));
    // The scores stay optional, so a level that leaves one out differs from a level that sets it
    // to 0.
    level._scores = {.starScore1 = intProperty(properties, "starScore1"),
                     .starScore2 = intProperty(properties, "starScore2"),
                     .starScore3 = intProperty(properties, "starScore3"),
                     .starScoreMax = intProperty(properties, "starScoreMax"),
                     .maxGoldScore = intProperty(properties, "getMaxGoldScore")};
}

/// What the given ratios leave of 1 is divided by the number of missing ones, and fills every ratio that is 0.
std::vector<float> dropRatios(const TileMap& map, std::size_t count) {
    // With three drops and ratio1 = 0.5 alone, the sum is 0.5 and two are missing, so 0.5, 0, 0
    // becomes 0.5, 0.25, 0.25.
    std::vector<float> ratios;
    float sum = 0;
    int missing = 0;
    for (std::size_t n = 1; n <= count; ++n) {
        const auto text = property(map.properties, "ratio" + std::to_string(n));
        ratios.push_back(text ? leadingNumber<float>(*text) : 0);
        sum += ratios.back();
        if (!text) ++missing;
    }
    // Either nothing is left to share out, and missing ratios stay 0, or none is missing, and the
    // division below would be by zero.
    if (sum >= 1 || missing == 0) return ratios;

    const auto isZero = [](float ratio) { return std::abs(ratio) < std::numeric_limits<float>::epsilon(); };
    std::ranges::replace_if(ratios, isZero, (1 - sum) / static_cast<float>(missing));
    return ratios;
}

void readDrops(const TileMap& map, LevelData& level) {
    level._dropDownTypes = numbered(map, "drop", kMostDropTypes, asText);
    // Has to come before dropRatios, which makes one ratio for each type in the list. A map with
    // neither drops nor ratios gets six types at 1/6 each.
    if (level._dropDownTypes.empty()) level._dropDownTypes = parseStringToStringVector(kDefaultDropTypes);
    level._dropRatios = dropRatios(map, level._dropDownTypes.size());
    level._dropPositions = numbered(map, "dropPos", kMostDropPositions, asSlot);

    level._specialDropPositions = numbered(map, "specialDropPos", kMostSpecialDrops, asSlot);
    level._specialDrops = numbered(map, "specialDrop", kMostSpecialDrops, parseStringToStringVector);
    level._specialDropRatios = numbered(map, "specialDropRatio", kMostSpecialDrops, parseStringToFloatVector);
    // A list without ratios always drops its first type.
    level._specialDropRatios.resize(level._specialDrops.size());

    level._pipeInPositions = numbered(map, "pipeIn", kMostPipes, asSlot);
    level._pipeOutPositions = numbered(map, "pipeOut", kMostPipes, asSlot);
    level._nutDesPositions = numbered(map, "nutDesPos", kMostNutExits, asSlot);
}

Slot slotOf(const TileMap& map, const TileObject& object) {
    // Object positions count up from the bottom edge, while rows count down from the top. With 9
    // rows and tiles 70 high, y 150 gives 150 / 70, truncated to 2, and then 9 - 2 - 1 = row 6.
    return {map.rows - truncated(object.position.y / map.tileSize.height) - 1,
            truncated(object.position.x / map.tileSize.width)};
}

pathNodeData pathNodeOf(const TileMap& map, const TileObject& object) {
    const Slot slot = slotOf(map, object);
    // A missing number reads as 0. A missing isStart or isEnd reads as false, since an empty
    // optional does not equal "true".
    const auto number = [&object](std::string_view name) { return intProperty(object.properties, name).value_or(0); };
    return {.row = slot.row,
            .col = slot.col,
            .nextRow = number("nextRow"),
            .nextCol = number("nextCol"),
            .preRow = number("preRow"),
            .preCol = number("preCol"),
            .isStart = property(object.properties, "isStart") == "true",
            .isEnd = property(object.properties, "isEnd") == "true"};
}

void readObjects(const TileMap& map, LevelData& level) {
    if (const TileObjectGroup* group = map.objectGroup("firstNoFreshCells")) {
        for (const TileObject& object : group->objects) level._firstNoFreshCells.push_back(slotOf(map, object));
    }
    for (int n = 1; n <= kMostPaths; ++n) {
        const TileObjectGroup* group = map.objectGroup("path" + std::to_string(n));
        // Paths close up as numbered values do: path1 and path3 become entries 0 and 1, with their
        // nodes in the order of the group.
        if (!group) continue;
        auto& path = level._paths.emplace_back();
        for (const TileObject& object : group->objects) path.push_back(pathNodeOf(map, object));
    }
}

std::optional<LevelData> readLevel(const std::string& path, std::string& fault) {
    const std::optional<TileMap> map = loadTileMap(path, fault);
    if (map) fault = findMapFault(*map);
    // Leaves before the readers run; slotOf, for one, divides by the tile size.
    if (!map || !fault.empty()) return std::nullopt;

    LevelData level;
    readLayers(*map, level);
    readRules(*map, level);
    readDrops(*map, level);
    readObjects(*map, level);
    fault = findLevelFault(level);
    return fault.empty() ? std::optional(std::move(level)) : std::nullopt;
}

}  // namespace

std::optional<LevelData> loadLevelFile(const std::string& path) {
    std::string fault;
    std::optional<LevelData> level = readLevel(path, fault);
    if (!level) reportBadFile(path, fault);
    return level;
}

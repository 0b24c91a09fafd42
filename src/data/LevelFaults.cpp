/*
 * Looks for mistakes in a level in two stages: `findMapFault` judges the size of the board and its
 * layers, `findLevelFault` what the level says. Each returns a description of the first fault it
 * meets, or an empty string for none. The level checks look cells up by position without testing
 * the layers' length, so each layer in use must hold one entry for every slot, which is what the
 * equal sizes in the first stage provide.
 */
#include "data/LevelFaults.h"

#include <algorithm>
#include <array>

#include "data/CellRecipe.h"
#include "data/TileTypes.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kLongestSide = 32;

// Nothing for a string that names no cell. The checks below compare with a certain kind, so each
// decides for itself what an empty slot means.
std::optional<CellKind> kindOf(std::string_view createString) {
    const auto recipe = parseCreateString(createString);
    return recipe ? std::optional(recipe->kind) : std::nullopt;
}

// The slot must be on the board, since the lookup does not check it. Callers with a slot from
// elsewhere test `contains` first.
std::optional<CellKind> kindAt(const LevelData& level, Slot slot) {
    return kindOf(level._cellCreateStrs[level.indexOf(slot)]);
}

std::vector<Slot> slotsOf(const LevelData& level) {
    std::vector<Slot> slots;
    for (int row = 0; row < level._rows; ++row) {
        for (int col = 0; col < level._cols; ++col) slots.push_back({row, col});
    }
    return slots;
}

bool includes(const std::vector<Slot>& slots, Slot slot) { return std::ranges::find(slots, slot) != slots.end(); }

std::string faultAt(Slot slot, const char* subject, const char* fault) {
    return formatted("%s at {%d,%d} %s", subject, slot.row, slot.col, fault);
}

std::string unpairedProperty(const LevelData& level) {
    // Spare numbers are let through; only a target without one is a fault.
    if (level._targetNums.size() < level._targetTypes.size()) return R"(a "target" has no "num")";
    if (level._pipeInPositions.size() > level._pipeOutPositions.size()) return R"(a "pipeIn" has no "pipeOut")";
    if (level._pipeOutPositions.size() > level._pipeInPositions.size()) return R"(a "pipeOut" has no "pipeIn")";
    // This comes before the loop, which reads the types of each position by the same index.
    if (level._specialDropPositions.size() > level._specialDrops.size()) {
        return R"(a "specialDropPos" has no "specialDrop")";
    }
    for (std::size_t i = 0; i < level._specialDropPositions.size(); ++i) {
        // Fewer ratios than types are accepted: three types with two ratios pass, and with four
        // they do not.
        if (level._specialDropRatios[i].size() <= level._specialDrops[i].size()) continue;
        return faultAt(level._specialDropPositions[i], "the special drop", "has more ratios than types");
    }
    return {};
}

// Conveyor slots are not in these lists; `badConveyor` tests them itself.
std::string pointOffTheBoard(const LevelData& level) {
    const std::pair<const char*, const std::vector<Slot>*> lists[] = {
        {"dropPos", &level._dropPositions},     {"specialDropPos", &level._specialDropPositions},
        {"pipeIn", &level._pipeInPositions},    {"pipeOut", &level._pipeOutPositions},
        {"nutDesPos", &level._nutDesPositions}, {"firstNoFreshCells", &level._firstNoFreshCells},
    };
    for (const auto& [name, slots] : lists) {
        for (const Slot slot : *slots) {
            if (!level.contains(slot)) return formatted(R"(a "%s" is not a {row,column} on the board)", name);
        }
    }
    return {};
}

bool isPlainPiece(const std::string& createString) {
    const auto recipe = parseCreateString(createString);
    return recipe && recipe->isPlainPiece();
}

bool givesMovableCell(const LevelData& level, std::string_view createString) {
    constexpr std::array kMovable{CellKind::Piece,     CellKind::Random, CellKind::ColorBall,
                                  CellKind::ColorBomb, CellKind::Nut,    CellKind::Leaf};
    const auto kind = kindOf(createString);
    // A mystery piece takes its colour from a plain drop type, so it can be made only if the level
    // drops at least one.
    if (kind == CellKind::MysteryOfAnyColor) return std::ranges::any_of(level._dropDownTypes, isPlainPiece);
    return kind && std::ranges::find(kMovable, *kind) != kMovable.end();
}

std::string badDropType(const LevelData& level) {
    std::vector<std::string> types = level._dropDownTypes;
    for (const std::string& type : types) {
        // "random" picks from this very list. It counts as movable further down, so it has to be
        // refused here.
        if (kindOf(type) == CellKind::Random) return R"(a "drop" type is "random", which would pick itself)";
    }
    // The special drops join after the test for "random", which they may therefore use: it picks
    // from the level's list and not from their own.
    for (const auto& list : level._specialDrops) types.insert(types.end(), list.begin(), list.end());
    for (const std::string& type : types) {
        // A type that names no cell at all also ends here.
        if (!givesMovableCell(level, type)) return "the drop type \"" + type + "\" gives no movable cell";
    }
    return {};
}

std::string tileInWrongLayer(const LevelData& level) {
    for (const Slot slot : slotsOf(level)) {
        const auto kind = kindAt(level, slot);
        if (kind == CellKind::Glass) return faultAt(slot, "the glass", R"(belongs in "bgLayer")");
        if (kind == CellKind::Bar) return faultAt(slot, "the bar", R"(belongs in "blockLayer")");

        if (level._secondCellCreateStrs.empty()) continue;
        // The background layer may hold glass or the mark for no cell, and any other text is a
        // fault, even one that cannot be read.
        const std::string& under = level._secondCellCreateStrs[level.indexOf(slot)];
        if (under != kNoCell && kindOf(under) != CellKind::Glass) {
            return faultAt(slot, R"(the "bgLayer" tile)", "is not glass");
        }
    }
    return {};
}

/// An animal's tile is the bottom-right slot of its block. A slot that two blocks share is listed twice.
std::vector<Slot> slotsUnderAnimals(const LevelData& level) {
    std::vector<Slot> covered;
    for (const Slot tile : slotsOf(level)) {
        if (kindAt(level, tile) != CellKind::Animal) continue;
        const auto [row, col] = tile;
        // A tile at {2,3} covers {2,3}, {1,3}, {2,2} and {1,2}. In row or column 0 some of these
        // lie off the board, and they are listed all the same for the caller to judge.
        covered.insert(covered.end(), {tile, {row - 1, col}, {row, col - 1}, {row - 1, col - 1}});
    }
    return covered;
}

std::string crowdedAnimal(const LevelData& level) {
    const std::vector<Slot> covered = slotsUnderAnimals(level);
    for (const Slot slot : covered) {
        // Has to come before `kindAt`, which would read outside the layer for such a slot.
        if (!level.contains(slot)) return faultAt(slot, "an animal's slot", "is off the board");
        // A slot that names no cell counts as free, and so does an animal's tile, as each block
        // contains its own.
        const bool holdsAnotherCell = kindAt(level, slot).value_or(CellKind::Animal) != CellKind::Animal;
        // The count finds overlapping blocks. Tiles at {2,3} and {2,2} both cover {2,2} and {1,2},
        // so these are listed twice.
        if (holdsAnotherCell || std::ranges::count(covered, slot) > 1) {
            return faultAt(slot, "an animal's slot", "is not free");
        }
    }
    return {};
}

/// Following the path from its first node leads through all the others and back.
bool isClosedLoop(const std::vector<pathNodeData>& path) {
    auto node = path.begin();
    for (std::size_t steps = 1; steps <= path.size(); ++steps) {
        // Nodes are found by slot, which is unambiguous because `badConveyor` has already refused
        // a slot used twice.
        node = std::ranges::find(path, node->next(), &pathNodeData::slot);
        // The walk must be back at the first node after exactly as many steps as there are nodes.
        // With four nodes, a return after two steps means that some are left out, and no return
        // after four means that the path runs into a loop without its start.
        if (node == path.end() || (node == path.begin()) != (steps == path.size())) return false;
    }
    return true;
}

std::string badConveyor(const LevelData& level) {
    const std::vector<Slot> animals = slotsUnderAnimals(level);
    // Shared by all the paths, so a conveyor may cross neither itself nor another one.
    std::vector<Slot> taken;
    for (const auto& path : level._paths) {
        for (const pathNodeData& node : path) {
            const Slot slot = node.slot();
            // Tested first, because the test for a hole reads the layer at this slot.
            if (!level.contains(slot)) return faultAt(slot, "the conveyor", "is off the board");
            if (includes(taken, slot)) return faultAt(slot, "the conveyor", "shares its slot");
            if (kindAt(level, slot) == CellKind::Hole) return faultAt(slot, "the conveyor", "runs over a hole");
            if (includes(animals, slot)) return faultAt(slot, "the conveyor", "runs over an animal");
            taken.push_back(slot);
        }
        // An empty path counts as closed, so `front` is called only on a path that has nodes.
        if (!isClosedLoop(path)) return faultAt(path.front().slot(), "the conveyor", "is not a closed loop");
    }
    return {};
}

}  // namespace

std::string findMapFault(const TileMap& map) {
    // The smaller side is held against the lower limit and the larger against the upper, so both
    // sides are covered.
    if (std::min(map.rows, map.columns) < 1 || std::max(map.rows, map.columns) > kLongestSide) {
        return formatted("a board has 1 to %d slots a side, not %d x %d", kLongestSide, map.columns, map.rows);
    }
    if (!map.layer("layer")) return R"(there is no layer named "layer")";
    for (const TileLayer& layer : map.layers) {
        // One slot index serves all the layers, which works only while they share the map's size.
        if (layer.rows == map.rows && layer.columns == map.columns) continue;
        return "the layer \"" + layer.name + "\" has another size than the map";
    }
    return {};
}

std::string findLevelFault(const LevelData& level) {
    // The order decides which fault is reported when a level has several.
    for (const auto find :
         {unpairedProperty, pointOffTheBoard, badDropType, tileInWrongLayer, crowdedAnimal, badConveyor}) {
        if (std::string fault = find(level); !fault.empty()) return fault;
    }
    return {};
}

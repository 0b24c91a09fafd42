/*
 * Turns a create string into a recipe by table lookup in two passes. The first tries the families,
 * a prefix that a digit must follow, and the first prefix that matches settles the answer. A text
 * that begins with none of them is then compared with the whole names, so "shenMi" is found there
 * although "shenMiNormal" is a family.
 */
#include "data/CellRecipe.h"

#include "engine/files/NumberText.h"

namespace {

constexpr int kColors = 6;
constexpr std::string_view kTimerMark = "timer";

struct NamedCell {
    std::string_view name;
    CellRecipe recipe;
};

constexpr NamedCell kNamedCells[] = {
    {"random", {CellKind::Random}},
    {"shenMi", {.kind = CellKind::MysteryOfAnyColor, .state = NORMAL_STATE_SHENMI}},
    {"colorBall", {.kind = CellKind::ColorBall, .digit = 1, .state = NORMAL_STATE_COLOR_BALL}},
    {"5xiao", {CellKind::ColorBomb}},
    {"bingDu", {CellKind::Virus}},
    {"bingDuQi", {CellKind::VirusGenerator}},
    {"blockStickUp", {.kind = CellKind::Bar, .edge = BLOCK_POSITION_UP}},
    {"blockStickDown", {.kind = CellKind::Bar, .edge = BLOCK_POSITION_DOWN}},
    {"blockStickLeft", {.kind = CellKind::Bar, .edge = BLOCK_POSITION_LEFT}},
    {"blockStickRight", {.kind = CellKind::Bar, .edge = BLOCK_POSITION_RIGHT}},
    {"null", {CellKind::Hole}},
    {"nut", {CellKind::Nut}},
    {"yeZi", {CellKind::Leaf}},
    {"animal", {CellKind::Animal}},
    {"chongLuan", {CellKind::Egg}},
    {"chongZi", {CellKind::Insect}},
};

/// Cells whose name goes on with one digit.
struct CellFamily {
    std::string_view prefix;
    CellKind kind;
    int highestDigit;
    NormalCellState state = NORMAL_STATE_NONE;
};

constexpr CellFamily kCellFamilies[] = {
    {"normal", CellKind::Piece, kColors},
    {"bombNormal", CellKind::Piece, kColors, NORMAL_STATE_BOMB},
    {"horNormal", CellKind::Piece, kColors, NORMAL_STATE_HOR},
    {"vecNormal", CellKind::Piece, kColors, NORMAL_STATE_VEC},
    {"rangeNormal", CellKind::Piece, kColors, NORMAL_STATE_RANGE},
    {"shenMiNormal", CellKind::Piece, kColors, NORMAL_STATE_SHENMI},
    {"boLi", CellKind::Glass, 2},
    {"yanShi", CellKind::Rock, 5},
};

// `rest` is what follows the prefix. Its first character alone is the digit, so "normal12" gives
// colour 1, while "normal" and "normal0" both come out as 0 and give nothing.
std::optional<CellRecipe> memberOf(const CellFamily& family, std::string_view rest) {
    const int digit = rest.empty() ? 0 : rest.front() - '0';
    if (digit < 1 || digit > family.highestDigit) return std::nullopt;

    CellRecipe recipe{.kind = family.kind, .digit = digit, .state = family.state};
    // A timer is read for bombs only. In "bombNormal3_timer5" the rest is "3_timer5", the mark is
    // found at 2, and the number is read from position 7, which gives 5.
    if (const std::size_t mark = rest.find(kTimerMark); family.state == NORMAL_STATE_BOMB && mark != rest.npos) {
        recipe.timer = engine::leadingNumber<int>(rest.substr(mark + kTimerMark.size()));
    }
    return recipe;
}

}  // namespace

std::optional<CellRecipe> parseCreateString(std::string_view text) {
    for (const CellFamily& family : kCellFamilies) {
        // A digit out of range ends the search: "normal7" gives nothing and is not looked up among
        // the names.
        if (text.starts_with(family.prefix)) return memberOf(family, text.substr(family.prefix.size()));
    }
    for (const NamedCell& cell : kNamedCells) {
        if (text == cell.name) return cell.recipe;
    }
    return std::nullopt;
}

/*
 * Builds the cell that a create string describes. The string is parsed into a recipe, and the
 * recipe's kind picks the builder; a string that does not parse gives null. Some kinds need only
 * their class's own create, while others are put into a state, stage or timer afterwards. A random
 * drop picks one of the level's drop strings and goes through the same entry point again.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCell5Xiao.h"
#include "board/cells/GAMEMatrixCellAnimal.h"
#include "board/cells/GAMEMatrixCellBingDu.h"
#include "board/cells/GAMEMatrixCellBingDuFaShengQi.h"
#include "board/cells/GAMEMatrixCellBlockStick.h"
#include "board/cells/GAMEMatrixCellBoLi.h"
#include "board/cells/GAMEMatrixCellChongZi.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/cells/GAMEMatrixCellNull.h"
#include "board/cells/GAMEMatrixCellNut.h"
#include "board/cells/GAMEMatrixCellYanShi.h"
#include "board/cells/GAMEMatrixCellYeZi.h"
#include "core/GAMEUtility.h"
#include "core/WeightedDraw.h"

namespace {

GAMEMatrixCellNormal* createPiece(CellType color, NormalCellState state) {
    auto* piece = GAMEMatrixCellNormal::create(color);
    if (state != NORMAL_STATE_NONE) piece->setNormalCellState(state, {}, false);
    return piece;
}

GAMEMatrixCell* createPiece(const CellRecipe& recipe) {
    // The digit is cast as it stands, so the numbers of the CellType colours must match the digits
    // in the create strings.
    auto* piece = createPiece(static_cast<CellType>(recipe.digit), recipe.state);
    if (recipe.state != NORMAL_STATE_BOMB) return piece;

    const int levelTimer = levelData().getBombTimerNum();
    // The level's timer wins over the recipe's, and -1 means that the level sets none. Level 9 and
    // recipe 5 give 9; level -1 and recipe 5 give 5. With neither, the piece keeps the timer it
    // was created with.
    const std::optional<int> timer = levelTimer != -1 ? levelTimer : recipe.timer;
    if (timer) piece->setBombTimerNum(*timer);
    return piece;
}

GAMEMatrixCell* createRandomDrop() {
    const GAMEDataLevel& level = levelData();
    const float fraction = drawFraction();
    // Without ratios each drop type is drawn by plain index, 0 to 3 for four types. With them, the
    // ratios must stand in the same order as the drop strings, since the index drawn from one list
    // is used in the other.
    const std::size_t index = level._dropRatios.empty() ? GAMEUtility::RandomInt(0, level.getNumOfDropDownTypes() - 1)
                                                        : weightedIndex(level._dropRatios, fraction);
    return GAMEMatrixCell::create(level.getDropDownCreateStr(index));
}

GAMEMatrixCell* createMysteryOfAnyColor() {
    const std::vector<CellType> colors = GAMEMatrixCellNormal::dropColors();
    // randomIndex needs a list that is not empty, so a level without colours gives null, which
    // callers must expect.
    return colors.empty() ? nullptr : createPiece(colors[randomIndex(colors)], NORMAL_STATE_SHENMI);
}

template <class Layered>
GAMEMatrixCell* createAtStage(int stage) {
    auto* cell = Layered::create();
    // Stages count from 1 and hits from 0: digit 1 sets 0 hits, digit 3 sets 2.
    cell->setTriggedTimes(stage - 1);
    return cell;
}

// Egg and insect share one class. The insect is moved to its later state at once, while the egg
// stays as created.
GAMEMatrixCell* createInsect() {
    auto* insect = GAMEMatrixCellChongZi::create();
    insect->setChongZiState(CHONGZI_STATE_CHONGZI, true);
    return insect;
}

}  // namespace

GAMEMatrixCell* GAMEMatrixCell::create(std::string_view createString) {
    const std::optional<CellRecipe> recipe = parseCreateString(createString);
    if (!recipe) return nullptr;

    // There is no default case, so compiler warnings can point out a new kind that has no builder.
    switch (recipe->kind) {
        case CellKind::Piece: return createPiece(*recipe);
        case CellKind::Random: return createRandomDrop();
        case CellKind::MysteryOfAnyColor: return createMysteryOfAnyColor();
        case CellKind::ColorBall: return createPiece(CELL_TYPE_NORMAL1, NORMAL_STATE_COLOR_BALL);
        case CellKind::ColorBomb: return GAMEMatrixCell5Xiao::create();
        case CellKind::Virus: return GAMEMatrixCellBingDu::create();
        case CellKind::VirusGenerator: return GAMEMatrixCellBingDuFaShengQi::create();
        case CellKind::Bar: return GAMEMatrixCellBlockStick::create(recipe->edge);
        case CellKind::Glass: return createAtStage<GAMEMatrixCellBoLi>(recipe->digit);
        case CellKind::Hole: return GAMEMatrixCellNull::create();
        case CellKind::Nut: return GAMEMatrixCellNut::create();
        case CellKind::Rock: return createAtStage<GAMEMatrixCellYanShi>(recipe->digit);
        case CellKind::Leaf: return GAMEMatrixCellYeZi::create();
        case CellKind::Animal: return GAMEMatrixCellAnimal::create(kNoSlot);
        case CellKind::Egg: return GAMEMatrixCellChongZi::create();
        case CellKind::Insect: return createInsect();
    }
    return nullptr;
}

/*
 * Removes the cell at its first hit: it plays the vanishing effect, 0.2 seconds long, and awards
 * the points. A cell that has already gone answers with an empty result.
 */
#include "board/cells/GAMEMatrixCellYeZi.h"

namespace {

constexpr int kBaseScore = 100;
constexpr float kDestroySeconds = 0.2F;

}  // namespace

bool GAMEMatrixCellYeZi::init() {
    initUnmatchable(CELL_TYPE_YEZI, "yeZi", Mobility::Loose, kBaseScore);
    setSelfSprite(IMG_GAME_CELL_TYPE_YEZI);
    return true;
}

MatrixCellResult GAMEMatrixCellYeZi::destroy(const MatrixCellParam& param) {
    if (isGone()) return {};
    beginDestroy();
    vanish(param, EFFECT_XIAOCHU_TIELIANXIAOCHU, kDestroySeconds);
    return award(calculateScores(param), param.showScore);
}

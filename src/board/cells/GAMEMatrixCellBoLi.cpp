/*
 * Counts hits on the glass and shows the matching picture, until the second hit sends trigged on
 * to destroy. Calling destroy directly breaks the glass at once, whatever the count.
 */
#include "board/cells/GAMEMatrixCellBoLi.h"

#include "board/Shorthands.h"
#include "board/matrix/GAMEMatrix.h"

namespace {

constexpr int kBaseScore = 1000;
constexpr int kHitsToBreak = 2;
constexpr float kDestroySeconds = 0.2F;

}  // namespace

bool GAMEMatrixCellBoLi::init() {
    initUnmatchable(CELL_TYPE_BOLI, {}, Mobility::Fixed, kBaseScore);
    setTriggedTimes(0);
    return true;
}

void GAMEMatrixCellBoLi::setTriggedTimes(int hits) {
    _triggedTimes = hits;
    // Names and pictures run one ahead of the hits: 0 hits give boLi1 and the first picture, 1 hit
    // gives boLi2 and the second.
    _cellName = "boLi" + std::to_string(hits + 1);
    setSelfSprite(nthId(IMG_GAME_CELL_TYPE_BOLI1, hits));
}

MatrixCellResult GAMEMatrixCellBoLi::trigged(const MatrixCellParam& param) {
    if (isTrigging() || isGone()) return {};
    if (++_triggedTimes == kHitsToBreak) {
        // The piece above shows the glass's points with its own.
        MatrixCellParam quiet = param;
        quiet.showScore = false;
        return destroy(quiet);
    }
    // The count has already gone up; the callback only brings the name and picture into line with
    // it.
    trigUntilNextStep([this] { setTriggedTimes(_triggedTimes); });
    return award(calculateScores(param), false);
}

MatrixCellResult GAMEMatrixCellBoLi::destroy(const MatrixCellParam& param) {
    if (isGone()) return {};
    beginDestroy();
    vanish(param, EFFECT_ICE, kDestroySeconds);
    return award(calculateScores(param), param.showScore);
}

// Glass is kept in the second layer, so it must be removed from there and not from the main cells.
void GAMEMatrixCellBoLi::leaveGrid() { board()->removeCellFromMatrixSecondCells(this); }

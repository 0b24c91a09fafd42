/*
 * Sets up a loose, unmatchable cell with a looping glitter; collecting it begins and finishes its
 * removal with no delay.
 */
#include "board/cells/GAMEMatrixCellNut.h"

#include "board/Shorthands.h"

namespace {

constexpr int kZGlitter = 6;

}  // namespace

bool GAMEMatrixCellNut::init() {
    initUnmatchable(CELL_TYPE_NUT, "nut", Mobility::Loose);
    setSelfSprite(IMG_GAME_CELL_TYPE_NUT);
    attach(effectLooped(EFFECT_JIEZI_STAR), kZGlitter);
    return true;
}

void GAMEMatrixCellNut::collect() {
    beginDestroy();
    finishDestroyAfter(0);
}

/*
 * Sets up a loosely moving cell that matches with nothing and decides what a hit does to it. A
 * gone cell returns an empty result, a locked one spends the hit on its lock, and otherwise it
 * vanishes and scores, with a beam only when the caller sets chain5Xiao.
 */
#include "board/cells/GAMEMatrixCell5Xiao.h"

#include "board/Shorthands.h"
#include "board/matrix/GAMEMatrix.h"

namespace {

constexpr int kBaseScore = 300;
constexpr int kZIdleEffect = 2;
constexpr float kDestroySeconds = 0.5F;

}  // namespace

bool GAMEMatrixCell5Xiao::init() {
    initUnmatchable(CELL_TYPE_5XIAO, "5xiao", Mobility::Loose, kBaseScore);
    setSelfSprite(IMG_GAME_CELL_TYPE_5XIAO);
    attach(effectLooped(EFFECT_WUXIAO_DAIJI), kZIdleEffect);
    return true;
}

MatrixCellResult GAMEMatrixCell5Xiao::destroy(const MatrixCellParam& param) {
    if (isGone()) return {};
    if (isLock()) return breakLock(param);

    beginDestroy();
    vanish(param, EFFECT_WUXIAO_BAOZHA, kDestroySeconds);
    if (param.chain5Xiao) destroy5Xiao(param);
    return award(calculateScores(param), param.showScore);
}

void GAMEMatrixCell5Xiao::destroy5Xiao(const MatrixCellParam& param) {
    // Off the board there is no slot to pick a colour around, so neither beam nor sound starts.
    if (!board()->contains(slot())) return;
    board()->beamDestroy(position(), board()->cellsOfType(board()->randomColorAround(slot())), param.scoreRate);
    playSound(SOUND_EFFECT_FA_SHE);
}

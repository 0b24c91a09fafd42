/*
 * Counts the hits on a cell that shows one picture per hit taken, and destroys it at the fifth.
 * Both public ways to hit it lead to trigged(), so either costs one layer and earns points.
 */
#include "board/cells/GAMEMatrixCellYanShi.h"

#include "board/Shorthands.h"
#include "engine/base/Log.h"

namespace {

constexpr int kBaseScore = 100;
constexpr int kHitsToBreak = 5;
constexpr int kZHitEffect = 7;

}  // namespace

bool GAMEMatrixCellYanShi::init() {
    initUnmatchable(CELL_TYPE_YANSHI, {}, Mobility::Fixed, kBaseScore);
    setTriggedTimes(0);
    return true;
}

void GAMEMatrixCellYanShi::setTriggedTimes(int hits) {
    _triggedTimes = hits;
    _cellName = "yanShi" + std::to_string(hits + 1);
    setSelfSprite(nthId(IMG_GAME_CELL_TYPE_YANSHI1, hits));
}

MatrixCellResult GAMEMatrixCellYanShi::trigged(const MatrixCellParam& param) {
    // A hit that comes while a layer is still coming off is ignored, so one layer can't be counted
    // twice.
    if (isTrigging() || isGone()) return {};
    if (++_triggedTimes == kHitsToBreak) {
        destroy();
    } else {
        loseLayer();
    }
    return award(calculateScores(param), param.showScore);
}

void GAMEMatrixCellYanShi::loseLayer() {
    const std::string key = engine::formatted("play_effect_cake_%02d_csb", _triggedTimes);
    attach(GAMEUtility::runCommonActionTimeLine(resources().getResEffect(key).asText(), engine::Playback::Once),
           kZHitEffect);
    // The count went up with the hit, but name and picture wait for the next step: after the first
    // hit "yanShi1" becomes "yanShi2".
    trigUntilNextStep([this] { setTriggedTimes(_triggedTimes); });
}

void GAMEMatrixCellYanShi::destroy() {
    beginDestroy();
    playDestroyEffect(EFFECT_CAKE_05);
    finishDestroyAfter(0);
}

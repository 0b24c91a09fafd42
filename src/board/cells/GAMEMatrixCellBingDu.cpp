/*
 * Removes the virus at a hit and carries it to a neighbouring piece. destroy announces the loss
 * with an event before the cell vanishes and scores; infect plays the spreading effect and leaves
 * the change itself to the target piece.
 */
#include "board/cells/GAMEMatrixCellBingDu.h"

#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/matrix/Heading.h"
#include "core/GameEvents.h"
#include "engine/event/EventDispatcher.h"

using namespace engine;

namespace {

constexpr int kBaseScore = 100;

}  // namespace

bool GAMEMatrixCellBingDu::init() {
    initUnmatchable(CELL_TYPE_BINGDU, "bingDu", Mobility::Fixed, kBaseScore);
    setSelfSprite(IMG_GAME_CELL_TYPE_BINGDU);
    return true;
}

MatrixCellResult GAMEMatrixCellBingDu::destroy(const MatrixCellParam& param) {
    if (isGone()) return {};
    events().send(EVENT_TRIGGED_BINGDU);
    beginDestroy();
    playSound(SOUND_EFFECT_BINGDU_DESTROY);
    vanish(param, EFFECT_BINGDUXIAOCHU, 0);
    return award(calculateScores(param), param.showScore);
}

// The effect sits halfway between both cells and is turned towards the target. Its callback holds
// a counted reference, so the piece stays alive until then; changeToBingDu does nothing if the
// piece has left the grid.
void GAMEMatrixCellBingDu::infect(GAMEMatrixCellNormal& target) {
    Node* spread = board()->holdForEffect(EFFECT_BINGDUCHUANRAN, midpoint(position(), target.position()),
                                          Z_BLAST_EFFECT, [piece = RefPtr(&target)] { piece->changeToBingDu(); });
    spread->setRotation(rotationTowards(position(), target.position()));
    playSound(SOUND_EFFECT_BINGDU_MANYAN);
}

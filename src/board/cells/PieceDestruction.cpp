/*
 * Destroys a coloured piece and whatever its destruction reaches: the neighbours, the layer under
 * it and, for a sweeper or an area bomb, the slots of its blast. The blast is worked out first,
 * then the piece begins to go, and only then are other cells hit. Those hits can set off further
 * pieces, so destruction runs through the board recursively, and the points of all of it come back
 * as one sum.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/matrix/GAMEMatrix.h"

using namespace engine;

namespace {

// By colour: red, orange, green, blue, yellow, pink.
constexpr std::array destroyNormalEffectName{EFFECT_XIAOCHU_RED,  EFFECT_XIAOCHU_ORANGE, EFFECT_XIAOCHU_GREEN,
                                             EFFECT_XIAOCHU_BLUE, EFFECT_XIAOCHU_YELLOW, EFFECT_XIAOCHU_PINK};
// In the same colour order as the table above, since colorIndex() picks from both.
constexpr std::array destroyHorVecEffectName{EFFECT_HENGBAOZHA_RED,  EFFECT_HENGBAOZHA_ORANGE, EFFECT_HENGBAOZHA_GREEN,
                                             EFFECT_HENGBAOZHA_BLUE, EFFECT_HENGBAOZHA_YELLOW, EFFECT_HENGBAOZHA_PINK};

constexpr float kDestroySeconds = 0.2F;
constexpr int kSweeperScore = 200;
constexpr int kAreaBombScore = 240;

}  // namespace

MatrixCellResult GAMEMatrixCellNormal::destroy(const MatrixCellParam& param) {
    if (isGone()) return {};
    // A locked piece loses only its lock here, so its blast doesn't go off and its neighbours
    // aren't hit.
    if (isLock() && !_destroyThroughLock) return breakLock(param);

    // A leaf stops a sweep even if the hits on the neighbours remove it first, so the blast is measured now.
    const std::vector<Slot> blast = blastSlots();
    _groupIndex = param.groupIndex;
    // This comes before any other cell is hit, because a hit can come back: an area bomb's block
    // holds its own slot, and two sweepers can lie in each other's path. The check for isGone()
    // then ends the second call.
    beginDestroy();
    playSound(SOUND_EFFECT_NORMAL_DESTROY);
    const int aroundScore = trigAround(param);
    const int underScore = trigBg(param);
    vanish(param, destroyNormalEffectName[colorIndex()], kDestroySeconds);
    const int blastScore = checkByState(param, blast);

    // The glass has reported its points too; the levels' star scores count on both reports.
    MatrixCellResult result = award(calculateScores(param) + underScore + getSelfStateScore(), param.showScore);
    // The cells hit around it and by the blast have reported their own points, so these are added
    // only to the returned sum, not to the award.
    result.score += aroundScore + blastScore;
    return result;
}

// A special counts towards two goals, its kind and its colour.
void GAMEMatrixCellNormal::dispatchDestroyEvent() {
    if (isSweeper()) reportCollected("hengShuXiao");
    if (state() == NORMAL_STATE_RANGE) reportCollected("fangXingXiao");
    reportCollected("normal" + std::to_string(_cellType));
}

int GAMEMatrixCellNormal::getSelfStateScore() const {
    if (isSweeper()) return kSweeperScore;
    return state() == NORMAL_STATE_RANGE ? kAreaBombScore : 0;
}

std::vector<Slot> GAMEMatrixCellNormal::blastSlots() const {
    if (!isMultipleDestroyState() || !board()->contains(slot())) return {};
    // Slots off the board are left out: in the top left corner the block starts at row -1, column
    // -1, and four of its nine slots remain.
    if (state() == NORMAL_STATE_RANGE) return board()->block(slot() + kUp + kLeft, 3, 3);

    const Direction forward = state() == NORMAL_STATE_HOR ? kRight : kDown;
    std::vector<Slot> slots;
    addSweep(forward, slots);
    addSweep(-forward, slots);
    return slots;
}

void GAMEMatrixCellNormal::addSweep(Direction step, std::vector<Slot>& slots) const {
    for (Slot swept = slot() + step; board()->contains(swept); swept = swept + step) {
        // The slot is added before the check for a leaf, so the leaf is hit too and is the last
        // slot on its side. Holes, empty slots and other cells don't stop the sweep.
        slots.push_back(swept);
        const GAMEMatrixCell* cell = board()->getMatrixCellByRowColIndex(swept);
        if (cell && cell->_cellType == CELL_TYPE_YEZI) return;
    }
}

int GAMEMatrixCellNormal::checkByState(const MatrixCellParam& param, const std::vector<Slot>& blast) {
    if (state() == NORMAL_STATE_SHENMI) processShenMi(drawShenMiOutcome());
    const int score = board()->destroySlots(blast, param);
    if (isMultipleDestroyState() && param.showSpecialEffect) playBlastEffect(param);
    return score;
}

void GAMEMatrixCellNormal::playBlastEffect(const MatrixCellParam& param) const {
    if (isSweeper()) {
        playSweepEffect(position());
        playSound(SOUND_EFFECT_HENGSHU_DESTROY);
    } else {
        Node* effect = board()->playEffect(EFFECT_3X3BAOZHA, position(), Z_BLAST_EFFECT);
        effect->setScale(effect->scale() * param.rangeScale);
        playSound(SOUND_EFFECT_RANGE_DESTROY);
    }
}

void GAMEMatrixCellNormal::playSweepEffect(Vec2 point) const {
    Node* effect = board()->playEffect(getHorVecDestroyEffectName(), point, Z_BLAST_EFFECT);
    // The effect lies level by itself, so a vertical sweep turns it upright.
    if (state() == NORMAL_STATE_VEC) effect->setRotation(90);
}

GAME_RES_EFFECT_ID GAMEMatrixCellNormal::getHorVecDestroyEffectName() const {
    return destroyHorVecEffectName[colorIndex()];
}

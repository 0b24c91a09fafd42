/*
 * Runs a creature through its egg stages, its stun and its jumps onto other cells. Hits come in
 * through trigged, which advances the stage, stuns or kills; the event after each move leads to
 * afterUseMoveCallBack, which wakes a stunned insect or sends a waking one to eat. State changes
 * count at once while pictures follow later, so _isCracking holds back poses until the new picture
 * is in place. A jump locks the board at its start, and eat unlocks it.
 */
#include "board/cells/GAMEMatrixCellChongZi.h"

#include "board/Shorthands.h"
#include "board/matrix/GAMEMatrix.h"
#include "core/GameEvents.h"
#include "engine/action/Actions.h"
#include "engine/timeline/NodeFile.h"

using namespace engine;
using namespace engine::actions;

namespace {

struct Stage {
    const char* name;
    GAME_RES_EFFECT_ID nodeFile;
};

// In the order of ChongZiState.
constexpr std::array kStages{
    Stage{"chongLuan", EFFECT_GAME_CELL_CHONGZI1},
    Stage{"chongLuan1", EFFECT_GAME_CELL_CHONGZI2},
    Stage{"chongLuan2", EFFECT_GAME_CELL_CHONGZI3},
    Stage{"chongZi", EFFECT_GAME_CELL_CHONGZI4},
};

constexpr int kBaseScore = 1000;
constexpr int kZPicture = 1;
constexpr float kPictureScale = 0.5F;
constexpr float kShrinkSeconds = 0.15F;
constexpr float kFlightSeconds = 0.27F;

constexpr std::string_view kIdle = "daiji";
constexpr std::string_view kStunned = "yun";
constexpr std::string_view kCracking = "tan";

// Prey is a coloured piece or a colour bomb, neither locked nor already gone.
bool isEdible(const GAMEMatrixCell& cell) {
    return (cell.isColored() || cell._cellType == CELL_TYPE_5XIAO) && !cell.isLock() && !cell.isGone();
}

}  // namespace

bool GAMEMatrixCellChongZi::init() {
    initUnmatchable(CELL_TYPE_CHONGZI, {}, Mobility::Fixed, kBaseScore);
    setChongZiState(CHONGZI_STATE_LUAN, true);
    listen(EVENT_AFTER_USE_MOVE, [this](Event&) { afterUseMoveCallBack(); });
    return true;
}

// Without withNode the old picture stays, which crackTo needs in order to play the cracking on it.
void GAMEMatrixCellChongZi::setChongZiState(ChongZiState state, bool withNode) {
    _chongZiState = state;
    _cellName = kStages[state].name;
    if (withNode) setSelfNode(kStages[state].nodeFile);
}

void GAMEMatrixCellChongZi::setSelfNode(GAME_RES_EFFECT_ID nodeFile) {
    if (_selfNode) _selfNode->detach();
    _selfNode = attach(loadNodeFile(effectPath(nodeFile)), kZPicture);
    _selfNode->setScale(kPictureScale);
    _selfTimeline = loadTimeline(effectPath(nodeFile));
    _selfTimeline->runOn(*_selfNode);
    // The new picture ends the cracking, and must do so before playPose, which would otherwise do
    // nothing.
    _isCracking = false;
    playPose();
}

void GAMEMatrixCellChongZi::playPose() {
    // A stun that falls into the cracking is only remembered in _isStunned; setSelfNode calls this
    // again and then picks the stunned pose.
    if (!_isCracking) _selfTimeline->play(_isStunned ? kStunned : kIdle, Playback::Loop);
}

MatrixCellResult GAMEMatrixCellChongZi::trigged(const MatrixCellParam& param) {
    if (isTrigging() || isGone()) return {};
    _hitThisMove = true;
    trigUntilNextStep();

    switch (_chongZiState) {
        case CHONGZI_STATE_LUAN: crackTo(CHONGZI_STATE_LUAN1); break;
        case CHONGZI_STATE_LUAN1: crackTo(CHONGZI_STATE_LUAN2); break;
        case CHONGZI_STATE_LUAN2: turnToChongZi(); break;
        case CHONGZI_STATE_CHONGZI:
            if (_isStunned) {
                destroy();
                return award(calculateScores(param), param.showScore);
            }
            stunStart();
    }
    return {.handled = true};
}

void GAMEMatrixCellChongZi::crackTo(ChongZiState state) {
    setChongZiState(state, false);
    const auto breakOpen = [this] {
        if (isGone()) return;
        // Looks up the stage when the shell opens, not when the cracking began, so a further hit
        // in between shows the newest stage.
        setSelfNode(kStages[_chongZiState].nodeFile);
        playDanKeSuiAni();
    };
    // A picture without a cracking animation would have no last frame to wait for, so the next one
    // is shown directly.
    if (!_selfTimeline->hasAnimation(kCracking)) return breakOpen();

    _isCracking = true;
    _selfTimeline->setLastFrameCallback(breakOpen);
    _selfTimeline->play(kCracking, Playback::Once);
}

void GAMEMatrixCellChongZi::playDanKeSuiAni() { board()->playEffect(EFFECT_DANKEXIAOCHU, position(), Z_TOP); }

void GAMEMatrixCellChongZi::turnToChongZi() {
    // It hatches hungry, and jumps at the end of this very move.
    _hitThisMove = false;
    crackTo(CHONGZI_STATE_CHONGZI);
}

void GAMEMatrixCellChongZi::stunStart() {
    _isStunned = true;
    playPose();
}

void GAMEMatrixCellChongZi::stunEnd() {
    _isStunned = false;
    playPose();
}

void GAMEMatrixCellChongZi::destroy() {
    beginDestroy();
    playDestroyEffect(EFFECT_CAKE_05);
    finishDestroyAfter(0);
}

void GAMEMatrixCellChongZi::afterUseMoveCallBack() {
    // The exchange reads the hit flag and clears it for the next move. An insect stunned in move 1
    // stays stunned after it, wakes after a quiet move 2, and jumps only after a quiet move 3.
    if (isGone() || std::exchange(_hitThisMove, false) || _chongZiState != CHONGZI_STATE_CHONGZI) return;
    if (_isStunned) {
        stunEnd();
    } else {
        flyToOtherCell();
    }
}

void GAMEMatrixCellChongZi::flyToOtherCell() {
    CellList edible = board()->cells();
    std::erase_if(edible, [](const GAMEMatrixCell* cell) { return !isEdible(*cell); });
    // With nothing left to eat the insect dies, and no score is awarded, unlike a kill in trigged.
    if (edible.empty()) return destroy();

    const CellRef prey = edible[randomIndex(edible)];
    const Vec2 landing = prey->position();
    board()->processEvent(MATRIX_EVENT_LOCK);
    // The jump takes 0.15 + 0.27 + 0.15 = 0.57 seconds before eat runs. The scale to grow back to
    // and both slots are read here, while the insect is still at full size and both cells are
    // still in the grid.
    run(sequence(scaleTo(kShrinkSeconds, 0),
                 call([this, landing] { board()->playEffect(EFFECT_CHONGZI, landing, Z_TOP); }), delay(kFlightSeconds),
                 place(landing), scaleTo(kShrinkSeconds, scale()),
                 call([this, prey, preySlot = prey->slot(), home = slot()] { eat(*prey, preySlot, home); })));

    // Both slots are cleared now, so that no other insect picks the same prey.
    leaveGrid();
    // Only the grid entry goes now; the prey's node stays in view until eat detaches it.
    board()->removeCellFromMatrixCells(prey);
}

void GAMEMatrixCellChongZi::eat(GAMEMatrixCell& prey, Slot preySlot, Slot home) {
    board()->processEvent(MATRIX_EVENT_UNLOCK);
    if (!prey.isGone()) prey.detach();

    // If another cell has taken the prey's slot during the flight, the insect settles back in its
    // old slot.
    const Slot perch = board()->getMatrixCellByRowColIndex(preySlot) ? home : preySlot;
    board()->addCellToMatrixCells(this, perch);
    setPosition(board()->getNodePositionByRowColIndex(perch));
    playPose();
}

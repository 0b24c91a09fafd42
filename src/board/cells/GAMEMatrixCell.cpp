/*
 * Gives the kinds of cell their common moves, hits, destruction and points. Swaps, falls and
 * delayed destruction run as actions on the cell; the board gets MATRIX_EVENT_LOCK when one starts
 * and MATRIX_EVENT_UNLOCK when it ends, and the two must stay paired. A destroyed cell leaves the
 * grid at once but remains a child of the board until die detaches it. The board is found through
 * the parent, so most steps need an attached cell.
 */
#include "board/cells/GAMEMatrixCell.h"

#include <bit>

#include "board/Shorthands.h"
#include "board/matrix/GAMEMatrix.h"
#include "core/GameEvents.h"
#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int kZPicture = 1;
constexpr float kSquashSeconds = 0.1F;
constexpr float kKickSeconds = 0.4F;
constexpr float kScoreSeconds = 0.8F;
constexpr float kScoreScale = 0.6F;

// The fraction is dropped first. 64 has one bit set and passes; 96 is 64 + 32 and fails, as does
// 0.
bool isPowerOfTwo(float side) { return std::has_single_bit(static_cast<unsigned>(side)); }

}  // namespace

GAMEMatrix* GAMEMatrixCell::board() const { return dynamic_cast<GAMEMatrix*>(parent()); }

Slot GAMEMatrixCell::slot() const { return board()->slotAt(position()); }

void GAMEMatrixCell::initUnmatchable(CellType type, std::string name, Mobility mobility, int baseScore) {
    _cellType = type;
    _cellName = std::move(name);
    _canMatch = false;
    _canMove = _canSwap = mobility == Mobility::Loose;
    _baseScore = baseScore;
}

void GAMEMatrixCell::setSelfSprite(GAME_RES_IMG_ID picture) {
    // The old picture goes first, so a cell can change its look by calling this again.
    if (_selfSprite) _selfSprite->detach();
    _selfSprite = attach(spriteOf(picture), kZPicture);
    Texture* texture = _selfSprite->texture();
    if (texture && isPowerOfTwo(texture->size().width) && isPowerOfTwo(texture->size().height)) texture->useMipmaps();
    _selfSprite->scaleToSize(kCellSize);
}

// Moving

void GAMEMatrixCell::swapMove(Direction step, float secondsPerCell) {
    if (!_canSwap || !board()) return;
    // The longer axis sets the time: 1 row and 2 columns at 0.1 seconds per cell take 0.2 seconds.
    const float seconds = secondsPerCell * static_cast<float>(std::max(std::abs(step.rows), std::abs(step.cols)));
    run(sequence(moveBy(seconds, GAMEMatrix::distanceOf(step)), call([this] { swapMoveCallBack(); })));
    board()->processEvent(MATRIX_EVENT_LOCK);
}

void GAMEMatrixCell::swapMoveCallBack() { board()->processEvent(MATRIX_EVENT_UNLOCK); }

void GAMEMatrixCell::startMoveAction() {
    // The isMoving check keeps a second call from locking the board twice for one landing, and an
    // empty queue never locks it.
    if (!_canMove || isMoving() || _moveActions.empty() || !board()) return;
    addState(CELL_STATE_MOVING);
    board()->processEvent(MATRIX_EVENT_LOCK);
    // Landing is queued last, after every fall and slide. The exchange then empties the queue for
    // the next move.
    addMoveAction(call([this] { land(); }));
    run(sequence(std::exchange(_moveActions, {})));
}

void GAMEMatrixCell::land() {
    removeState(CELL_STATE_MOVING);
    // The board is released before the squash, which is only for show and holds nothing up.
    board()->processEvent(MATRIX_EVENT_UNLOCK);
    run(sequence(scaleTo(kSquashSeconds, {1.1F, 0.8F}), scaleTo(kSquashSeconds, {0.9F, 1.1F}),
                 scaleTo(kSquashSeconds, {1, 0.95F}), scaleTo(kSquashSeconds, 1)));
}

void GAMEMatrixCell::kickByChongZi(bool toLeft) {
    if (!board()) return;
    // The slot is given up at once, while the cell stays on screen until its jump ends. The board
    // is not locked for this.
    leaveGrid();
    setZOrder(Z_BLAST_EFFECT);
    const float side = toLeft ? -1 : 1;
    const Vec2 landing = position() + kCellSize.at({1.2F * side, -3});
    run(sequence(
        together(fadeOut(kKickSeconds), together(jumpTo(kKickSeconds, landing, 0), rotateBy(kKickSeconds, 360 * side))),
        removeSelf()));
}

// Hits

void GAMEMatrixCell::trigUntilNextStep(Callback lastly) {
    addState(CELL_STATE_TRIGGING);
    // The state is still set while `lastly` runs.
    run(sequence(call(std::move(lastly)), call([this] { removeState(CELL_STATE_TRIGGING); })));
}

int GAMEMatrixCell::trigAround(const MatrixCellParam& param) { return board()->trigNeighbours(slot(), param); }

int GAMEMatrixCell::trigBg(const MatrixCellParam& param) { return board()->trigSecondCell(slot(), param); }

// Destruction

void GAMEMatrixCell::dispatchDestroyEvent() { reportCollected(_cellName); }

void GAMEMatrixCell::reportCollected(std::string name) const {
    // The event carries a pointer to this local, so a listener must copy whatever it keeps.
    const TargetCollectData collected{std::move(name), worldPosition(), _groupIndex};
    events().send(EVENT_CHECK_TARGET_COLLECT, &collected);
}

void GAMEMatrixCell::leaveGrid() { board()->removeCellFromMatrixCells(this); }

// From here isGone is true, so destroyDirectlly does nothing on this cell. The lock taken here is
// released by finishDestroyAfter.
void GAMEMatrixCell::beginDestroy() {
    dispatchDestroyEvent();
    addState(CELL_STATE_DESTROYING);
    board()->processEvent(MATRIX_EVENT_LOCK);
    leaveGrid();
}

void GAMEMatrixCell::hideChildren() {
    for (Node* child : children()) child->setVisible(false);
}

void GAMEMatrixCell::playDestroyEffect(GAME_RES_EFFECT_ID effect) {
    hideChildren();
    board()->playEffect(effect, position(), Z_DESTROY_EFFECT);
}

void GAMEMatrixCell::vanish(const MatrixCellParam& param, GAME_RES_EFFECT_ID effect, float seconds) {
    if (param.showDestroyEffect) playDestroyEffect(effect);
    finishDestroyAfter(param.showDestroyEffect ? seconds : 0);
}

void GAMEMatrixCell::finishDestroyAfter(float seconds) {
    run(sequence(delay(seconds), call([this] {
                     // The unlock must come before die, which detaches the cell and leaves it
                     // without a board to tell.
                     board()->processEvent(MATRIX_EVENT_UNLOCK);
                     die();
                 })));
}

void GAMEMatrixCell::die() {
    removeState(CELL_STATE_DESTROYING);
    addState(CELL_STATE_DEAD);
    detach();
}

// The guard keeps a cell from being counted and paid twice. No lock is taken, so die runs without
// an unlock. It waits for an action step because the score below still needs the board.
MatrixCellResult GAMEMatrixCell::destroyDirectlly(const MatrixCellParam& param) {
    if (isGone()) return {};
    addState(CELL_STATE_DESTROYING);
    dispatchDestroyEvent();
    leaveGrid();
    run(call([this] { die(); }));
    return award(calculateScores(param), param.showScore);
}

// Points

int GAMEMatrixCell::calculateScores(const MatrixCellParam& param) const { return multiplied(_baseScore, param); }

int GAMEMatrixCell::multiplied(int points, const MatrixCellParam& param) const {
    if (!board()) return 0;
    const int cascade = board()->_lianXiaoTimes;
    // In cascade 3, 50 points become 150 and the rate is ignored. Otherwise the rate applies and
    // the fraction is cut off: 25 points at 1.5 give 37.
    return cascade > 1 ? cascade * points : static_cast<int>(static_cast<float>(points) * param.scoreRate);
}

// The points reach the level even when no number is shown.
MatrixCellResult GAMEMatrixCell::award(int score, bool showScore) {
    if (showScore) showScoresNumSelf(score);
    events().send(EVENT_ADD_SCORES, &score);
    return {true, score};
}

void GAMEMatrixCell::showScoresNumSelf(int score) {
    // The label hangs on the board, not on the cell, so it outlives the cell and removes itself.
    auto* label = board()->attach(make<BitmapLabel>(std::to_string(score), "fonts/play_num2.fnt"), Z_TOP);
    label->setPosition(position());
    label->setScale(kScoreScale);
    label->run(sequence(moveBy(kScoreSeconds, {0, kCellSize.height * 2 / 3}), removeSelf()));
}

/*
 * Puts a lock on a cell and takes it off again. The picture and the swap and move flags change at
 * once, while CELL_STATE_LOCK follows through an action, so between the two they disagree.
 */
#include "board/cells/LockableCell.h"

#include "board/Shorthands.h"
#include "engine/action/Actions.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr const char* kLockName = "stateLock";
constexpr int kZLock = 6;
constexpr int kLockScore = 100;

}  // namespace

bool LockableCell::putOnLock() {
    // The picture comes before the state, so both are checked; otherwise a second lock could be
    // added within the same step.
    if (isLock() || childNamed(kLockName)) return false;
    Sprite* lock = attach(spriteOf(IMG_GAME_CELL_STATE_LOCK), kZLock);
    lock->setName(kLockName);
    lock->scaleToSize(kCellSize);
    _canSwap = _canMove = false;
    return true;
}

bool LockableCell::lockStart() {
    if (!putOnLock()) return false;
    run(call([this] { addState(CELL_STATE_LOCK); }));
    return true;
}

bool LockableCell::lockEnd() {
    Node* lock = childNamed(kLockName);
    // A lock put on in this step has no state yet, and one just broken has no picture left, so
    // neither can be broken for points.
    if (!isLock() || !lock) return false;
    lock->detach();
    attach(GAMEUtility::runCommonActionTimeLine(EFFECT_ZHIZHUWANG, Playback::Once), kZLock);
    _canSwap = _canMove = true;
    run(call([this] { removeState(CELL_STATE_LOCK); }));
    return true;
}

MatrixCellResult LockableCell::breakLock(const MatrixCellParam& param) {
    return lockEnd() ? award(calculateLockScores(param), param.showScore) : MatrixCellResult{};
}

int LockableCell::calculateLockScores(const MatrixCellParam& param) const { return multiplied(kLockScore, param); }

#include "board/Shorthands.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"
#include "core/GameEvents.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"

using namespace engine;

namespace {

/// Minutes of one cascade. Only a level that drops too few colours gets there, and it could not even be paused.
constexpr int kMostFallsInARow = 300;

}  // namespace

void GAMEMatrix::processEvent(GAMEMatrixEvent event) {
    _lockCount += event == MATRIX_EVENT_LOCK ? 1 : -1;
    _atRest = false;
}

bool GAMEMatrix::isIdle() const { return _atRest && _lockCount == 0; }

void GAMEMatrix::update(float seconds) {
    if (_lockCount != 0) return;
    GAMEWorld* world = GAMEWorld::getCurrGameWorld();
    if (!world || !world->isPlaying()) return;
    if (_fallsInARow > kMostFallsInARow) return endEndlessCascade();
    if (_superTime) return updateSuperTime(*world);

    _atRest = !advanceMove() && !advanceEndOfMove(*world, seconds);
    if (_atRest) _fallsInARow = 0;
    if (_atRest && std::exchange(_moveUsed, false)) events().send(EVENT_AFTER_USE_MOVE);
}

// Takes the first step that applies; false when the board is still.
bool GAMEMatrix::advanceMove() {
    if (checkExplodeCell() || matrixCellMoveCheck()) return true;
    if (!isSwapPending() && checkNut()) return true;

    if (hasLines()) {
        cellsDestroy();
        clearSwap();
        return true;
    }
    if (checkSwapCellSpecialCase()) return true;

    if (checkLinedCell()) {
        if (isSwapPending()) justUseMove();
        ++_lianXiaoTimes;
        _touchSlot = kNoSlot;
        return true;
    }
    if (!isSwapPending()) return false;

    swapTwoCellPosition(_swapCellFirst->slot(), _swapCellSecond->slot(), true);
    clearSwap();
    return true;
}

// Goes through the work of a still board; true when a step has ended the frame.
bool GAMEMatrix::advanceEndOfMove(GAMEWorld& world, float seconds) {
    // A step that finds nothing to do is tried again on every later still frame of the move.
    const auto oncePerMove = [this](bool& done, bool (GAMEMatrix::*step)()) {
        return !done && (done = (this->*step)());
    };

    if (!world.checkFinishLevelTarget()) lianXiaoTips();
    if (oncePerMove(_bingDuChecked, &GAMEMatrix::checkBingDu)) return true;
    if (checkNoPossibleMoves()) {
        playNoPossibleMovesTip();
        return true;
    }
    _idleTime += seconds;
    checkNoOperationTips();
    return checkLevelEnd(world) || oncePerMove(_mapPathChecked, &GAMEMatrix::checkMapPath) ||
           oncePerMove(_colorBallChecked, &GAMEMatrix::checkColorBall);
}

bool GAMEMatrix::checkLevelEnd(GAMEWorld& world) {
    if (world.checkFinishLevelTarget()) {
        if (world._movesNum == 0) {
            levelComplete();
        } else {
            _superTime = true;
            bonusTimeTip();
        }
        return true;
    }
    // Nobody is sold five moves only to lose to a bomb that this move has yet to set off.
    if (!world.checkLevelTargetFail() || (_moveUsed && isBombAboutToExplode())) return false;
    world.gameNoMoves();
    return true;
}

void GAMEMatrix::endLevelAsGoalsStand() {
    GAMEWorld* world = GAMEWorld::getCurrGameWorld();
    if (!world) return;
    if (world->checkFinishLevelTarget()) {
        world->gameWin();
    } else {
        world->gameOver();
    }
}

void GAMEMatrix::endEndlessCascade() {
    logWarning("level %d: what drops makes lines without end", levelData()._currLevel + 1);
    endLevelAsGoalsStand();
}

void GAMEMatrix::clearSwap() {
    _swapCellFirst = _swapCellSecond = nullptr;
    _touchSlot = kNoSlot;
}

void GAMEMatrix::justUseMove() {
    GAMEWorld* world = GAMEWorld::getCurrGameWorld();
    if (!world) return;
    world->setMovesNum(world->_movesNum - 1);
    events().send(EVENT_UPDATE_MOVE);

    _idleTime = 0;
    _moveUsed = true;
    _lianXiaoTimes = 0;
    _bingDuHit = _bingDuChecked = _mapPathChecked = _colorBallChecked = false;
    for (GAMEMatrixCell* cell : cells()) cell->_pipesPassed.clear();
}

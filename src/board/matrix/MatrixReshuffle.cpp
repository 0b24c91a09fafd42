/*
 * Rearranges the movable cells when the board offers no move. A label falls across the screen, the
 * cells whirl to one point, the grid is shuffled until a move exists, and the cells whirl out to
 * their new slots. Each stage starts the next through an action or a timer, and the board is
 * locked while the animations run.
 */
#include "board/Shorthands.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/View.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int kMostReshuffles = 100;
constexpr float kLabelSeconds = 0.8F;
constexpr float kLabelPeriod = 1.5F;
constexpr float kWhirlSeconds = 0.3F;
constexpr float kWhirlWaitSeconds = 0.35F;

// 720 degrees are two full turns, so the cell ends at the angle it started from.
void whirlTo(GAMEMatrixCell& cell, Vec2 target) {
    cell.run(together(moveTo(kWhirlSeconds, target), rotateBy(kWhirlSeconds, 720)));
}

}  // namespace

bool GAMEMatrix::checkCanChangePosWhenRefresh(const GAMEMatrixCell* cell) {
    return cell && cell->_canMove && std::ranges::count(levelData()._fixPosCellsWhenRefresh, cell->_cellName) == 0;
}

void GAMEMatrix::playNoPossibleMovesTip() {
    processEvent(MATRIX_EVENT_LOCK);
    Sprite* label =
        GAMEWorld::getCurrGameWorld()->attach(spriteOf(IMG_PLAY_LABEL_NO_MORE_MATCHING), GAMEWorld::kZAnnouncement);
    const Size screen = view().visibleSize();
    const float height = label->size().height;
    // On a screen 1000 high with a label 100 high, the label starts at 1100, springs to 500 and
    // leaves for -200, so it begins and ends out of sight.
    label->setPosition({screen.width / 2, screen.height + height});
    label->run(sequence(moveBy(kLabelSeconds, {0, -screen.height / 2 - height}, {Easing::ElasticOut, kLabelPeriod}),
                        moveBy(kLabelSeconds, {0, -screen.height / 2 - 2 * height}, {Easing::ElasticIn, kLabelPeriod}),
                        call([this] { playNoMovesAnimateOne(); }), removeSelf()));
}

void GAMEMatrix::playNoMovesAnimateOne() {
    for (GAMEMatrixCell* cell : cells()) {
        if (checkCanChangePosWhenRefresh(cell)) whirlTo(*cell, {0, 0});
    }
    // The wait outlasts the 0.3-second whirl, so the cells have arrived before the grid changes.
    callLater("noMovesAnimateOne", kWhirlWaitSeconds, [this] { playNoMovesAnimateOneCallBack(); });
}

void GAMEMatrix::playNoMovesAnimateOneCallBack() {
    processEvent(MATRIX_EVENT_UNLOCK);
    noPossibleMovesChange();
}

// Each round shuffles the outcome of the round before. If 100 rounds bring no move, the level ends
// as its goals stand.
void GAMEMatrix::noPossibleMovesChange() {
    while (_noMovesChangeTimes++ < kMostReshuffles) {
        findPossibleCanMovesCell();
        refreshCanMoveCellsPos();
        if (!checkNoPossibleMoves()) return playNoMovesAnimateTwo();
    }
    endLevelAsGoalsStand();
}

void GAMEMatrix::findPossibleCanMovesCell() {
    for (const Slot slot : slots()) {
        if (!checkCanChangePosWhenRefresh(_matrixCells[slot])) continue;
        // Both lists grow together, because refreshCanMoveCellsPos takes one slot for each cell.
        _refreshSlots.push_back(slot);
        _refreshCells.emplace_back(_matrixCells[slot]);
        _matrixCells.put(slot, nullptr);
    }
}

// Seeding before every pick makes the shuffle, and all that is drawn after it, repeatable.
void GAMEMatrix::refreshCanMoveCellsPos() {
    logLine("refreshCanMoveCellsPos");
    for (long pick = 0; !_refreshCells.empty(); ++pick) {
        srand48(pick);
        _matrixCells.put(_refreshSlots.back(), takeRandom(_refreshCells));
        _refreshSlots.pop_back();
    }
}

void GAMEMatrix::playNoMovesAnimateTwo() {
    processEvent(MATRIX_EVENT_LOCK);
    for (const Slot slot : slots()) {
        GAMEMatrixCell* cell = _matrixCells[slot];
        const Vec2 home = getNodePositionByRowColIndex(slot);
        // The shuffle changed only the grid; the nodes still stand where the first whirl left
        // them.
        if (checkCanChangePosWhenRefresh(cell) && cell->position() != home) whirlTo(*cell, home);
    }
    callLater("noMovesAnimateTwo", kWhirlWaitSeconds, [this] { playNoMovesAnimateTwoCallBack(); });
}

void GAMEMatrix::playNoMovesAnimateTwoCallBack() {
    processEvent(MATRIX_EVENT_UNLOCK);
    // Resetting the count gives the next reshuffle its full 100 rounds. A success in the first
    // round logs 1.
    logLine("_noMovesChangeTimes = %d", std::exchange(_noMovesChangeTimes, 0));
}

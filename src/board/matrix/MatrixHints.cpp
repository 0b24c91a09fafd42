/*
 * Collects swaps open to the player in _possibleMoves, and makes the cells of one of them bounce
 * when the board has been idle for a while. checkNoPossibleMoves rebuilds the list from the grid,
 * and checkNoOperationTips draws from it. The hint therefore needs that check to have run first
 * and to have found a move.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/matrix/GAMEMatrix.h"
#include "engine/action/Actions.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float kSecondsBeforeHint = 3.5F;
constexpr float kSecondsBetweenHints = 2;

bool isBlaster(GAMEMatrixCell* cell) {
    const GAMEMatrixCellNormal* piece = asPiece(cell);
    return piece && piece->isMultipleDestroyState();
}

bool combinesWith(GAMEMatrixCell* cell, GAMEMatrixCell* neighbour) {
    if (cell->_cellType != CELL_TYPE_5XIAO) return isBlaster(cell) && isBlaster(neighbour);
    return neighbour->_cellType == CELL_TYPE_5XIAO || neighbour->isColored();
}

}  // namespace

bool GAMEMatrix::checkNoPossibleMoves() {
    _possibleMoves.clear();
    for (const Slot slot : slots()) {
        findPossibleMovesHorLinedCell(slot);
        findPossibleMovesVecLinedCell(slot);
        findPossibleMovesSpecialCase(slot);
    }
    return _possibleMoves.empty();
}

// Looks at three slots in a row. When two hold the same kind, a third of it may be able to move into the other.
void GAMEMatrix::findPossibleLines(Slot start, Direction along, std::array<Direction, 2> across) {
    GAMEMatrixCell* x = _matrixCells[start];
    GAMEMatrixCell* y = _matrixCells[start + along];
    GAMEMatrixCell* z = _matrixCells[start + along * 2];
    if (!x || !y || !z) return;

    const auto complete = [this](GAMEMatrixCell* first, GAMEMatrixCell* second, Slot gap,
                                 std::initializer_list<Direction> sides) {
        for (const Direction side : sides) {
            GAMEMatrixCell* candidate = _matrixCells[gap + side];
            if (isMatchable(candidate, first->_cellType) && checkSwapable(gap + side, gap))
                _possibleMoves.push_back({first, second, candidate});
        }
    };
    if (x->_cellType == y->_cellType) {
        // With a pair at (4, 1) and (4, 2) the gap is (4, 3), and a third may come from (3, 3),
        // (5, 3) or (4, 4). The remaining side holds the pair itself.
        complete(x, y, start + along * 2, {across[0], across[1], along});
    } else if (x->_cellType == z->_cellType) {
        // The gap lies between the pair, so only the two sides across the line can supply a third.
        complete(x, z, start + along, {across[0], across[1]});
    } else if (y->_cellType == z->_cellType) {
        complete(y, z, start, {across[0], across[1], -along});
    }
}

void GAMEMatrix::findPossibleMovesSpecialCase(Slot slot) {
    GAMEMatrixCell* cell = _matrixCells[slot];
    if (!cell || (cell->_cellType != CELL_TYPE_5XIAO && !isBlaster(cell))) return;
    for (const Direction side : kNeighbours) {
        GAMEMatrixCell* neighbour = _matrixCells[slot + side];
        // checkSwapable comes first because it makes sure that there is a neighbour before
        // combinesWith reads it. The first partner found is enough for this cell.
        if (checkSwapable(slot, slot + side) && combinesWith(cell, neighbour))
            return _possibleMoves.push_back({cell, neighbour});
    }
}

void GAMEMatrix::checkNoOperationTips() {
    if (_idleTime < kSecondsBeforeHint) return;
    for (GAMEMatrixCell* cell : _possibleMoves[randomIndex(_possibleMoves)]) {
        cell->run(sequence(scaleTo(0.08F, 1.2F), scaleTo(0.8F, 1, {Easing::ElasticOut})));
    }
    // Subtracting rather than zeroing makes the next hint due sooner than the first: 3.5 drops to
    // 1.5 and is back at 3.5 after 2 seconds.
    _idleTime -= kSecondsBetweenHints;
}

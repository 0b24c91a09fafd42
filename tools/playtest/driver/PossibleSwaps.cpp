/*
 * Lists the moves open to a player without touching the board. possibleSwaps goes through
 * neighbouring slots, drops the pairs that the board does not let swap, and keeps those that
 * combine or make a line.
 */
#include "playtest/driver/PossibleSwaps.h"

#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/matrix/GAMEMatrix.h"

namespace playtest {
namespace {

constexpr int kShortestLine = 3;

/// Whether the cell of `from` would lie in a line at `to`.
bool makesLine(const GAMEMatrix& board, Slot from, Slot to) {
    // The walk stops at `from`, which the moved cell has left. Two alike on the left and none on
    // the right give 1 + 2 = 3, a line; one on the left and one above give only 2.
    const GAMEMatrixCell* moved = board.getMatrixCellByRowColIndex(from);
    const auto alike = [&](Direction step) {
        int count = 0;
        for (Slot slot = to + step; slot != from; slot = slot + step, ++count) {
            if (!isMatchable(board.getMatrixCellByRowColIndex(slot), moved->_cellType)) break;
        }
        return count;
    };
    return moved->_canMatch && 1 + std::max(alike(kLeft) + alike(kRight), alike(kUp) + alike(kDown)) >= kShortestLine;
}

// Both slots must hold a cell, because isColorBomb reads it without a test.
bool combines(const GAMEMatrix& board, Slot first, Slot second) {
    const auto isColorBomb = [&](Slot slot) {
        return board.getMatrixCellByRowColIndex(slot)->_cellType == CELL_TYPE_5XIAO;
    };
    const auto isBlaster = [&](Slot slot) {
        return board.pieceAt(slot) && board.pieceAt(slot)->isMultipleDestroyState();
    };
    if (isColorBomb(first)) return isColorBomb(second) || board.pieceAt(second);
    return isColorBomb(second) ? board.pieceAt(first) != nullptr : isBlaster(first) && isBlaster(second);
}

}  // namespace

std::vector<PossibleSwap> possibleSwaps(const GAMEMatrix& board) {
    std::vector<PossibleSwap> swaps;
    for (const Slot from : board.slots()) {
        // Looking only right and down meets a neighbouring pair once.
        for (const Slot to : {from + kRight, from + kDown}) {
            if (!board.checkSwapable(from, to)) continue;
            const PossibleSwap swap{from, to, combines(board, from, to)};
            if (swap.combines || makesLine(board, from, to) || makesLine(board, to, from)) swaps.push_back(swap);
        }
    }
    return swaps;
}

}  // namespace playtest

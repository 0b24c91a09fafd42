/*
 * Takes a snapshot of the board for the bot: the constructor sizes its tables from the matrix,
 * then fills them slot by slot and keeps the names of the unfinished goals.
 */
#include "playtest/bot/Sight.h"

#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"

namespace playtest {
namespace {

Tile tileOf(GAMEMatrixCell* cell) {
    // Without a cell the type stays CELL_TYPE_UNSET, which isEmpty looks for.
    if (!cell) return {};
    Tile tile{.type = cell->_cellType, .locked = cell->isLock(), .falls = cell->_canMove};
    // Other cells keep NORMAL_STATE_NONE and a timer of 0.
    if (const GAMEMatrixCellNormal* piece = asPiece(cell)) {
        tile.state = piece->state();
        tile.timer = piece->bombTimerNum();
    }
    return tile;
}

}  // namespace

Sight::Sight(const GAMEWorld& world)
    : rows(world._matrix->_rows),
      cols(world._matrix->_cols),
      tiles(rows, cols),
      glass(rows, cols),
      below(rows, cols, kNoSlot),
      nutExits(levelData()._nutDesPositions),
      swaps(possibleSwaps(*world._matrix)) {
    const GAMEMatrix& board = *world._matrix;
    for (const Slot slot : board.slots()) {
        slots.push_back(slot);
        tiles[slot] = tileOf(board.getMatrixCellByRowColIndex(slot));
        glass[slot] = board.getMatrixSecondCellByRowColIndex(slot) != nullptr;
        if (board.isPlayable(slot + kDown) && !board.isBarred(slot, kDown)) below[slot] = slot + kDown;
    }
    // Runs after the loop, so that a pipe's exit replaces the slot directly below. Entrances and
    // exits are paired by index.
    for (std::size_t pipe = 0; pipe < levelData()._pipeOutPositions.size(); ++pipe)
        below[levelData()._pipeInPositions[pipe]] = levelData()._pipeOutPositions[pipe];
    for (const GAMEWorld::Target& goal : world.targets()) {
        if (!goal.isComplete()) goals.push_back(goal.name);
    }
}

}  // namespace playtest

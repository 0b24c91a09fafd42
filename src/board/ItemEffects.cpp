/*
 * Carries out a booster: useItem finds the target cell, and applyAt turns its slot into a row,
 * column, block or colour for the board to destroy. The hammer alone calls the cell's own destroy.
 * No count changes here.
 */
#include "board/GAMEItems.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"

namespace {

void destroyRow(GAMEMatrix& board, Slot through) {
    board.destroySlots(board.block({through.row, 0}, 1, board._cols), {});
}

void destroyColumn(GAMEMatrix& board, Slot through) {
    board.destroySlots(board.block({0, through.col}, board._rows, 1), {});
}

void clearColor(GAMEMatrix& board, const GAMEMatrixCell& origin, CellType color) {
    board.beamDestroy(origin.position(), board.cellsOfType(color), 1);
}

void applyAt(itemId id, GAMEMatrix& board, GAMEMatrixCell& cell) {
    // Slot and position come from the target, so it must still be on the board.
    const Slot slot = cell.slot();
    const auto explode = [&](GAME_RES_EFFECT_ID effect) {
        return board.playEffect(effect, cell.position(), Z_BLAST_EFFECT);
    };

    switch (id) {
        case ITEM_ROW:
            destroyRow(board, slot);
            explode(EFFECT_HENGBAOZHA_YELLOW);
            break;
        case ITEM_COLUMN:
            destroyColumn(board, slot);
            // The column shares the row's effect, turned upright.
            explode(EFFECT_HENGBAOZHA_YELLOW)->setRotation(90);
            break;
        case ITEM_AREA:
            // Starting one up and one left puts the target in the middle of the 3 by 3 block.
            board.destroySlots(board.block(slot + kUp + kLeft, 3, 3), {});
            explode(EFFECT_3X3BAOZHA);
            break;
        case ITEM_COLOR_BOMB: clearColor(board, cell, board.randomColorAround(slot)); break;
        case ITEM_HAMMER: cell.destroy({}); break;
        case ITEM_CROSS:
            destroyColumn(board, slot);
            destroyRow(board, slot);
            explode(EFFECT_SHIZIBAOZHA);
            break;
        case ITEM_COLOR_CLEAR:
            if (cell.isColored()) clearColor(board, cell, cell._cellType);
            break;
        default: break;
    }
}

}  // namespace

void GAMEItems::useItem(itemId id, GAMEWorld* world, GAMEMatrixCell* cell) const {
    if (!world) return;
    // Extra moves need no target, so they leave before one is looked up.
    if (id == ITEM_ADD_MOVES) return world->flyExtraMoves();

    GAMEMatrix& board = *world->_matrix;
    // For an in-play booster `cell` is ignored. Without a target nothing happens.
    if (GAMEMatrixCell* target = isNeiBuItem(id) ? board.useItemTarget() : cell) applyAt(id, board, *target);
}

/*
 * Makes a hole a fixed, unmatchable cell and keeps the frame pieces drawn round it, in the order
 * of kQuarters.
 */
#include "board/cells/GAMEMatrixCellNull.h"

#include "board/matrix/FramePiece.h"

bool GAMEMatrixCellNull::init() {
    initUnmatchable(CELL_TYPE_NULL, "null", Mobility::Fixed);
    return true;
}

void GAMEMatrixCellNull::selfDraw(Slot slot) {
    std::ranges::transform(kQuarters, _quarterSprites.begin(),
                           [&](const Quarter& quarter) { return drawFramePiece(*board(), slot, quarter); });
}

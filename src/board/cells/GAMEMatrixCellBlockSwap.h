#pragma once

#include "board/cells/GAMEMatrixCell.h"

/// Something on one edge of a slot, across which nothing swaps or falls.
class GAMEMatrixCellBlockSwap : public GAMEMatrixCell {
public:
    /// From the slot's centre towards the blocked edge.
    Direction side() const {
        switch (_blockPosition) {
            case BLOCK_POSITION_UP: return kUp;
            case BLOCK_POSITION_DOWN: return kDown;
            case BLOCK_POSITION_LEFT: return kLeft;
            case BLOCK_POSITION_RIGHT: return kRight;
            default: return {};
        }
    }

protected:
    BlockPosition _blockPosition{};
};

/*
 * Declares the bar, whose edge is given once to init and then determines its name and picture.
 */
#pragma once

#include "board/cells/GAMEMatrixCellBlockSwap.h"

/// The bar. It never breaks.
class GAMEMatrixCellBlockStick final : public GAMEMatrixCellBlockSwap,
                                       public engine::Creatable<GAMEMatrixCellBlockStick> {
public:
    using Creatable::create;

    bool init(BlockPosition position);

private:
    void spriteByPosType();
};

#pragma once

#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/cells/InfectiousCell.h"

/// The virus generator: it cannot be destroyed, and makes a new virus when none of the others can spread.
class GAMEMatrixCellBingDuFaShengQi final : public InfectiousCell,
                                            public engine::Creatable<GAMEMatrixCellBingDuFaShengQi> {
public:
    using Creatable::create;

    bool init() {
        initUnmatchable(CELL_TYPE_BINGDUQI, "bingDuQi", Mobility::Fixed);
        setSelfSprite(IMG_GAME_CELL_TYPE_BINGDUFASHENGQI);
        return true;
    }

private:
    void infect(GAMEMatrixCellNormal& target) override { target.changeToBingDu(); }
};

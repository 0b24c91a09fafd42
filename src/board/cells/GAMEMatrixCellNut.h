#pragma once

#include "board/cells/GAMEMatrixCell.h"

/// The nut: nothing destroys it, and it leaves the board at an exit slot.
class GAMEMatrixCellNut final : public GAMEMatrixCell, public engine::Creatable<GAMEMatrixCellNut> {
public:
    using Creatable::create;

    bool init();
    void collect();
};

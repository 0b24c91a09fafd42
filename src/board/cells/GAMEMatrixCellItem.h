#pragma once

#include "board/GAMEItems.h"
#include "board/cells/GAMEMatrixCell.h"

/// A pre-level booster lying on the board, which goes off where it lies when it is touched. No level places one.
class GAMEMatrixCellItem final : public GAMEMatrixCell, public engine::Creatable<GAMEMatrixCellItem> {
public:
    using Creatable::create;

    /// Fails for an in-play booster.
    bool init(itemId id);
    void use();

    itemId _itemId = ITEM_NONE;
};

#pragma once

#include <span>

#include "board/cells/GAMEMatrixCell.h"

/// A hole: a slot that is no part of the playing field. It has no picture, but the frame runs round it.
class GAMEMatrixCellNull final : public GAMEMatrixCell, public engine::Creatable<GAMEMatrixCellNull> {
public:
    using Creatable::create;

    bool init();
    /// Adds the frame pieces of its four quarters to the board.
    void selfDraw(Slot slot);
    /// Top-left, top-right, bottom-left, bottom-right; null where a quarter shows nothing.
    std::span<engine::Sprite* const> getFourSprites() const { return _quarterSprites; }

private:
    std::array<engine::Sprite*, 4> _quarterSprites{};
};

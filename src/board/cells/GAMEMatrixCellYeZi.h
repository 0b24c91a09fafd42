#pragma once

#include "board/cells/GAMEMatrixCell.h"

/// The leaf: it falls and swaps like a piece, goes at its first hit, and stops a sweep.
class GAMEMatrixCellYeZi final : public GAMEMatrixCell, public engine::Creatable<GAMEMatrixCellYeZi> {
public:
    using Creatable::create;

    bool init();
    MatrixCellResult trigged(const MatrixCellParam& param) override { return destroy(param); }
    MatrixCellResult destroy(const MatrixCellParam& param) override;
};

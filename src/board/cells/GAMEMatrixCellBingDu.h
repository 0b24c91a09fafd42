#pragma once

#include "board/cells/InfectiousCell.h"

/// The virus: it goes at its first hit, and spreads after every move that has destroyed none.
class GAMEMatrixCellBingDu final : public InfectiousCell, public engine::Creatable<GAMEMatrixCellBingDu> {
public:
    using Creatable::create;

    bool init();
    MatrixCellResult trigged(const MatrixCellParam& param) override { return destroy(param); }
    MatrixCellResult destroy(const MatrixCellParam& param) override;

private:
    void infect(GAMEMatrixCellNormal& target) override;
};

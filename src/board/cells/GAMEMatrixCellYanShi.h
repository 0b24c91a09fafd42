#pragma once

#include "board/cells/GAMEMatrixCell.h"

/// Rock: it fills its slot, and loses one of up to five layers with every hit.
class GAMEMatrixCellYanShi final : public GAMEMatrixCell, public engine::Creatable<GAMEMatrixCellYanShi> {
public:
    using Creatable::create;

    bool init();
    void setTriggedTimes(int hits);
    MatrixCellResult trigged(const MatrixCellParam& param) override;
    MatrixCellResult destroy(const MatrixCellParam& param) override { return trigged(param); }

private:
    void loseLayer();
    void destroy();

    int _triggedTimes = 0;
};

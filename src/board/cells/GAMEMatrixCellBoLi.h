#pragma once

#include "board/cells/GAMEMatrixCell.h"

/// Glass: it lies in the second layer, and breaks when two pieces have been destroyed on it.
class GAMEMatrixCellBoLi final : public GAMEMatrixCell, public engine::Creatable<GAMEMatrixCellBoLi> {
public:
    using Creatable::create;

    bool init();
    void setTriggedTimes(int hits);
    MatrixCellResult trigged(const MatrixCellParam& param) override;
    MatrixCellResult destroy(const MatrixCellParam& param) override;

private:
    void leaveGrid() override;

    int _triggedTimes = 0;
};

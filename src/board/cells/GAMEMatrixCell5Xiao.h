#pragma once

#include "board/cells/LockableCell.h"

/// The colour bomb. When something destroys it, it sends a beam to every piece of one colour.
class GAMEMatrixCell5Xiao final : public LockableCell, public engine::Creatable<GAMEMatrixCell5Xiao> {
public:
    using Creatable::create;

    bool init();
    MatrixCellResult destroy(const MatrixCellParam& param) override;

private:
    void destroy5Xiao(const MatrixCellParam& param);
};

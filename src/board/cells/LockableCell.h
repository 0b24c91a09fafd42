#pragma once

#include "board/cells/GAMEMatrixCell.h"

/// A cell that a lock can hold in place. The first destruction that reaches it breaks only the lock.
class LockableCell : public GAMEMatrixCell {
public:
    /// The lock counts from the next action step.
    bool lockStart() override;
    /// The cell counts as locked, and so ignores destruction, until the next action step.
    bool lockEnd() override;
    bool runNormalAction() override { return isLock(); }

protected:
    bool putOnLock();
    MatrixCellResult breakLock(const MatrixCellParam& param);

private:
    int calculateLockScores(const MatrixCellParam& param) const;
};

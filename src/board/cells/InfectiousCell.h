#pragma once

#include "board/cells/GAMEMatrixCell.h"

class GAMEMatrixCellNormal;

/// A cell that turns the unlocked pieces beside it into viruses, plain ones before specials.
class InfectiousCell : public GAMEMatrixCell {
public:
    bool tryToFindNormalTarget() const { return !targets(false).empty(); }
    /// Infects one random neighbour; false when it has none to infect.
    bool newBingDu();

private:
    virtual void infect(GAMEMatrixCellNormal& target) = 0;

    std::vector<GAMEMatrixCellNormal*> targets(bool special) const;
};

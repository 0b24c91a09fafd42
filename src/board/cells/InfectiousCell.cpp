/*
 * Chooses which neighbour a spreading cell infects: it gathers the unlocked pieces on the four
 * sides and passes a random one to the subclass.
 */
#include "board/cells/InfectiousCell.h"

#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/matrix/GAMEMatrix.h"

std::vector<GAMEMatrixCellNormal*> InfectiousCell::targets(bool special) const {
    if (isGone() || !board()->contains(slot())) return {};
    std::vector<GAMEMatrixCellNormal*> found;
    for (const Direction side : kNeighbours) {
        GAMEMatrixCellNormal* piece = board()->pieceAt(slot() + side);
        if (piece && !piece->isLock() && piece->isSpecialState() == special) found.push_back(piece);
    }
    return found;
}

bool InfectiousCell::newBingDu() {
    // Specials are looked for only when no plain piece is left: one plain piece beside two
    // specials is the sole candidate.
    const std::vector<GAMEMatrixCellNormal*> candidates = targets(!tryToFindNormalTarget());
    if (candidates.empty()) return false;
    infect(*candidates[randomIndex(candidates)]);
    return true;
}

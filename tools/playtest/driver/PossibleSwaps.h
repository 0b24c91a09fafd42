#pragma once

#include <vector>

#include "data/Slot.h"

class GAMEMatrix;

namespace playtest {

struct PossibleSwap {
    Slot from;
    Slot to;
    /// It sets off a combination of specials, whether it makes a line or not.
    bool combines = false;
};

/// The swaps that the board would not take back, in scan order, each once: rightwards or downwards.
std::vector<PossibleSwap> possibleSwaps(const GAMEMatrix& board);

}  // namespace playtest

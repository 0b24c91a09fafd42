#pragma once

#include "playtest/driver/Driver.h"

namespace playtest {

/// One game of one level. Its result depends on nothing else.
struct Try {
    int level = 0;
    long seed = 0;
    int number = 0;
    /// In place of the level's own limit, to learn how many moves a win takes; 0 for the real game.
    int moves = 0;
};

enum class Ending { Won, OutOfMoves, Lost, Fault };

struct TryResult {
    Ending ending = Ending::Fault;
    int movesUsed = 0;
    int score = 0;
    int stars = 0;
};

/// Plays the level to its end without boosters or bought moves. A fault is explained on standard error.
TryResult play(Driver& driver, const Try& attempt);

}  // namespace playtest

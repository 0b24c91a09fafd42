#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Slot.h"

namespace playtest {

struct GoalState {
    std::string name;
    int need = 0;
    int got = 0;
    std::string label;
};

/// By row: the `_cellName` of each slot's cell, or "".
using CellNames = std::vector<std::vector<std::string>>;

struct LevelState {
    int number = 0;
    int moves = 0;
    int score = 0;
    int lock = 0;
    bool paused = false;
    bool won = false;
    bool over = false;
    std::vector<GoalState> goals;
    CellNames cells;
    /// The second layer.
    CellNames under;
    std::vector<Slot> locked;
};

struct GameState {
    /// Class names. The screen's is empty during a fade, and the popups are the stack from the bottom.
    std::string screen;
    std::vector<std::string> popups;
    bool input = false;
    /// The id of the running tutorial, or 0.
    int help = 0;
    int gold = 0;
    int gems = 0;
    int lives = 0;
    int maxLives = 0;
    bool unlimitedLives = false;
    /// When unlimited lives end, in the wall clock's whole seconds; 0 while they are not unlimited.
    int unlimitedUntil = 0;
    int unlocked = 0;
    int stars = 0;
    /// The owned counts of the four in-play boosters.
    std::vector<int> boosters;
    /// Of the four pre-level boosters, 1 for each that is chosen and paid for, else 0.
    std::vector<int> chosen;
    /// The lucky wheel's, 0 or 1.
    int freeSpins = 0;
    /// The gift pack and the gold gift, 1 for each that has been taken.
    std::vector<int> giftsTaken;
    /// The game's wall clock, in whole seconds.
    int clock = 0;
    /// Nothing off the play screen.
    std::optional<LevelState> level;
};

GameState readGameState();

}  // namespace playtest

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/Slot.h"

/// Levels are counted by index, from 0. The number that the player sees and that names the file is one more.
inline constexpr int kLevelCount = 204;

constexpr bool isLevelIndex(int index) { return index >= 0 && index < kLevelCount; }

/// One slot of a conveyor.
struct pathNodeData {
    int row = 0;
    int col = 0;
    int nextRow = 0;
    int nextCol = 0;
    int preRow = 0;
    int preCol = 0;
    bool isStart = false;
    bool isEnd = false;

    Slot slot() const { return {row, col}; }
    Slot next() const { return {nextRow, nextCol}; }
};

/// The scores that a level file names.
struct LevelScores {
    std::optional<int> starScore1;
    std::optional<int> starScore2;
    std::optional<int> starScore3;
    std::optional<int> starScoreMax;
    std::optional<int> maxGoldScore;
};

/// All that a level file says.
struct LevelData {
    bool contains(Slot slot) const { return slot.row >= 0 && slot.row < _rows && slot.col >= 0 && slot.col < _cols; }
    /// Where a slot stands in the layers.
    std::size_t indexOf(Slot slot) const { return static_cast<std::size_t>(slot.row) * _cols + slot.col; }

    int _rows = 0;
    int _cols = 0;
    int _moves = 0;
    /// Timer bombs on the board that have not taken a timer yet.
    int _bombNum = 0;
    int _bossHealth = 10;

    // The layers hold a create string for each slot, row by row. All but the first may be empty.
    std::vector<std::string> _cellCreateStrs;
    std::vector<std::string> _secondCellCreateStrs;
    std::vector<std::string> _blockSwapCellCreateStrs;
    std::vector<std::string> _stateLayerCreateStrs;

    std::vector<std::string> _targetTypes;
    std::vector<int> _targetNums;

    std::vector<std::string> _dropDownTypes;
    /// One for each drop type.
    std::vector<float> _dropRatios;
    /// Where cells appear besides the top row.
    std::vector<Slot> _dropPositions;

    // Entry k of each of the three belongs together. There is a list of types and one of ratios for every position.
    std::vector<Slot> _specialDropPositions;
    std::vector<std::vector<std::string>> _specialDrops;
    std::vector<std::vector<float>> _specialDropRatios;

    // Entrance k leads to exit k.
    std::vector<Slot> _pipeInPositions;
    std::vector<Slot> _pipeOutPositions;

    std::vector<int> _bombTimers;
    std::vector<Slot> _nutDesPositions;
    std::vector<float> _shenMiRatios;
    /// The names of the cells that a reshuffle leaves in place.
    std::vector<std::string> _fixPosCellsWhenRefresh;
    /// Slots whose pieces stay even if they start in a line.
    std::vector<Slot> _firstNoFreshCells;
    std::vector<std::vector<pathNodeData>> _paths;
    LevelScores _scores;
};

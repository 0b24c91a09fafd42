#pragma once

#include <string>
#include <vector>

#include "board/matrix/Direction.h"
#include "data/CellRecipe.h"
#include "playtest/driver/PossibleSwaps.h"

class GAMEWorld;

namespace playtest {

/// What stands in a slot.
struct Tile {
    bool isEmpty() const { return type == CELL_TYPE_UNSET; }
    bool isPiece() const { return type >= CELL_TYPE_NORMAL1 && type <= CELL_TYPE_NORMAL6; }
    bool isSweeper() const { return state == NORMAL_STATE_HOR || state == NORMAL_STATE_VEC; }
    bool isAreaBomb() const { return state == NORMAL_STATE_RANGE; }
    bool isColorBomb() const { return type == CELL_TYPE_5XIAO; }
    bool isSpecial() const { return isSweeper() || isAreaBomb() || isColorBomb(); }

    CellType type = CELL_TYPE_UNSET;
    NormalCellState state = NORMAL_STATE_NONE;
    /// The moves that a timer bomb has left.
    int timer = 0;
    bool locked = false;
    bool falls = false;
};

/// A value for each slot of a board.
template <class Value>
class PerSlot final {
public:
    PerSlot() = default;
    PerSlot(int rows, int cols, Value value = {})
        : _rows(rows), _cols(cols), _values(static_cast<std::size_t>(rows) * cols, value) {}

    bool contains(Slot slot) const { return slot.row >= 0 && slot.row < _rows && slot.col >= 0 && slot.col < _cols; }
    decltype(auto) operator[](Slot slot) { return _values[indexOf(slot)]; }
    decltype(auto) operator[](Slot slot) const { return _values[indexOf(slot)]; }

private:
    std::size_t indexOf(Slot slot) const { return static_cast<std::size_t>(slot.row) * _cols + slot.col; }

    int _rows = 0;
    int _cols = 0;
    std::vector<Value> _values;
};

/// All that the bot knows: what the screen shows of an idle board, and nothing of what will drop in.
struct Sight {
    explicit Sight(const GAMEWorld& world);

    int rows = 0;
    int cols = 0;
    /// In scan order.
    std::vector<Slot> slots;
    PerSlot<Tile> tiles;
    PerSlot<bool> glass;
    /// Where a cell goes when it falls, through a pipe too; `kNoSlot` on the ground.
    PerSlot<Slot> below;
    std::vector<Slot> nutExits;
    std::vector<PossibleSwap> swaps;
    /// The goals that are still open.
    std::vector<std::string> goals;
};

}  // namespace playtest

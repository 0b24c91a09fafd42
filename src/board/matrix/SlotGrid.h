#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "data/Slot.h"

/// One layer of the board: for each slot a cell, which it does not own, or null. Slots off the board hold nothing.
template <class Cell>
class SlotGrid {
public:
    SlotGrid(int rows, int cols) : _rows(rows), _cols(cols), _cells(static_cast<std::size_t>(rows) * cols) {}

    bool contains(Slot slot) const { return slot.row >= 0 && slot.row < _rows && slot.col >= 0 && slot.col < _cols; }
    Cell* operator[](Slot slot) const { return contains(slot) ? _cells[indexOf(slot)] : nullptr; }

    bool put(Slot slot, Cell* cell) {
        if (contains(slot)) _cells[indexOf(slot)] = cell;
        return contains(slot);
    }

    /// The first slot that holds the cell.
    std::optional<Slot> find(const Cell* cell) const {
        const auto index = static_cast<int>(std::ranges::find(_cells, cell) - _cells.begin());
        if (!cell || index == _rows * _cols) return std::nullopt;
        return Slot{index / _cols, index % _cols};
    }

    void move(Slot from, Slot to) {
        put(to, (*this)[from]);
        put(from, nullptr);
    }

    bool remove(const Cell* cell) {
        const std::optional<Slot> slot = find(cell);
        return slot && put(*slot, nullptr);
    }

private:
    std::size_t indexOf(Slot slot) const { return static_cast<std::size_t>(slot.row) * _cols + slot.col; }

    int _rows;
    int _cols;
    std::vector<Cell*> _cells;
};

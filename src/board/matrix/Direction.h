#pragma once

#include <array>
#include <cstdlib>

#include "data/Slot.h"

inline constexpr Slot kNoSlot{-1, -1};

/// A step from one slot to another. Rows count downwards.
struct Direction {
    int rows = 0;
    int cols = 0;

    friend constexpr Direction operator-(Direction step) { return {-step.rows, -step.cols}; }
    friend constexpr Direction operator*(Direction step, int times) { return {step.rows * times, step.cols * times}; }
    friend constexpr bool operator==(Direction, Direction) = default;
};

inline constexpr Direction kUp{-1, 0};
inline constexpr Direction kDown{1, 0};
inline constexpr Direction kLeft{0, -1};
inline constexpr Direction kRight{0, 1};

/// The order in which neighbours are looked at when one of them is chosen.
inline constexpr std::array kNeighbours{kUp, kDown, kLeft, kRight};

constexpr Slot operator+(Slot slot, Direction step) { return {slot.row + step.rows, slot.col + step.cols}; }
constexpr Direction operator-(Slot to, Slot from) { return {to.row - from.row, to.col - from.col}; }

inline bool areNeighbours(Slot a, Slot b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col) == 1; }

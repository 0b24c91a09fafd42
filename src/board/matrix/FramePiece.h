#pragma once

#include "board/matrix/GAMEMatrix.h"

/// A quarter of a slot, and how the frame's pictures are turned in it.
struct Quarter {
    Direction horizontal;
    Direction vertical;
    float cornerTurn;
    /// Of a straight piece along the horizontal neighbour, and along the vertical one.
    float uprightTurn;
    float lyingTurn;
};

inline constexpr Quarter kTopLeft{kLeft, kUp, 0, 270, 0};
inline constexpr Quarter kTopRight{kRight, kUp, 90, 90, 0};
inline constexpr Quarter kBottomLeft{kLeft, kDown, 270, 270, 180};
inline constexpr Quarter kBottomRight{kRight, kDown, 180, 90, 180};
inline constexpr std::array kQuarters{kTopLeft, kTopRight, kBottomLeft, kBottomRight};

/// The frame lies in the quarters of holes and of the ring outside the grid that touch the playing field. Adds the
/// piece that belongs in one such quarter to the board; null when none does.
engine::Sprite* drawFramePiece(GAMEMatrix& board, Slot slot, const Quarter& quarter);

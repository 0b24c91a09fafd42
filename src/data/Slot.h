#pragma once

/// A place on the board. Row 0 is at the top, column 0 at the left.
struct Slot {
    int row = 0;
    int col = 0;

    friend constexpr bool operator==(Slot, Slot) = default;
};

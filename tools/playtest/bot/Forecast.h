#pragma once

#include <optional>

#include "playtest/bot/Wishes.h"

namespace playtest {

/// One swap as a player would picture it: the lines, the blasts and the fall that follows, but no cascade.
class Forecast final {
public:
    static float worthOf(PossibleSwap swap, const Sight& sight, const Wishes& wishes);

private:
    Forecast(const Sight& sight, const Wishes& wishes);

    void combine(Slot first, Slot second);
    void combineBlasts(Slot first, Slot second);
    void combineColorBomb(Slot bomb, Slot other);
    void clearLinesThrough(Slot slot);
    std::vector<Slot> lineThrough(Slot slot, Direction along) const;

    void destroy(Slot slot);
    void destroyBlock(Slot topLeft, int rows, int cols);
    void sweep(Slot from, Direction along);
    void hitObstacle(Slot slot);
    void fall();

    const Sight& _sight;
    const Wishes& _wishes;
    PerSlot<Tile> _tiles;
    /// Obstacles and locks count once in a move.
    PerSlot<bool> _wasHit;
    float _worth = 0;
};

/// The swap that is worth most; nothing when the board offers none.
std::optional<PossibleSwap> chooseSwap(const Sight& sight);

}  // namespace playtest

#pragma once

#include <array>

#include "playtest/bot/Sight.h"

namespace playtest {

/// What things are worth to the bot, given the open goals. The unit is one plain piece that no goal asks for.
class Wishes final {
public:
    explicit Wishes(const Sight& sight);

    /// Of destroying a piece or colour bomb, the glass beneath included.
    float ofDestroying(const Tile& tile, Slot slot) const;
    /// Of a hit on an obstacle or a lock.
    float ofHitting(const Tile& tile) const;
    /// Of swapping two specials, apart from what they destroy.
    float ofCombining(const Tile& first, const Tile& second) const;
    /// Of the board that a move leaves: its specials, how near each other they are, and how far the nuts have come.
    float ofPosition(const PerSlot<Tile>& tiles) const;

private:
    enum Special { Sweeper, AreaBomb, ColorBomb, SpecialCount };
    template <class Value>
    using BySpecial = std::array<Value, SpecialCount>;

    static Special specialOf(const Tile& tile);
    bool wants(std::string_view goal) const;
    void weighCells();
    void weighSpecials();
    void weighSlots();
    void measureNutWays();
    bool isWantedAt(Slot slot) const;
    float ofSpecials(const PerSlot<Tile>& tiles) const;

    const Sight& _sight;
    std::array<float, CELL_TYPE_CHONGZI + 1> _ofType{};
    std::array<bool, CELL_TYPE_CHONGZI + 1> _isGoal{};
    BySpecial<float> _ofFiring{};
    BySpecial<float> _ofKeeping{};
    BySpecial<BySpecial<bool>> _isPairGoal{};
    PerSlot<float> _ofSlot;
    /// How far a nut is from an exit.
    PerSlot<int> _nutWay;
};

}  // namespace playtest

/*
 * Plays the possible swaps on copies of the board that was seen, and picks the one worth most.
 * chooseSwap weighs the wishes once; worthOf then gives each swap a fresh Forecast, which
 * exchanges the tiles, fires a combination or clears lines, lets the tiles fall and adds the worth
 * of the position left. Destruction runs through destroy, which adds to _worth and comes back to
 * itself through sweeps and blocks. _tiles changes on the way, while _sight still tells what stood
 * there before the move.
 */
#include "playtest/bot/Forecast.h"

#include <algorithm>
#include <utility>

namespace playtest {
namespace {

constexpr std::size_t kShortestLine = 3;

/// What the lines through one slot leave there; an empty tile when they earn nothing.
Tile earnedBy(std::size_t across, std::size_t down, CellType color) {
    const std::size_t longest = std::max(across, down);
    // Length outranks a crossing: 5 across and 3 down earn the colour bomb, 3 and 3 the area bomb.
    if (longest > kShortestLine + 1) return {.type = CELL_TYPE_5XIAO, .falls = true};
    if (across > 0 && down > 0) return {.type = color, .state = NORMAL_STATE_RANGE, .falls = true};
    if (longest == kShortestLine) return {};
    // Only a single line of four gets here. Four across leave a vertical sweeper, four down a
    // horizontal one.
    return {.type = color, .state = across > 0 ? NORMAL_STATE_VEC : NORMAL_STATE_HOR, .falls = true};
}

}  // namespace

std::optional<PossibleSwap> chooseSwap(const Sight& sight) {
    const Wishes wishes(sight);
    std::optional<PossibleSwap> best;
    float bestWorth = 0;
    for (const PossibleSwap swap : sight.swaps) {
        const float worth = Forecast::worthOf(swap, sight, wishes);
        // The test of best lets a first swap of negative worth count, as nuts far from an exit can
        // bring one below zero. On a tie the later swap wins.
        if (best && worth < bestWorth) continue;
        best = swap;
        bestWorth = worth;
    }
    return best;
}

Forecast::Forecast(const Sight& sight, const Wishes& wishes)
    : _sight(sight), _wishes(wishes), _tiles(sight.tiles), _wasHit(sight.rows, sight.cols) {}

float Forecast::worthOf(PossibleSwap swap, const Sight& sight, const Wishes& wishes) {
    Forecast forecast(sight, wishes);
    std::swap(forecast._tiles[swap.from], forecast._tiles[swap.to]);
    if (swap.combines) {
        forecast.combine(swap.to, swap.from);
    } else {
        forecast.clearLinesThrough(swap.to);
        // If the first call has emptied this slot, it no longer holds a piece and nothing more
        // happens.
        forecast.clearLinesThrough(swap.from);
    }
    // Falling comes before the position is weighed, so that nuts and specials count where they
    // land.
    forecast.fall();
    return forecast._worth + wishes.ofPosition(forecast._tiles);
}

// Combinations

void Forecast::combine(Slot first, Slot second) {
    if (_tiles[second].isColorBomb()) std::swap(first, second);
    // A colour bomb's partner may be a plain piece, which specialOf would take for a sweeper.
    if (_tiles[second].isSpecial()) _worth += _wishes.ofCombining(_tiles[first], _tiles[second]);
    if (_tiles[first].isColorBomb()) return combineColorBomb(first, second);
    combineBlasts(first, second);
}

void Forecast::combineBlasts(Slot first, Slot second) {
    // Brings a sweeper to the front, so that a mixed pair has the area bomb second.
    if (_tiles[second].isSweeper()) std::swap(first, second);
    // Read before destroy empties both tiles.
    const NormalCellState leading = _tiles[first].state;
    const bool hasAreaBomb = _tiles[second].isAreaBomb();
    destroy(first);
    destroy(second);
    if (!hasAreaBomb) return;

    const Slot corner{std::min(first.row, second.row), std::min(first.col, second.col)};
    // Side by side in row 4, the pair clears rows 3 to 5; one above the other in rows 4 and 5, it
    // clears rows 3 to 6.
    if (leading == NORMAL_STATE_HOR) destroyBlock({corner.row - 1, 0}, first.row == second.row ? 3 : 4, _sight.cols);
    if (leading == NORMAL_STATE_VEC) destroyBlock({0, corner.col - 1}, _sight.rows, first.col == second.col ? 3 : 4);
    if (leading == NORMAL_STATE_RANGE) destroyBlock({corner.row - 2, corner.col - 2}, 6, 6);
}

void Forecast::combineColorBomb(Slot bomb, Slot other) {
    const Tile partner = _tiles[other];
    destroy(bomb);
    if (partner.isColorBomb()) return destroyBlock({0, 0}, _sight.rows, _sight.cols);
    for (const Slot slot : _sight.slots) {
        if (_tiles[slot].type != partner.type) continue;
        // The piece takes on the partner's state just before it is destroyed, so that it goes off
        // as the same special. Slots that an earlier blast has emptied no longer match the type.
        if (partner.isSpecial()) _tiles[slot].state = partner.state;
        destroy(slot);
    }
}

// Lines

void Forecast::clearLinesThrough(Slot slot) {
    const CellType color = _tiles[slot].type;
    if (!_tiles[slot].isPiece()) return;
    // Both lines are measured before anything is destroyed, since they share this slot. Its second
    // destroy finds it empty and adds nothing.
    const std::vector<Slot> across = lineThrough(slot, kRight);
    const std::vector<Slot> down = lineThrough(slot, kDown);
    if (across.empty() && down.empty()) return;

    for (const Slot member : across) destroy(member);
    for (const Slot member : down) destroy(member);
    // Placed last, or the blasts of this very line could set off the new special.
    _tiles[slot] = earnedBy(across.size(), down.size(), color);
}

// Empty when the run is too short to be a line.
std::vector<Slot> Forecast::lineThrough(Slot slot, Direction along) const {
    const auto reach = [&](Direction step) {
        int count = 0;
        for (Slot next = slot + step; _tiles.contains(next) && _tiles[next].type == _tiles[slot].type;
             next = next + step)
            ++count;
        return count;
    };
    const int before = reach(-along);
    const int after = reach(along);
    std::vector<Slot> line;
    if (std::cmp_less(before + 1 + after, kShortestLine)) return line;
    // With one match before and two after, i runs from -1 to 2 and the line has four slots.
    for (int i = -before; i <= after; ++i) line.push_back(slot + along * i);
    return line;
}

// Destruction

void Forecast::destroy(Slot slot) {
    if (!_tiles.contains(slot)) return;
    const Tile tile = _tiles[slot];
    if (tile.locked || !(tile.isPiece() || tile.isColorBomb())) return hitObstacle(slot);

    _worth += _wishes.ofDestroying(tile, slot);
    // Emptied before the blasts go off: two sweepers in one row would otherwise set each other off
    // without end.
    _tiles[slot] = {};
    for (const Direction side : kNeighbours) {
        // A lock takes no hit from a neighbour, only from destruction that lands on its own slot.
        if (_tiles.contains(slot + side) && !_tiles[slot + side].locked) hitObstacle(slot + side);
    }
    if (tile.isSweeper()) sweep(slot, tile.state == NORMAL_STATE_HOR ? kRight : kDown);
    if (tile.isAreaBomb()) destroyBlock(slot + kUp + kLeft, 3, 3);
}

// The block may reach over the edge, as destroy ignores slots outside the board.
void Forecast::destroyBlock(Slot topLeft, int rows, int cols) {
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) destroy(topLeft + Direction{row, col});
    }
}

void Forecast::sweep(Slot from, Direction along) {
    for (const Direction step : {along, -along}) {
        for (Slot slot = from + step; _tiles.contains(slot); slot = slot + step) {
            destroy(slot);
            // Asks the board as it was before the move, because destroy may just have removed this
            // tile from _tiles.
            if (_sight.tiles[slot].type == CELL_TYPE_YEZI) break;
        }
    }
}

void Forecast::hitObstacle(Slot slot) {
    Tile& tile = _tiles[slot];
    // Unlocked pieces are left alone here, so destruction next to them costs them nothing.
    if (_wasHit[slot] || tile.isEmpty() || (tile.isPiece() && !tile.locked)) return;
    _wasHit[slot] = true;
    _worth += _wishes.ofHitting(tile);
    if (tile.type == CELL_TYPE_YEZI || tile.type == CELL_TYPE_BINGDU) tile = {};
}

// Pipes may lead in a circle, so the passes are counted.
void Forecast::fall() {
    bool moved = true;
    for (int pass = 0; pass < 2 * _sight.rows && std::exchange(moved, false); ++pass) {
        // Where the slot below comes later in scan order, it is emptied first, and a whole column
        // moves down one step in a pass.
        for (std::size_t left = _sight.slots.size(); left > 0; --left) {
            const Slot slot = _sight.slots[left - 1];
            const Slot next = _sight.below[slot];
            if (!_tiles[slot].falls || next == kNoSlot || !_tiles[next].isEmpty()) continue;
            std::swap(_tiles[slot], _tiles[next]);
            moved = true;
        }
    }
}

}  // namespace playtest

/*
 * Turns the open goals into numbers that a forecast adds up. The constructor fills tables by cell
 * type, by kind of special and by slot, and the public methods mostly look these up. weighCells
 * has to run before weighSlots, which reads its results. The Sight is held by reference, so it
 * must outlive this object.
 */
#include "playtest/bot/Wishes.h"

#include <algorithm>
#include <utility>

namespace playtest {
namespace {

// What a type is worth while `goal` is open, and what it is worth otherwise.
struct CellWorth {
    CellType type;
    std::string_view goal;
    float asGoal;
    float otherwise;
};

// The tables start at zero, so a type without a row is worth nothing and is no goal. They end at
// CELL_TYPE_CHONGZI; a row for a higher type needs larger ones.
constexpr std::array kCellWorths{
    CellWorth{CELL_TYPE_NORMAL1, "normal1", 5, 1},  CellWorth{CELL_TYPE_NORMAL2, "normal2", 5, 1},
    CellWorth{CELL_TYPE_NORMAL3, "normal3", 5, 1},  CellWorth{CELL_TYPE_NORMAL4, "normal4", 5, 1},
    CellWorth{CELL_TYPE_NORMAL5, "normal5", 5, 1},  CellWorth{CELL_TYPE_NORMAL6, "normal6", 5, 1},
    CellWorth{CELL_TYPE_BOLI, "boLi2", 12, 0},      CellWorth{CELL_TYPE_YANSHI, "yanShi5", 10, 5},
    CellWorth{CELL_TYPE_YEZI, "yeZi", 10, 3},       CellWorth{CELL_TYPE_BINGDU, "bingDu", 14, 8},
    CellWorth{CELL_TYPE_CHONGZI, "chongZi", 20, 4}, CellWorth{CELL_TYPE_ANIMAL, "animal", 14, 3},
};

// By kind of special: sweeper, area bomb, colour bomb.
constexpr std::array kSpecialGoals{"hengShuXiao", "fangXingXiao", "5xiao"};
// Both indices follow the order of Special. The table reads the same either way round, so the
// order of the two specials does not matter.
constexpr std::array kPairGoals{std::array{"hengShuJiaHengShu", "hengShuJiaFangXing", "hengShuJiaWuXiao"},
                                std::array{"hengShuJiaFangXing", "fangXingJiaFangXing", "fangXingJiaWuXiao"},
                                std::array{"hengShuJiaWuXiao", "fangXingJiaWuXiao", "wuXiaoJiaWuXiao"}};
constexpr std::array kOfKeeping{12.F, 14.F, 30.F};

constexpr float kOfGoalSpecial = 70;
/// A special that a combination goal needs is worth more than anything that it could destroy alone.
constexpr float kOfIngredient = 130;
// Two adjacent ingredients are worth 2 * 130 + 200 = 460 when left standing, so combining them
// wins clearly.
constexpr float kOfGoalPair = 1000;
/// Two specials that could be combined are worth this, divided by their distance.
constexpr float kOfNearGoalPair = 200;
constexpr float kOfNearPair = 15;

constexpr float kOfLock = 6;
/// Divided by the square of the moves left.
constexpr float kOfUrgency = 600;
constexpr float kOfTimerBomb = 10;
/// Low moves stir more of the board, and so bring more cascades.
constexpr float kOfRow = 0.06F;
/// Moves near what is wanted bring new pieces to it. This is divided by the distance to the nearest.
constexpr float kOfNearness = 1.5F;

constexpr float kOfNutStep = 16;
// A step sideways counts as much as four steps down.
constexpr int kStepsPerSidestep = 4;
// Also the upper limit of a nut's way and of the distance to the nearest wanted slot.
constexpr int kNoWay = 60;

int distance(Slot a, Slot b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col); }

}  // namespace

Wishes::Wishes(const Sight& sight)
    : _sight(sight), _ofSlot(sight.rows, sight.cols), _nutWay(sight.rows, sight.cols, kNoWay) {
    weighCells();
    weighSpecials();
    weighSlots();
    // Without this goal the slots keep kNoWay, so a nut costs 16 * 60 = 960 wherever it stands,
    // and no swap gains by moving it.
    if (wants("nut")) measureNutWays();
}

// Expects a special; a plain piece would come out as Sweeper.
Wishes::Special Wishes::specialOf(const Tile& tile) {
    if (tile.isColorBomb()) return ColorBomb;
    return tile.isAreaBomb() ? AreaBomb : Sweeper;
}

bool Wishes::wants(std::string_view goal) const { return std::ranges::count(_sight.goals, goal) > 0; }

void Wishes::weighCells() {
    for (const CellWorth& worth : kCellWorths) {
        _isGoal[worth.type] = wants(worth.goal);
        _ofType[worth.type] = _isGoal[worth.type] ? worth.asGoal : worth.otherwise;
    }
}

void Wishes::weighSpecials() {
    for (const Special kind : {Sweeper, AreaBomb, ColorBomb}) {
        for (const Special other : {Sweeper, AreaBomb, ColorBomb})
            _isPairGoal[kind][other] = wants(kPairGoals[kind][other]);
        const bool isIngredient = std::ranges::count(_isPairGoal[kind], true) > 0;
        _ofFiring[kind] = wants(kSpecialGoals[kind]) ? kOfGoalSpecial : 0;
        // A sweeper that is a goal by itself is worth 12 + 70 / 2 = 47 kept and 70 fired, so
        // firing pays. One that a pair goal needs is worth 130 kept, so it tends to wait for its
        // partner.
        _ofKeeping[kind] = isIngredient ? kOfIngredient : kOfKeeping[kind] + _ofFiring[kind] / 2;
    }
}

bool Wishes::isWantedAt(Slot slot) const {
    const Tile& tile = _sight.tiles[slot];
    if (_sight.glass[slot] && _isGoal[CELL_TYPE_BOLI]) return true;
    // Nuts and timer bombs attract moves whatever the goals are.
    if (tile.type == CELL_TYPE_NUT || tile.state == NORMAL_STATE_BOMB) return true;
    // Pieces do not count as wanted places even when their colour is a goal; that shows in _ofType
    // alone.
    return !tile.isEmpty() && !tile.isPiece() && _isGoal[tile.type];
}

void Wishes::weighSlots() {
    std::vector<Slot> wanted = _sight.slots;
    std::erase_if(wanted, [this](Slot slot) { return !isWantedAt(slot); });
    for (const Slot slot : _sight.slots) {
        int nearest = kNoWay;
        for (const Slot other : wanted) nearest = std::min(nearest, distance(slot, other));
        // In row 5, one step from a wanted slot, this gives 0.06 * 5 + 1.5 / 2 = 1.05. The + 1
        // avoids a division by zero on the wanted slot itself.
        _ofSlot[slot] = kOfRow * static_cast<float>(slot.row) + kOfNearness / static_cast<float>(nearest + 1);
        // Destroying a piece adds its slot's worth, and so pays for the glass too.
        if (_sight.glass[slot]) _ofSlot[slot] += _ofType[CELL_TYPE_BOLI];
    }
}

// Works back from the exits, which are 0, and repeats until no way gets shorter. Ways only shrink
// and never go below 0, so it ends. A slot two falls above an exit gets 2, one right beside it
// gets 4.
void Wishes::measureNutWays() {
    for (const Slot exit : _sight.nutExits) _nutWay[exit] = 0;
    const auto shorten = [this](Slot slot, Slot next, int steps) {
        if (!_nutWay.contains(next) || _nutWay[next] + steps >= _nutWay[slot]) return false;
        _nutWay[slot] = _nutWay[next] + steps;
        return true;
    };
    for (bool changed = true; std::exchange(changed, false);) {
        for (const Slot slot : _sight.slots) {
            // Such a slot is never given a shorter way, so nuts are not led through it.
            if (_sight.tiles[slot].type == CELL_TYPE_NULL) continue;
            changed |= shorten(slot, _sight.below[slot], 1);
            for (const Direction side : {kLeft, kRight}) changed |= shorten(slot, slot + side, kStepsPerSidestep);
        }
    }
}

float Wishes::ofDestroying(const Tile& tile, Slot slot) const {
    float worth = tile.isPiece() ? _ofType[tile.type] + _ofSlot[slot] : 0;
    if (tile.isSpecial()) worth += _ofFiring[specialOf(tile)];
    // Ten moves left add 10 + 600 / 100 = 16, two add 10 + 600 / 4 = 160. The lower limit of 1
    // covers a timer at 0.
    if (tile.state == NORMAL_STATE_BOMB)
        worth += kOfTimerBomb + kOfUrgency / static_cast<float>(std::max(1, tile.timer * tile.timer));
    return worth;
}

// On a locked tile the hit counts for the lock, not for what it holds.
float Wishes::ofHitting(const Tile& tile) const { return tile.locked ? kOfLock : _ofType[tile.type]; }

float Wishes::ofCombining(const Tile& first, const Tile& second) const {
    return _isPairGoal[specialOf(first)][specialOf(second)] ? kOfGoalPair : 0;
}

float Wishes::ofPosition(const PerSlot<Tile>& tiles) const {
    float worth = ofSpecials(tiles);
    for (const Slot slot : _sight.slots) {
        // Subtracted, so a nut that comes one step closer raises the worth by 16.
        if (tiles[slot].type == CELL_TYPE_NUT) worth -= kOfNutStep * static_cast<float>(_nutWay[slot]);
    }
    return worth;
}

float Wishes::ofSpecials(const PerSlot<Tile>& tiles) const {
    std::vector<Slot> specials;
    float ofEach = 0;
    float ofBestPair = 0;
    for (const Slot slot : _sight.slots) {
        if (!tiles[slot].isSpecial()) continue;
        const Special kind = specialOf(tiles[slot]);
        ofEach += _ofKeeping[kind];
        // Compares with the specials found so far, so a pair is seen once and the distance is at
        // least 1.
        for (const Slot other : specials) {
            const float ofPair = _isPairGoal[kind][specialOf(tiles[other])] ? kOfNearGoalPair : kOfNearPair;
            // Only the best pair counts: a goal pair two steps apart gives 200 / 2 = 100, an
            // ordinary adjacent one 15.
            ofBestPair = std::max(ofBestPair, ofPair / static_cast<float>(distance(slot, other)));
        }
        specials.push_back(slot);
    }
    return ofEach + ofBestPair;
}

}  // namespace playtest

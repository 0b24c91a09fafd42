#include "playtest/bot/Try.h"

#include <iostream>

#include "board/world/GAMEWorld.h"
#include "data/GAMEDataManager.h"
#include "engine/base/Log.h"
#include "layers/GAMELayerPopup.h"
#include "playtest/bot/Forecast.h"
#include "playtest/driver/Soundness.h"

namespace playtest {
namespace {

/// With a limit of the try's own, the counter is held here, so that the bonus time is short.
constexpr int kMovesShown = 2;

/// Scatters neighbouring numbers, from which the game's generator would otherwise draw related boards.
std::uint64_t mixed(std::uint64_t hash, long number) {
    hash = (hash + static_cast<std::uint64_t>(number) + 1) * 0x9E3779B97F4A7C15;
    return hash ^ (hash >> 32U);
}

void seedFor(const Try& attempt, int stage) {
    const std::uint64_t hash = mixed(mixed(mixed(mixed(0, attempt.seed), attempt.level), attempt.number), stage);
    Driver::seed(static_cast<std::uint32_t>(hash));
}

TryResult fault(const Try& attempt, int move, const std::string& what) {
    std::cerr << engine::formatted("level %d, seed %ld, try %d, move %d: %s\n", attempt.level, attempt.seed,
                                   attempt.number, move, what.c_str());
    return {.ending = Ending::Fault, .movesUsed = move};
}

/// Returns what has gone wrong, if anything.
std::optional<std::string> makeMove(Driver& driver, GAMEWorld& world) {
    if (!GAMELayerPopup::layerPopupStack().empty()) return Driver::state().popups.back() + " covers the board";
    const int movesBefore = world._movesNum;
    const std::optional<PossibleSwap> swap = chooseSwap(Sight(world));
    if (!swap) return "the board waits, but there is no move";
    if (!driver.swap(swap->from, swap->to) || !driver.settle()) return "the game does not come to rest";
    if (world._movesNum >= movesBefore) return "a good swap was refused";
    const std::vector<std::string> faults = soundnessFaults();
    return faults.empty() ? std::nullopt : std::optional(faults.front());
}

TryResult resultOf(const GAMEWorld& world, int movesUsed) {
    if (!world._gameWon) return {world._gameOver ? Ending::Lost : Ending::OutOfMoves, movesUsed, world._scores};
    return {Ending::Won, movesUsed, world._scores,
            GAMEDataManager::_dataStar->calculateCurrLevelGetStar(world._scores)};
}

}  // namespace

TryResult play(Driver& driver, const Try& attempt) {
    // Seeding again once the level is up keeps whatever the last screen drew, as it faded, out of this game.
    seedFor(attempt, 0);
    if (!driver.playLevel(attempt.level)) return fault(attempt, 0, "the level is refused, or does not come to rest");
    seedFor(attempt, 1);

    GAMEWorld& world = *GAMEWorld::getCurrGameWorld();
    int movesUsed = 0;
    while (world.isPlaying()) {
        ++movesUsed;
        if (attempt.moves > 0) world.setMovesNum(std::min(kMovesShown, attempt.moves - movesUsed + 1));
        if (const std::optional<std::string> what = makeMove(driver, world)) return fault(attempt, movesUsed, *what);
    }
    return resultOf(world, movesUsed);
}

}  // namespace playtest

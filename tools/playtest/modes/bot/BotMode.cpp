/*
 * Plays many tries of the chosen levels through a Tournament, then prints a table row for each
 * level and one line of JSON for the whole run. The command line is read in full and checked
 * before a worker is started. Afterwards the results of each level are added up in a Tally, which
 * feeds both the row and the JSON. The exit status is 0 only if no fault was counted, be it in a
 * try, in a worker or for too few wins.
 */
#include <algorithm>
#include <iostream>
#include <thread>

#include "data/GAMEDataStar.h"
#include "data/LevelData.h"
#include "engine/base/Log.h"
#include "playtest/JsonText.h"
#include "playtest/modes/Modes.h"
#include "playtest/modes/bot/Tournament.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kDefaultTries = 20;
// As a bit mask, -1 has every bit set, so no tutorial counts as unfinished.
constexpr int kAllTutorialsFinished = -1;

/// The tries of one level, added up.
struct Tally {
    // A try that ended in none of the three ways below counts in `tries` alone. Moves and scores
    // are kept for wins only, in the order of the tries.
    explicit Tally(const std::vector<TryResult>& results) : tries(static_cast<int>(results.size())) {
        for (const TryResult& result : results) {
            if (result.ending == Ending::Fault) ++faults;
            if (result.ending == Ending::Lost) ++lost;
            if (result.ending != Ending::Won) continue;
            ++wins;
            // A won try must carry 1 to `kMostStars` stars: three stars raise `stars[2]`, while 0
            // would index before the start.
            ++stars[result.stars - 1];
            winMoves.push_back(result.movesUsed);
            winScores.push_back(result.score);
        }
    }

    int tries = 0;
    int wins = 0;
    /// With moves left: to a timer bomb, or to a board that no reshuffle helps.
    int lost = 0;
    int faults = 0;
    std::vector<int> stars = std::vector<int>(GAMEDataStar::kMostStars);
    std::vector<int> winMoves;
    std::vector<int> winScores;
};

// The fallback itself is let through even when it is below 1. So `--moves 0` and `--wins 0` are
// accepted, as 0 is their fallback, while `--tries 0` is rejected. The bad count is still
// returned, so the caller has to look at `check()` before using it.
int takeCount(CommandLine& commandLine, std::string_view option, int fallback) {
    const int count = commandLine.takeNumber(option, fallback);
    if (count < 1 && count != fallback) commandLine.reject(option, "a number above 0");
    return count;
}

// A lone "3" gives first = last = 3, and "3-5" gives 3, 4 and 5. A part that is no number becomes
// 0 and so fails the range check, as does "5-3". Levels named twice are kept twice, each with its
// own tries.
std::vector<int> takeLevels(CommandLine& commandLine) {
    std::vector<std::string> ranges = commandLine.takeAll("--levels");
    if (ranges.empty()) ranges.push_back(formatted("1-%d", kLevelCount));
    std::vector<int> levels;
    for (const std::string_view range : ranges) {
        const std::size_t dash = range.find('-');
        const int first = parseNumber<int>(range.substr(0, dash)).value_or(0);
        const int last = dash == std::string_view::npos ? first : parseNumber<int>(range.substr(dash + 1)).value_or(0);
        if (first < 1 || last < first || last > kLevelCount) {
            commandLine.reject("--levels", formatted("a level or a range A-B, from 1 to %d", kLevelCount));
            break;
        }
        for (int level = first; level <= last; ++level) levels.push_back(level);
    }
    return levels;
}

// The rate is rounded down: 2 wins in 3 tries show as 66 %. The division needs at least one try,
// which holds because `--tries` starts at 1 and the first try of a level has no earlier wins that
// could end it.
void printRow(int level, const Tally& tally) {
    std::cout << formatted("%5d %6d %5d %4d %% %6d %4d %4d %7d\n", level, tally.tries, tally.wins,
                           100 * tally.wins / tally.tries, tally.stars[0], tally.stars[1], tally.stars[2],
                           tally.faults);
}

JsonText toJson(int level, const Tally& tally) {
    return JsonText::object({{"number", level},
                             {"tries", tally.tries},
                             {"wins", tally.wins},
                             {"stars", tally.stars},
                             {"lost", tally.lost},
                             {"faults", tally.faults},
                             {"winMoves", tally.winMoves},
                             {"winScores", tally.winScores}});
}

}  // namespace

int runBot(CommandLine& commandLine) {
    Driver::Options options = commandLine.takeDriverOptions();
    // `try_emplace` leaves a setting alone that the options already hold, so these two are mere
    // defaults.
    options.settings.try_emplace(SAVE_FINISHED_HELP_BITS, kAllTutorialsFinished);
    options.settings.try_emplace(SAVE_UNLOCK_LEVEL, kLevelCount);
    const Tournament::Plan plan{.levels = takeLevels(commandLine),
                                .tries = takeCount(commandLine, "--tries", kDefaultTries),
                                .seed = commandLine.takeNumber("--seed", 1L),
                                .moves = takeCount(commandLine, "--moves", 0),
                                .wins = takeCount(commandLine, "--wins", 0)};
    // `hardware_concurrency` may return 0 when the number is unknown.
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const int jobs = takeCount(commandLine, "--jobs", cores);
    // This has to come before the Tournament is built: after a rejected `--levels` the plan may
    // hold no level, and a mapping of zero bytes fails.
    if (!commandLine.check()) return CommandLine::kBadUsage;

    Tournament tournament(plan, options);
    // A worker that failed outside any try counts as one fault of the whole run and shows in no
    // row.
    int faults = tournament.run(jobs) ? 0 : 1;
    std::vector<JsonText> levels;
    std::cout << "level  tries  wins    rate     *   **  ***  faults\n";
    for (std::size_t i = 0; i < plan.levels.size(); ++i) {
        Tally tally(tournament.resultsOf(i));
        // Missing the wanted wins is one more fault: with `--wins 3`, a level won twice gets it.
        // With 0 wanted this never happens.
        if (tally.wins < plan.wins) ++tally.faults;
        faults += tally.faults;
        printRow(plan.levels[i], tally);
        levels.push_back(toJson(plan.levels[i], tally));
    }
    std::cout << JsonText::object({{"levels", levels}, {"faults", faults}}).text() << '\n';
    return faults == 0 ? 0 : 1;
}

}  // namespace playtest

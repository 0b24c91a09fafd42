/*
 * Plays a level and swipes over the map while frames are drawn and timed, then prints a table and
 * a line of JSON. The two runs have a FrameLog each, filled through a Timing object that changes
 * what the driver does for a frame. Timing is made after the level or the map has opened, which
 * keeps the loading out of the figures. If a run fails, no table is printed and the status is 1.
 */
#include <algorithm>
#include <iostream>

#include "data/GAMEDataLevel.h"
#include "engine/base/Log.h"
#include "engine/platform/View.h"
#include "playtest/driver/OnScreen.h"
#include "playtest/driver/PossibleSwaps.h"
#include "playtest/modes/Modes.h"
#include "playtest/modes/bench/FrameLog.h"
#include "screens/GAMESceneManager.h"

namespace playtest {

using namespace engine;

namespace {

/// The bench's own data folder puts a board that is rich in specials in its place.
constexpr int kBenchLevel = 1;
// As a bit set, -1 has every bit on, so no tutorial is left to interrupt the run.
constexpr int kEveryTutorial = -1;
constexpr int kFramesOfThought = 20;

constexpr int kSwipes = 40;
constexpr int kFramesPerSwipe = 10;
constexpr int kFramesOfGlide = 15;

/// While it lives, every frame is drawn and goes into the log.
class Timing final {
public:
    // The runner holds a reference to the log, so the log must outlive this object.
    Timing(Driver& driver, FrameLog& log) : _driver(driver) {
        _driver.setFrameRunner([&log] { log.runFrame(); });
    }
    // A copy would put the plain frame back when it died, while the first was still timing.
    Timing(const Timing&) = delete;
    Timing& operator=(const Timing&) = delete;
    ~Timing() {
        _driver.setFrameRunner([] { runtime().runFrame(Driver::kFrameSeconds); });
    }

private:
    Driver& _driver;
};

/// Takes a combination where there is one, and otherwise the lowest line, which stirs up the most.
bool playMove(Driver& driver) {
    const std::vector<PossibleSwap> swaps = possibleSwaps(*currentBoard());
    if (swaps.empty()) return false;
    const auto combination = std::ranges::find_if(swaps, &PossibleSwap::combines);
    const PossibleSwap& swap = combination != swaps.end() ? *combination : swaps.back();
    // settle() returns an optional, which is true even when it holds 0 frames.
    return driver.swap(swap.from, swap.to) && driver.settle();
}

/// False unless the level is won with moves to spare for bonus time.
bool playLevel(Driver& driver, FrameLog& log) {
    if (!driver.playLevel(kBenchLevel)) return false;
    const Timing timing(driver, log);
    // The count before the latest move. If it was 2 at the winning swap, one move is left for
    // bonus time; if it was 1, none is.
    int movesBeforeLast = 0;
    for (GameState state = Driver::state(); state.level; state = Driver::state()) {
        if (!state.popups.empty()) return state.level->won && movesBeforeLast > 1;
        movesBeforeLast = state.level->moves;
        driver.runFrames(kFramesOfThought);
        if (!playMove(driver)) break;
    }
    return false;
}

bool openMap(Driver& driver) {
    GAMESceneManager::getInstance()->gotoSelectScene();
    // Closing one popup may bring up another, so the game settles again after each press.
    while (driver.settle()) {
        if (Driver::state().popups.empty()) return true;
        driver.pressBack();
    }
    return false;
}

// Takes 10 + 15 = 25 frames. The last move, which reaches `to`, is queued after the tenth frame
// and shares the next one with the lift.
void swipe(Driver& driver, Vec2 from, Vec2 to) {
    driver.queueTouch(InputEvent::TouchBegan, from);
    for (int frame = 1; frame <= kFramesPerSwipe; ++frame) {
        driver.runFrames(1);
        driver.queueTouch(InputEvent::TouchMoved, from + (to - from) * (static_cast<float>(frame) / kFramesPerSwipe));
    }
    driver.queueTouch(InputEvent::TouchEnded, to);
    driver.runFrames(kFramesOfGlide);
}

/// Down from the current level and back up.
bool scrollMap(Driver& driver, FrameLog& log) {
    if (!openMap(driver)) return false;
    const Timing timing(driver, log);
    Vec2 from = view().visibleSize().at({0.5F, 0.3F});
    Vec2 to = view().visibleSize().at({0.5F, 0.6F});
    for (int i = 0; i < kSwipes; ++i) {
        // Swipes 0 to 19 go one way and 20 to 39 the other.
        if (i == kSwipes / 2) std::swap(from, to);
        swipe(driver, from, to);
    }
    return true;
}

int fail(const char* fault) {
    logLine("playtest: %s", fault);
    return 1;
}

}  // namespace

int runBench(CommandLine& commandLine) {
    Driver::Options options = commandLine.takeDriverOptions();
    if (!commandLine.check()) return CommandLine::kBadUsage;
    options.data.emplace_back(TARVEL_BENCH_DATA_DIR);
    // insert keeps entries that are already there, so a value given with --set wins.
    options.settings.insert({{SAVE_UNLOCK_LEVEL, kLevelCount / 2}, {SAVE_FINISHED_HELP_BITS, kEveryTutorial}});

    Driver driver(options);
    FrameLog play;
    FrameLog map;
    if (!runtime().draw()) return fail("there is nothing to draw with");
    if (!playLevel(driver, play)) return fail("the level has not ended in bonus time");
    if (!scrollMap(driver, map)) return fail("the map does not open");

    std::cout << FrameLog::kTableHead << play.tableRow("play") << map.tableRow("map")
              << JsonText::object({{"play", play.toJson()}, {"map", map.toJson()}}).text() << std::endl;
    return 0;
}

}  // namespace playtest

/*
 * Picks acts at random by weight and turns them into queued input, frames, clock jumps and reports
 * from the host. `step` is the hub: it performs one act, lets some frames pass and has the host
 * note new requests. A gesture may call `step` again while its finger is down, so acts can nest.
 * `inspect` first brings the game to rest and then looks for faults. Everything draws from one
 * Dice, so the order of the rolls is part of what a seed repeats.
 */
#include "playtest/modes/monkey/Monkey.h"

#include <array>
#include <limits>

#include "board/matrix/GAMEMatrix.h"
#include "engine/base/Log.h"
#include "engine/platform/View.h"
#include "engine/scene/SceneController.h"
#include "engine/widget/Button.h"
#include "layers/GAMELayerPopup.h"
#include "playtest/driver/OnScreen.h"
#include "playtest/driver/PossibleSwaps.h"
#include "playtest/driver/Soundness.h"
#include "screens/tutorial/GAMEHelpSystem.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kOddsOfLongPause = 40;
constexpr int kLongPauseFrames = 40;
constexpr int kOddsOfHolding = 30;
constexpr int kMostNotches = 10;
/// From a minute to more than a year.
constexpr std::array kClockJumps{60, 1'800, 7'200, 90'000, 40'000'000};

/// The front-most popup, which keeps touches from all else, or the whole scene.
Node& touchable() {
    const GAMELayerPopup::Stack& popups = GAMELayerPopup::layerPopupStack();
    return popups.empty() ? *static_cast<Node*>(scenes().runningScene()) : *popups.back();
}

/// The centres of the wanted nodes that are in sight.
void collectTargets(const Node& node, bool (*isWanted)(const Node&), std::vector<Vec2>& targets) {
    // An invisible node hides its whole subtree, while one that is merely off the screen does not:
    // its children are still looked at.
    if (!node.isVisible()) return;
    if (isWanted(node) && isOnScreen(centerOf(node))) targets.push_back(centerOf(node));
    for (const Node* child : node.children()) collectTargets(*child, isWanted, targets);
}

std::vector<Vec2> targetsIn(const Node& root, bool (*isWanted)(const Node&)) {
    std::vector<Vec2> targets;
    collectTargets(root, isWanted, targets);
    return targets;
}

// Compares the exact type, so classes derived from Button do not match.
bool isButton(const Node& node) { return typeid(node) == typeid(Button); }
bool isLevelOnMap(const Node& node) { return node.name().starts_with("level_"); }
/// A tutorial lifts what is to be touched above its shade.
bool isLifted(const Node& node) { return node.globalZOrder() > 0; }

}  // namespace

struct Monkey::Act {
    void (Monkey::*perform)();
    // How often it is chosen, against the other acts. On the board it must mostly play, or no level would ever end.
    int onBoard;
    int elsewhere;
};

// `_host` takes a reference from `_driver`, so `_driver` must stay declared before it. The game's
// own random numbers are seeded from the dice, which ties them to the monkey's seed.
Monkey::Monkey(const Driver::Options& options, Dice& dice)
    : _dice(dice), _driver(options), _host(_driver.host(), dice) {
    Driver::seed(_dice.below(std::numeric_limits<int>::max()));
}

void Monkey::step() {
    static constexpr std::array kActs{
        Act{&Monkey::makeMove, 7000, 100},      Act{&Monkey::touchBoard, 800, 100},
        Act{&Monkey::tapButton, 500, 4000},     Act{&Monkey::tapLevel, 0, 1000},
        Act{&Monkey::tapAnywhere, 300, 1000},   Act{&Monkey::dragAnywhere, 200, 500},
        Act{&Monkey::followTutorial, 600, 600}, Act{&Monkey::pressBack, 40, 200},
        Act{&Monkey::turnWheel, 10, 100},       Act{&Monkey::jumpClock, 20, 50},
        Act{&Monkey::visitBackground, 30, 50},  Act{&Monkey::answerHost, 200, 1000},
        Act{&Monkey::reportUnasked, 20, 50},    Act{&Monkey::changeHostsMind, 50, 50},
        Act{&Monkey::jumpToLevel, 5, 25},       Act{&Monkey::closeGame, 1, 1},
    };
    // The board's weights hold only while no popup covers it.
    const auto weight = currentBoard() && GAMELayerPopup::layerPopupStack().empty() ? &Act::onBoard : &Act::elsewhere;
    int total = 0;
    for (const Act& act : kActs) total += act.*weight;
    const Act* chosen = kActs.data();
    // Walks the table, taking off weights until the roll falls within one. On the board the
    // weights add up to 9776; a roll of 7900 loses 7000 and 800, and the 100 left is below 500, so
    // `tapButton` is chosen. A weight of 0 is always passed over. As the roll is below the total,
    // the walk ends inside the table.
    for (int roll = _dice.below(total); roll >= chosen->*weight; ++chosen) roll -= chosen->*weight;

    (this->*chosen->perform)();
    dawdle();
    // Only takes note. The answers wait for `answerHost`, `visitBackground` or `comeToRest`.
    _host.listen();
}

std::vector<std::string> Monkey::inspect() {
    // Without rest the other checks are not made, and this is the only fault returned.
    if (!comeToRest()) return {"the game does not come to rest"};
    std::vector<std::string> faults = soundnessFaults();
    // Whatever the monkey has done meanwhile, a step must still end when a player does as it says.
    if (GAMEHelpSystem::getInstance()->shownStep() && !_driver.followHelp())
        faults.push_back(formatted("a step of tutorial %d cannot be ended", Driver::state().help));
    return faults;
}

// An answer can make the game ask for something new, so this repeats until the game has settled
// and nothing is owed.
bool Monkey::comeToRest() {
    do {
        _host.answer();
        if (!_driver.settle()) return false;
        _host.listen();
    } while (_host.owesAnswer());
    return true;
}

void Monkey::jumpToLevel() {
    // A tutorial would not let a player leave.
    if (comeToRest() && Driver::state().help == 0) openLevel(1 + _dice.below(Driver::state().unlocked));
}

// The finger

void Monkey::tapButton() { tapOneOf(targetsIn(touchable(), isButton)); }

void Monkey::tapLevel() { tapOneOf(targetsIn(touchable(), isLevelOnMap)); }

void Monkey::tapAnywhere() { tapOneOf({anyPoint()}); }

void Monkey::tapOneOf(const std::vector<Vec2>& points) {
    // Often nothing fits, such as a level button off the map. The act then does nothing, and
    // `pick` is spared an empty list.
    if (points.empty()) return;
    const Vec2 point = _dice.pick(points);
    gesture(point, point);
}

void Monkey::dragAnywhere() {
    // Drawn in a statement of its own, because the order in which call arguments are evaluated is
    // not fixed and the same seed could swap the two points.
    const Vec2 from = anyPoint();
    gesture(from, anyPoint());
}

void Monkey::makeMove() {
    const GAMEMatrix* board = currentBoard();
    const std::vector<PossibleSwap> swaps = board ? possibleSwaps(*board) : std::vector<PossibleSwap>();
    if (swaps.empty()) return;
    PossibleSwap swap = _dice.pick(swaps);
    // The same swap can be made from either end, so both directions are tried.
    if (_dice.oneIn(2)) std::swap(swap.from, swap.to);
    dragBetween(swap.from, swap.to);
}

void Monkey::touchBoard() {
    const GAMEMatrix* board = currentBoard();
    if (!board) return;
    const Slot slot = _dice.pick(board->slots());
    // The neighbour may lie outside the board. If `centerOf` has no centre for it, `dragBetween`
    // falls back to the start and the drag becomes a tap.
    dragBetween(slot, slot + _dice.pick(kNeighbours));
}

void Monkey::followTutorial() {
    const std::vector<Vec2> lifted = targetsIn(*scenes().runningScene(), isLifted);
    // Half of the time a tap, otherwise a drag between two lifted nodes, which may be the same
    // one. An empty list leaves here before a `pick` could fail on it.
    if (lifted.empty() || _dice.oneIn(2)) return tapOneOf(lifted);
    const Vec2 from = _dice.pick(lifted);
    gesture(from, _dice.pick(lifted));
}

void Monkey::dragBetween(Slot from, Slot to) {
    const Vec2 start = centerOf(from).value_or(Vec2{});
    gesture(start, centerOf(to).value_or(start));
}

void Monkey::gesture(Vec2 from, Vec2 to) {
    _driver.queueTouch(InputEvent::TouchBegan, from);
    dawdle();
    // While the finger is down, anything else may happen.
    if (_dice.oneIn(kOddsOfHolding)) step();
    if (from != to) _driver.queueTouch(InputEvent::TouchMoved, to);
    _driver.queueTouch(InputEvent::TouchEnded, to);
}

// Usually 0 to 2 frames, and once in 40 times 0 to 39. With 0 frames, queued input waits and is
// joined by that of the next act.
void Monkey::dawdle() { _driver.runFrames(_dice.below(_dice.oneIn(kOddsOfLongPause) ? kLongPauseFrames : 3)); }

Vec2 Monkey::anyPoint() { return view().visibleSize().at({_dice.fraction(), _dice.fraction()}); }

// The device

void Monkey::pressBack() { _driver.queueInput({InputEvent::BackReleased}); }

void Monkey::turnWheel() {
    // Maps the fraction to -10 up to nearly 10: 0.75 gives 5 notches.
    _driver.queueInput({.kind = InputEvent::WheelTurned, .notches = (2 * _dice.fraction() - 1) * kMostNotches});
}

void Monkey::jumpClock() {
    const int seconds = _dice.pick(kClockJumps);
    _driver.moveClock(_dice.oneIn(3) ? -seconds : seconds);
}

void Monkey::visitBackground() {
    _driver.queueInput({InputEvent::Background});
    dawdle();
    if (_dice.oneIn(2)) jumpClock();
    // Lets a purchase or video be answered while the game is in the background.
    if (_dice.oneIn(2)) _host.answer();
    dawdle();
    _driver.queueInput({InputEvent::Foreground});
}

}  // namespace playtest

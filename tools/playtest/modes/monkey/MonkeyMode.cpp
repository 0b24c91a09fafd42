/*
 * Drives a Monkey for a set number of steps and starts the game again whenever it exits or a fault
 * is found. Before each step a message with seed and step number is left with `setLastWords`, so
 * that a crash or a hang can be traced to its step. Inspections happen at random and after the
 * last step; they are counted by place and printed at the end as a table and a line of JSON. The
 * exit status tells whether any fault was found.
 */
#include <iostream>

#include "engine/base/Log.h"
#include "playtest/JsonText.h"
#include "playtest/modes/Modes.h"
#include "playtest/modes/monkey/LastWords.h"
#include "playtest/modes/monkey/Monkey.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kOddsOfInspection = 150;

struct Plan {
    std::uint32_t seed = 1;
    long steps = 10'000;
    /// Opened at every start of the game, unless it is 0.
    int level = 0;
    /// Every so many steps a frame is drawn, unless it is 0.
    int drawEvery = 0;
};

/// One seed's steps, over as many starts of the game as they take. The player's progress and the clock carry over.
class MonkeyRun final {
public:
    MonkeyRun(Driver::Options options, const Plan& plan) : _options(std::move(options)), _plan(plan), _dice(plan.seed) {
        // All starts share this folder, which is how progress carries over. It belongs to a member
        // declared before `_options`, so it already exists here.
        if (_options.save.empty()) _options.save = _temporarySave.path();
    }

    void play() {
        // Covers the start-up of the first game, which would otherwise crash without a message; it
        // is reported as step 0.
        announceStep();
        while (_step < _plan.steps) playOneStart();
    }

    void report() const {
        std::cout << formatted("%-28s %s\n", "place", "inspections");
        for (const auto& [place, count] : _inspections) std::cout << formatted("%-28s %11d\n", place.c_str(), count);
        std::cout << JsonText::object({{"steps", _step}, {"faults", _faults}}).text() << std::endl;
    }

    bool isSound() const { return _faults == 0; }

private:
    void playOneStart() {
        Monkey monkey(_options, _dice);
        if (_plan.level > 0) monkey.openLevel(_plan.level);
        // What follows a fault would only repeat it, so the game is started again.
        for (bool isSound = true; isSound && !monkey.isOver() && _step < _plan.steps;) {
            // Counted before the announcement, so the message names the step at work and not the
            // one before.
            ++_step;
            announceStep();
            monkey.step();
            if (_plan.drawEvery > 0 && _step % _plan.drawEvery == 0) runtime().draw();
            if (_dice.oneIn(kOddsOfInspection) || _step == _plan.steps) isSound = inspect(monkey);
        }
        // Settings given from outside hold for the first start only. Applied again, they would
        // overwrite what the game has saved since.
        _options.settings.clear();
        // The next start begins at the time where this one ended, including the monkey's clock
        // jumps.
        _options.device.clock = static_cast<double>(platform().wallClock().value_or(0));
    }

    bool inspect(Monkey& monkey) {
        const std::vector<std::string> faults = monkey.inspect();
        const GameState state = Driver::state();
        std::string place = state.popups.empty() ? state.screen : state.popups.back();
        // A tutorial goes before a popup, and a popup before the screen. This order is for the
        // table alone: fault lines name the popup or screen, with the level if there is one.
        ++_inspections[state.help != 0 ? formatted("tutorial %d", state.help) : place];

        if (state.level) place += formatted(" in level %d", state.level->number);
        // `std::endl` flushes, so the line is out even if a later step kills the process.
        for (const std::string& fault : faults) std::cout << describe(fault) << " (" << place << ")" << std::endl;
        _faults += faults.size();
        return faults.empty();
    }

    // Also restarts the timer that detects a hang, so it must be called at every step.
    void announceStep() const { setLastWords(describe("the game has crashed or hangs")); }

    std::string describe(const std::string& fault) const {
        return formatted("seed %u, step %ld: %s", _plan.seed, _step, fault.c_str());
    }

    TemporaryFolder _temporarySave;
    Driver::Options _options;
    Plan _plan;
    Dice _dice;
    long _step = 0;
    std::size_t _faults = 0;
    std::map<std::string, int> _inspections;
};

}  // namespace

int runMonkey(CommandLine& commandLine) {
    Plan plan;
    plan.seed = commandLine.takeNumber("--seed", plan.seed);
    plan.steps = commandLine.takeNumber("--steps", plan.steps);
    plan.level = commandLine.takeNumber("--level", plan.level);
    plan.drawEvery = commandLine.takeNumber("--draw", plan.drawEvery);
    if (plan.steps < 1) commandLine.reject("--steps", "a number from 1 up");
    MonkeyRun run(commandLine.takeDriverOptions(), plan);
    // The run is already built here, because its options have to be taken before the check, but no
    // game starts until `play`.
    if (!commandLine.check()) return CommandLine::kBadUsage;

    run.play();
    run.report();
    return run.isSound() ? 0 : 1;
}

}  // namespace playtest

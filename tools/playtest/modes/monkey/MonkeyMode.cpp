#include <iostream>

#include "engine/base/Log.h"
#include "playtest/JsonText.h"
#include "playtest/modes/Modes.h"
#include "playtest/modes/monkey/LastWords.h"
#include "playtest/modes/monkey/Monkey.h"

namespace playtest {

using namespace engine;

namespace {

constexpr long kDefaultSteps = 10'000;
constexpr int kOddsOfInspection = 150;

/// One seed's steps, over as many starts of the game as they take. The player's progress and the clock carry over.
class MonkeyRun final {
public:
    MonkeyRun(Driver::Options options, std::uint32_t seed) : _options(std::move(options)), _seed(seed), _dice(seed) {
        if (_options.save.empty()) _options.save = _temporarySave.path();
    }

    void playUntil(long lastStep) {
        announceStep();
        while (_step < lastStep) playOneStart(lastStep);
    }

    void report() const {
        std::cout << formatted("%-28s %s\n", "place", "inspections");
        for (const auto& [place, count] : _inspections) std::cout << formatted("%-28s %11d\n", place.c_str(), count);
        std::cout << JsonText::object({{"steps", _step}, {"faults", _faults}}).text() << std::endl;
    }

    bool isSound() const { return _faults == 0; }

private:
    void playOneStart(long lastStep) {
        Monkey monkey(_options, _dice);
        // What follows a fault would only repeat it, so the game is started again.
        for (bool isSound = true; isSound && !monkey.isOver() && _step < lastStep;) {
            ++_step;
            announceStep();
            monkey.step();
            if (_dice.oneIn(kOddsOfInspection) || _step == lastStep) isSound = inspect(monkey);
        }
        _options.settings.clear();
        _options.device.clock = static_cast<double>(platform().wallClock().value_or(0));
    }

    bool inspect(Monkey& monkey) {
        const std::vector<std::string> faults = monkey.inspect();
        const GameState state = Driver::state();
        std::string place = state.popups.empty() ? state.screen : state.popups.back();
        ++_inspections[state.help != 0 ? formatted("tutorial %d", state.help) : place];

        if (state.level) place += formatted(" in level %d", state.level->number);
        for (const std::string& fault : faults) std::cout << describe(fault + " (" + place + ")") << std::endl;
        _faults += faults.size();
        return faults.empty();
    }

    void announceStep() const { setLastWords(describe("the game has crashed or hangs")); }

    std::string describe(const std::string& fault) const {
        return formatted("seed %u, step %ld: %s", _seed, _step, fault.c_str());
    }

    TemporaryFolder _temporarySave;
    Driver::Options _options;
    std::uint32_t _seed;
    Dice _dice;
    long _step = 0;
    std::size_t _faults = 0;
    std::map<std::string, int> _inspections;
};

}  // namespace

int runMonkey(CommandLine& commandLine) {
    const auto seed = commandLine.takeNumber<std::uint32_t>("--seed", 1);
    const long steps = commandLine.takeNumber("--steps", kDefaultSteps);
    if (steps < 1) commandLine.reject("--steps", "a number from 1 up");
    MonkeyRun run(commandLine.takeDriverOptions(), seed);
    if (!commandLine.check()) return CommandLine::kBadUsage;

    run.playUntil(steps);
    run.report();
    return run.isSound() ? 0 : 1;
}

}  // namespace playtest

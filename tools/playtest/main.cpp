/*
 * Picks a mode by the first word of the command line, hands it the remaining words and returns its
 * exit status. The lookup and the help text both read kModes, so a new mode needs its function and
 * an entry there.
 */
#include <algorithm>
#include <array>
#include <iostream>

#include "playtest/modes/Modes.h"

namespace {

using namespace playtest;

struct Mode {
    std::string_view name;
    int (*run)(CommandLine&);
    std::string_view usage;
};

/// The first is run when none is named.
constexpr std::array kModes{
    Mode{"script", runScript, "[script]   answers each command on standard input with a line of JSON"},
    Mode{"monkey", runMonkey, "monkey [--seed S] [--steps N] [--level N] [--draw N]   abuses the game and checks it"},
    Mode{"bench", runBench, "bench   draws and times the frames of a level and of the map"},
    Mode{"bot", runBot, "bot [--levels A-B] [--tries N] [--seed S] [--jobs J] [--moves N] [--wins N]   plays levels"},
};

constexpr std::string_view kCommonOptions = R"(
Every mode also takes:
  --data DIR        searched before the built data folder; may be repeated
  --save DIR        folder of the settings store; default: a fresh temporary one
  --set ID=VALUE    stores a setting before start-up; may be repeated
  --lang CODE       the device's language; default: en
  --size WxH        the screen in pixels; default: 640x960
  --clock SECONDS   the wall clock at the start; default: 1800000000

docs/playtest.md lists the commands.
)";

int showUsage() {
    std::cout << "Runs the game off screen.\n\n";
    for (const Mode& mode : kModes) std::cout << "  playtest " << mode.usage << '\n';
    std::cout << kCommonOptions;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    // Counts anywhere among the words, also after a mode's name, and ends with status 0 before a
    // mode runs.
    if (std::ranges::count(words, "--help") > 0) return showUsage();

    // The end of kModes stands for no words at all and for a first word that names no mode. Such a
    // word is not removed: `bench --lang en` passes `--lang en` to runBench, while `--lang en`
    // alone goes whole to runScript.
    const auto* named = words.empty() ? kModes.end() : std::ranges::find(kModes, words.front(), &Mode::name);
    if (named != kModes.end()) words.erase(words.begin());
    CommandLine commandLine(words);
    return (named != kModes.end() ? *named : kModes.front()).run(commandLine);
}

/*
 * Runs a script from standard input against one Driver, so each command meets the state that
 * earlier ones left. Every line that isn't blank yields one JSON object on standard output.
 */
#include <iostream>

#include "playtest/modes/Modes.h"
#include "playtest/modes/script/Commands.h"

namespace playtest {
namespace {

JsonText toJson(const Answer& answer) {
    JsonText::Members members{{"ok", answer.error.empty()}};
    if (!answer.error.empty()) members.emplace_back("error", answer.error);
    members.insert(members.end(), answer.members.begin(), answer.members.end());
    return JsonText::object(members);
}

}  // namespace

int runScript(CommandLine& commandLine) {
    const Driver::Options options = commandLine.takeDriverOptions();
    if (!commandLine.check()) return CommandLine::kBadUsage;

    Driver driver(options);
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (engine::trimmed(line).empty()) continue;
        const Answer answer = runCommand(driver, line);
        // A failed command doesn't end the script, but the exit code becomes 1.
        allOk = allOk && answer.error.empty();
        // std::endl flushes, so a program that waits on a pipe gets each answer before sending its
        // next line.
        std::cout << toJson(answer).text() << std::endl;
    }
    return allOk ? 0 : 1;
}

}  // namespace playtest

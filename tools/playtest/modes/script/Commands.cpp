/*
 * Runs one line of a script against the Driver and gives back an Answer. `runCommand` looks the
 * name up in `kCommands`; the entry's function reads the remaining words as typed arguments and
 * calls the matching function above. A result travels in the members of the Answer and a failure
 * in its error, which is empty on success. Words that do not fit yield no Answer at all, and
 * `runCommand` turns that into a hint about the parameters.
 */
#include "playtest/modes/script/Commands.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneController.h"
#include "playtest/driver/OnScreen.h"
#include "playtest/driver/Soundness.h"
#include "playtest/modes/script/StateJson.h"
#include "playtest/modes/script/Words.h"
#include "services/GAMEAddition.h"

namespace playtest {

using namespace engine;

namespace {

using Word = const std::string&;

Answer failure(std::string error) { return {.error = std::move(error)}; }
Answer okIf(bool succeeded, std::string error) { return succeeded ? Answer{} : failure(std::move(error)); }
Answer answer(std::string_view name, JsonText value) { return {.members = {{name, std::move(value)}}}; }

Answer frames(Driver& driver, int count) {
    driver.runFrames(count);
    return okIf(count >= 0, "frames cannot be taken back");
}

Answer settle(Driver& driver) {
    const std::optional<int> frames = driver.settle();
    // Tests the optional and not the number, so 0 frames is a success too.
    return frames ? answer("frames", *frames) : failure("the game does not come to rest");
}

Answer tap(Driver& driver, Word name) {
    // Asked first to tell the two failures apart: no such node, or a node that cannot be reached
    // by a tap.
    if (!frontMostNamed(name)) return failure("no visible node is named " + name);
    return okIf(driver.tap(name), name + " is off the screen");
}

Answer touch(Driver& driver, Vec2 from, Vec2 to) {
    driver.drag(from, to);
    return {};
}

Answer swapSlots(Driver& driver, Slot from, Slot to) { return okIf(driver.swap(from, to), "there is no such slot"); }

Answer back(Driver& driver) {
    driver.pressBack();
    return {};
}

/// The device sends the game to the background or brings it back, as it does between frames; one frame follows.
template <InputEvent::Kind kind>
Answer switchApplication(Driver& driver) {
    driver.queueInput({kind});
    // Queued input needs a frame to be handled; without it the next command would still find the
    // game in its old state.
    driver.runFrames(1);
    return {};
}

Answer follow(Driver& driver) { return okIf(driver.followHelp(), "no tutorial step is shown, or it does not end"); }

Answer level(Driver& driver, int number) {
    return okIf(driver.playLevel(number), formatted("level %d is refused, or does not come to rest", number));
}

Answer seed(Driver& /*driver*/, long value) {
    Driver::seed(value);
    return {};
}

// Negative seconds set the clock back.
Answer moveClock(Driver& driver, long seconds) {
    driver.moveClock(static_cast<double>(seconds));
    return {};
}

Answer setHostAnswer(Driver& driver, Word method, bool value) {
    driver.host().setAnswer(method, value);
    return {};
}

// The callback is a template argument, so each one gets a command function of its own that fits
// `invoke`.
template <auto report, class... Arguments>
Answer native(Driver& /*driver*/, Arguments... arguments) {
    Driver::onHostThread([&] { report(arguments...); });
    return {};
}

/// The store's order number is optional: without one, each purchase is a new order.
std::optional<Answer> handOverPurchase(Driver& /*driver*/, Words& words) {
    const auto product = words.next<std::string>();
    const std::string order = words.hasMore() ? words.next<std::string>() : std::string();
    // Checked before the purchase is handed over, so a malformed line changes nothing in the game.
    if (!words.fitsExactly()) return std::nullopt;
    bool taken = false;
    // `taken` is captured by reference and read on the next line, so this relies on `onHostThread`
    // returning only after the lambda has run.
    Driver::onHostThread([&] { taken = GAMEAddition::buyItemOK(product, order); });
    return answer("taken", taken);
}

Answer calls(Driver& driver) {
    std::vector<std::vector<JsonText>> list;
    // Takes the calls out of the record, questions included, so the next `calls` lists only newer
    // ones.
    for (const RecordingHost::Call& call : driver.host().takeCalls()) {
        // It has an answer, but it is no mere question: it starts a video.
        if (call.isQuestion && call.method != "showVideoAd") continue;
        // Each call becomes a list of its own with the method first and the arguments after it,
        // such as "buyItem" followed by the product.
        list.emplace_back().emplace_back(call.method);
        for (const HostArgument& argument : call.arguments)
            list.back().push_back(std::visit([](const auto& value) { return JsonText(value); }, argument));
    }
    return answer("calls", list);
}

Answer text(Driver& /*driver*/, Word name) {
    // A node that shows an empty text still gives an answer; only a missing one is a failure.
    const std::optional<std::string> shown = textOf(name);
    return shown ? answer("text", *shown) : failure("no visible text is named " + name);
}

Answer where(Driver& /*driver*/, Word name) {
    const Node* node = frontMostNamed(name);
    if (!node) return failure("no visible node is named " + name);
    // These are the coordinates in which `touch` takes its points.
    return {.members = {{"x", centerOf(*node).x}, {"y", centerOf(*node).y}}};
}

Answer state(Driver& /*driver*/) { return {.members = membersOf(Driver::state())}; }

Answer sound(Driver& /*driver*/) {
    const std::vector<std::string> faults = soundnessFaults();
    // Both parts are filled on failure: the members list every fault, the error repeats the first.
    return {.members = {{"faults", faults}}, .error = faults.empty() ? "" : faults.front()};
}

Answer shot(Driver& /*driver*/, Word file) { return okIf(saveScreenshot(file), "cannot save the frame as " + file); }

Answer stats(Driver& /*driver*/) {
    // Draws first, so that the counts below belong to the game as it is now.
    if (!runtime().draw()) return failure("there is nothing to draw with");
    return {.members = {{"drawCalls", renderer().stats().drawCalls},
                        {"quads", renderer().stats().quads},
                        {"textureBytes", textures().bytes()},
                        {"nodes", scenes().runningScene()->frontToBack().size()}}};
}

/// Calls a command with the rest of its line, read as the command's parameters; nothing when the words do not fit.
template <class... Parameters>
std::optional<Answer> invoke(Answer (*command)(Driver&, Parameters...), Driver& driver, Words& words) {
    // The braces matter: they fix the order of evaluation from left to right, so the first word
    // goes to the first parameter. `std::decay_t` turns a `Word` into a string that the tuple
    // owns, which keeps it alive during the call. For `touch`, four numbers fill two Vec2
    // parameters.
    const std::tuple<std::decay_t<Parameters>...> arguments{words.next<std::decay_t<Parameters>>()...};
    // One check after all reads; the command is not called unless every word was used and fitted.
    if (!words.fitsExactly()) return std::nullopt;
    return std::apply([&](const auto&... values) { return command(driver, values...); }, arguments);
}

// Gives commands with different parameters one common signature, so that the table can hold plain
// function pointers.
template <auto command>
std::optional<Answer> run(Driver& driver, Words& words) {
    return invoke(command, driver, words);
}

struct Command {
    std::string_view name;
    // Shown to the user only and never parsed, so it must be changed by hand along with the
    // function's parameters.
    std::string_view parameters;
    std::optional<Answer> (*run)(Driver&, Words&);
};

constexpr std::array kCommands{
    Command{"frames", "N", run<frames>},
    Command{"settle", "nothing", run<settle>},
    Command{"tap", "NAME", run<tap>},
    Command{"touch", "X1 Y1 X2 Y2", run<touch>},
    Command{"swap", "R1 C1 R2 C2", run<swapSlots>},
    Command{"back", "nothing", run<back>},
    Command{"background", "nothing", run<switchApplication<InputEvent::Background>>},
    Command{"foreground", "nothing", run<switchApplication<InputEvent::Foreground>>},
    Command{"follow", "nothing", run<follow>},
    Command{"level", "N", run<level>},
    Command{"seed", "N", run<seed>},
    Command{"clock", "N", run<moveClock>},
    Command{"host", "METHOD true|false", run<setHostAnswer>},
    Command{"native buyItemOk", "PRODUCT [ORDER]", handOverPurchase},
    Command{"native buyItemFail", "PRODUCT", run<native<GAMEAddition::buyItemFail, Word>>},
    Command{"native onSignInCallBack", "nothing", run<native<GAMEAddition::onSignInCallBack>>},
    Command{"native onVideoCompleteCallBack", "KEY true|false",
            run<native<GAMEAddition::onVideoCompleteCallBack, Word, bool>>},
    Command{"calls", "nothing", run<calls>},
    Command{"text", "NAME", run<text>},
    Command{"where", "NAME", run<where>},
    Command{"state", "nothing", run<state>},
    Command{"sound", "nothing", run<sound>},
    Command{"shot", "FILE", run<shot>},
    Command{"stats", "nothing", run<stats>},
};

}  // namespace

Answer runCommand(Driver& driver, const std::string& line) {
    Words words(line);
    auto name = words.next<std::string>();
    // The callbacks are listed under two words: "native buyItemFail X" looks up "native
    // buyItemFail" and leaves X as the argument.
    if (name == "native") name += ' ' + words.next<std::string>();

    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == kCommands.end()) return failure("unknown command " + name);
    // A bare "tap" is thus answered with "tap takes NAME".
    return command->run(driver, words).value_or(failure(name + " takes " + std::string(command->parameters)));
}

}  // namespace playtest

/*
 * Turns the tutorial's JSON files into trigger and step structs. Two loaders open a file each and
 * hand its nodes to small readers, which build one struct apiece. A reader that meets a fault
 * calls reject on the node and still returns some value, so reading goes on to the end. The
 * loaders then judge the result: the help list drops the faulty entries, while one fault in a
 * help's own file costs all its steps.
 */
#include "screens/tutorial/HelpFiles.h"

#include "engine/base/Log.h"
#include "engine/files/JsonFile.h"
#include "engine/files/PointText.h"

using namespace engine;

namespace {

constexpr const char* kHelpListPath = "help/helpSystem.json";

std::vector<Json> readList(const Json& list) {
    if (!list.isList()) list.reject("must be a list");
    return list.items();
}

// An empty name is rejected but still returned, and readTrigger depends on that emptiness to drop
// the entry.
std::string readEventName(const Json& name) {
    std::string text = name.text();
    if (text.empty()) name.reject("must name an event");
    return text;
}

// The flag is tested for presence first, so a missing one reads as false without being asked for a
// value.
bool readOptionalFlag(const Json& flag) { return flag && flag.flag(); }

float readRotation(const Json& element) {
    return element["rotation"] ? static_cast<float>(element["rotation"].integer()) : 0;
}

// The zero vector merely fills the return value after a reject; it is not meant to be shown, since
// loadHelpSteps discards the steps of a file that fails verify.
Vec2 readPoint(const Json& text) {
    const std::optional<Vec2> point = parsePoint(text.text());
    if (!point) text.reject("must be a point, such as {120,-40}");
    return point.value_or(Vec2{});
}

// The type of the first value picks the variant's alternative. With positionType "point" the
// position is parsed to a Vec2; with another type it stays a string, which help_names::locate
// later looks up as a name.
HelpPlacement readPlacement(const Json& element) {
    const Vec2 delta = readPoint(element["deltaPos"]);
    if (element["positionType"].text() == "point") return {readPoint(element["position"]), delta};
    return {element["position"].text(), delta};
}

std::vector<std::string> readNames(const Json& list) {
    std::vector<std::string> names;
    for (const Json& name : readList(list)) names.push_back(name.text());
    return names;
}

// If both keys are present, hilightArea wins and hilightCircles is not read. With neither, the
// result is Rects with no names.
HelpTargets readHilight(const Json& node) {
    if (const Json names = node["hilightArea"]) return {HelpTargets::Shape::Rects, readNames(names)};
    if (const Json names = node["hilightCircles"]) return {HelpTargets::Shape::Circles, readNames(names)};
    return {};
}

// When the touch targets equal the highlights, names stays empty and "areas" is not read, so users
// of the struct must check equalsToHilight before names.
HelpTargets readTouch(const Json& touch, HelpTargets::Shape shape) {
    if (touch["equalsToHilight"].flag()) return {.shape = shape, .equalsToHilight = true};
    return {shape, readNames(touch["areas"])};
}

HelpTargets readTouch(const Json& node) {
    if (const Json touch = node["touchArea"]) return readTouch(touch, HelpTargets::Shape::Rects);
    if (const Json touch = node["touchCircles"]) return readTouch(touch, HelpTargets::Shape::Circles);
    return {};
}

HelpRole readRole(const Json& role) {
    return {readPlacement(role), role["fileName"].text(), readOptionalFlag(role["flipX"]),
            role["scale"] ? role["scale"].number() : 1};
}

HelpBubble readBubble(const Json& bubble) {
    return {readPlacement(bubble), bubble["text"].text(), readOptionalFlag(bubble["flipX"]), readRotation(bubble)};
}

// Without an "action" the stroke stays empty, and the overlay then leaves the finger still.
HelpFinger readFinger(const Json& json) {
    HelpFinger finger{readPlacement(json), readRotation(json)};
    if (const Json action = json["action"]) finger.stroke = {action["time"].number(0), readPoint(action["value"])};
    return finger;
}

// The first step begins with the help itself, so its startEventName is left empty and the JSON is
// not asked for one.
HelpStep readStep(const Json& json, bool isFirst) {
    HelpStep step{isFirst ? "" : readEventName(json["startEventName"]), readEventName(json["endEventName"])};
    const Json node = json["stepNode"];
    if (!node) node.reject("is missing");

    step.hilight = readHilight(node);
    step.touch = readTouch(node);
    if (const Json role = node["role"]) step.role = readRole(role);
    if (const Json bubble = node["textBg"]) step.textBg = readBubble(bubble);
    if (const Json file = node["csbNode"]) step.csbNode = file["fileName"].text();
    if (const Json finger = node["finger"]) step.finger = readFinger(finger);
    step.needPauseGame = readOptionalFlag(node["needPauseGame"]);
    return step;
}

// An id of 40 is read by integer as 32 but by number as 40; the two differ, so the entry is
// dropped instead of taking over help 32.
std::optional<HelpTrigger> readTrigger(const Json& entry) {
    HelpTrigger trigger{entry["id"].integer(1, kLastHelpId), readEventName(entry["trigEventName"])};
    // A faulty id has been read as the nearest sound one, which is another help's.
    const bool isIdSound = entry["id"].number() == static_cast<float>(trigger.id);
    if (!isIdSound || trigger.trigEventName.empty()) return std::nullopt;
    return trigger;
}

}  // namespace

std::vector<HelpTrigger> loadHelpList() {
    JsonFile file(kHelpListPath);
    if (file.parseError() != 0) {
        logWarning("GetParseError %d \n", file.parseError());
        return {};
    }
    std::vector<HelpTrigger> triggers;
    for (const Json& entry : readList(file.root())) {
        if (const std::optional<HelpTrigger> trigger = readTrigger(entry)) triggers.push_back(*trigger);
    }
    // A faulty entry is worth a line in the log, but not the other helps.
    std::ignore = file.verify();
    return triggers;
}

std::vector<HelpStep> loadHelpSteps(int id) {
    JsonFile file(formatted("help/help%d.json", id));
    if (file.parseError() != 0) return {};

    std::vector<HelpStep> steps;
    // steps is empty just while the first entry is being read, so steps.empty() serves as the
    // isFirst argument.
    for (const Json& step : readList(file.root())) steps.push_back(readStep(step, steps.empty()));
    if (steps.empty()) file.root().reject("has no steps");
    // This comes after all the reading, because the readers above report their faults as they go.
    if (!file.verify()) return {};
    return steps;
}

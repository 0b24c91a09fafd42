/*
 * Turns a game state into named JSON values. membersOf lists the top level and hands a running
 * level to the toJson overloads, which nest its goals and slots.
 */
#include "playtest/modes/script/StateJson.h"

namespace playtest {
namespace {

// A slot becomes an array with the row first: row 2, column 5 gives [2, 5].
JsonText toJson(Slot slot) { return std::vector{slot.row, slot.col}; }

JsonText toJson(const GoalState& goal) {
    return JsonText::object({{"name", goal.name}, {"need", goal.need}, {"got", goal.got}, {"label", goal.label}});
}

// Overloads for the element types must stand above this template. They are in an unnamed
// namespace, which the later lookup by argument type doesn't search.
template <class Element>
JsonText toJson(const std::vector<Element>& elements) {
    std::vector<JsonText> array;
    array.reserve(elements.size());
    for (const Element& element : elements) array.push_back(toJson(element));
    return array;
}

JsonText toJson(const LevelState& level) {
    return JsonText::object({
        {"number", level.number},
        {"moves", level.moves},
        {"score", level.score},
        {"lock", level.lock},
        {"paused", level.paused},
        {"won", level.won},
        {"over", level.over},
        {"goals", toJson(level.goals)},
        {"cells", level.cells},
        {"under", level.under},
        {"locked", toJson(level.locked)},
    });
}

}  // namespace

// The "level" member is present even when there is no level; it then holds a default JsonText.
JsonText::Members membersOf(const GameState& state) {
    return {
        {"screen", state.screen},
        {"popups", state.popups},
        {"input", state.input},
        {"help", state.help},
        {"gold", state.gold},
        {"gems", state.gems},
        {"lives", state.lives},
        {"maxLives", state.maxLives},
        {"unlimitedLives", state.unlimitedLives},
        {"unlimitedUntil", state.unlimitedUntil},
        {"unlocked", state.unlocked},
        {"stars", state.stars},
        {"boosters", state.boosters},
        {"chosen", state.chosen},
        {"freeSpins", state.freeSpins},
        {"giftsTaken", state.giftsTaken},
        {"clock", state.clock},
        {"level", state.level ? toJson(*state.level) : JsonText()},
    };
}

}  // namespace playtest

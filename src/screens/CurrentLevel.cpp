/*
 * Derives the number, the name and the events from the zero-based index in `levelData()`: index 4
 * gives 5 and "level5".
 */
#include "screens/CurrentLevel.h"

#include "core/GameEvents.h"
#include "data/Shorthands.h"
#include "engine/event/EventDispatcher.h"

using namespace engine;

int currLevelNumber() { return levelData()._currLevel + 1; }

std::string currLevelName() { return "level" + std::to_string(currLevelNumber()); }

void sendLevelEvent(std::string_view event) {
    events().send(numberedEvent(event, currLevelNumber()));
    events().send(event);
}

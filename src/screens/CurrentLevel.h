#pragma once

#include <string>

/// The loaded level's number, as the player sees it.
int currLevelNumber();
/// Its name in the host's analytics, such as "level12".
std::string currLevelName();
/// Sends the event with the level's number, then without, so that a tutorial can wait for one level or for any.
void sendLevelEvent(std::string_view event);

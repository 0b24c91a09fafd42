/*
 * Declares how a game state is split into JSON members.
 */
#pragma once

#include "playtest/JsonText.h"
#include "playtest/driver/GameState.h"

namespace playtest {

JsonText::Members membersOf(const GameState& state);

}  // namespace playtest

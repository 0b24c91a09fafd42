#pragma once

namespace playtest {

/// During a fade, and on the start and loading screens, which lead on by themselves.
bool isBetweenScreens();

/// The game waits for the player, or for an answer that the host has yet to give.
bool isSettled();

}  // namespace playtest

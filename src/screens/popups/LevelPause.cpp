/*
 * Resumes the level on destruction, unless the pause was handed on or no world is left.
 */
#include "screens/popups/LevelPause.h"

#include "board/world/GAMEWorld.h"

LevelPause::~LevelPause() {
    if (!_isHeld) return;
    if (GAMEWorld* world = GAMEWorld::getCurrGameWorld()) world->gameResume();
}

/*
 * Shows an empty layer for 0.2 seconds, then goes to the menu scene.
 */
#include "screens/GAMELayerStart.h"

#include "screens/GAMESceneManager.h"

namespace {

constexpr float kBlankSeconds = 0.2F;

}  // namespace

bool GAMELayerStart::init() {
    callLater("startScene", kBlankSeconds, [] { GAMESceneManager::getInstance()->gotoMenuScene(); });
    return true;
}

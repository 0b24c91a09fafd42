/*
 * Builds the popup of a lost level, takes the life it costs, sends the failure event and leaves
 * the adverts to the callback of the show animation.
 */
#include "screens/popups/GAMELayerPlayFail.h"

#include "core/GameEvents.h"
#include "data/Shorthands.h"
#include "screens/CurrentLevel.h"
#include "services/GAMEAddition.h"
#include "services/GAMELifeManager.h"
#include "services/shops/GAMELayerBuyLife.h"

using namespace engine;

bool GAMELayerPlayFail::init() {
    playMusic(SOUND_MUSIC_FAIL, false);
    initResult(UI_PLAY_FAIL, UI_PLAY_FAIL_1);
    bindButton("btn_retry", btnRestartTouchEvent);
    widget<Label>("level_num").setText(std::to_string(currLevelNumber()));
    initData();
    events().send(EVENT_LEVEL_FAIL);
    runCommonShowLayer([this] { showAdverts(); });
    GAMEAddition::getInstance()->failLevel(currLevelName());
    return true;
}

void GAMELayerPlayFail::initData() { GAMELifeManager::getInstance()->useLife(1); }

void GAMELayerPlayFail::btnRestartTouchEvent() {
    // The loss has already cost its life, so a player may have none left to retry with.
    if (GAMELayerBuyLife::requireLife()) offerLevel(levelData()._currLevel);
}

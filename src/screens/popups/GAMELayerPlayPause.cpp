/*
 * Builds the pause popup and wires its buttons. Resume just closes it, while retry and home each
 * spend one life before they leave the level.
 */
#include "screens/popups/GAMELayerPlayPause.h"

#include "data/Shorthands.h"
#include "screens/GAMESceneManager.h"
#include "screens/popups/GAMELayerSelectReady.h"
#include "services/GAMELifeManager.h"
#include "services/shops/GAMELayerBuyLife.h"

bool GAMELayerPlayPause::init() {
    countInterstitial(_popupsBuilt);
    initLayout(UI_PLAY_PAUSE, UI_PLAY_PAUSE_1);
    initCommonCloseBtn("btn_close");
    bindButton("btn_retry", btnRetryTouchEvent);
    bindButton("btn_resume", [this] { btnResumeTouchEvent(); });
    bindButton("btn_home", btnHomeTouchEvent);
    initCommonMusicBtn("btn_music");
    initCommonSoundBtn("btn_sound");
    runCommonShowLayer([this] { showAdverts(); });
    return true;
}

void GAMELayerPlayPause::btnRetryTouchEvent() {
    // The life is spent last. If there is no life to play with, or the level is refused, the
    // handler returns before useLife and this popup stays.
    if (!GAMELayerBuyLife::requireLife()) return;
    auto* retry = GAMELayerSelectReady::createForLevel(levelData()._currLevel);
    if (!retry) return;
    GAMELifeManager::getInstance()->useLife(1);
    replaceLayerPopup(retry);
}

void GAMELayerPlayPause::btnHomeTouchEvent() {
    GAMELifeManager::getInstance()->useLife(1);
    GAMESceneManager::getInstance()->gotoSelectScene();
}

/*
 * Shows one sector's picture and grants its prize while opening, so the button has only to close
 * the popup and bring back the wheel's looping music.
 */
#include "services/wheel/GAMELayerBetGetRewards.h"

#include "data/Shorthands.h"
#include "services/GAMEBetSystem.h"
#include "services/wheel/WheelSectors.h"

using namespace engine;

bool GAMELayerBetGetRewards::init(int index) {
    // Comes first because the index is used unchecked on kWheelSectors below; 0 to 11 pass.
    if (index < 0 || index >= kSectorNum) return false;
    playMusic(SOUND_MUSIC_YAOJIANG_ZHONGJIANG, false);
    initRootNode(UI_BET_REWARDS, {.timeline = Playback::Loop});
    bindButton("btn_ok", [this] { btnOKTouchEvent(); });
    widget("jiangpin").parent()->attach(spriteOf(kWheelSectors[index].picture));
    getJiangPinByIndex(index);
    return true;
}

void GAMELayerBetGetRewards::getJiangPinByIndex(int index) { GAMEBetSystem::getInstance()->grantPrize(index); }

void GAMELayerBetGetRewards::btnOKTouchEvent() {
    close();
    playMusic(SOUND_MUSIC_YAOJIANG, true);
}

#pragma once

#include "core/GAMEResManage.h"
#include "core/GAMESoundManage.h"
#include "data/GAMEDataManager.h"

// What the board, the screens and the shops ask of the services in every other line.

inline constexpr const char* kGameFont = "fonts/ariblk.ttf";

inline GAMEDataLevel& levelData() { return *GAMEDataManager::_dataLevel; }
inline GAMEDataCurrency& currency() { return *GAMEDataManager::_dataCurrency; }
inline const GAMEResManage& resources() { return *GAMEResManage::getInstance(); }
inline engine::Sprite* spriteOf(GAME_RES_IMG_ID picture) { return resources().getSprite(picture); }
inline void playSound(GAME_RES_SOUND_ID sound) { GAMESoundManage::getInstance()->playSound(sound); }
inline void playMusic(GAME_RES_SOUND_ID music, bool loop) { GAMESoundManage::getInstance()->playMusic(music, loop); }

#pragma once

#include <cstdlib>
#include <vector>

#include "app/GAMEUtility.h"
#include "core/GAMEResManage.h"
#include "core/GAMESoundManage.h"
#include "data/GAMEDataManager.h"

// What the board asks of the services in every other line.

inline constexpr const char* kGameFont = "fonts/ariblk.ttf";

inline GAMEDataLevel& levelData() { return *GAMEDataManager::_dataLevel; }
inline void playSound(GAME_RES_SOUND_ID sound) { GAMESoundManage::getInstance()->playSound(sound); }
inline engine::Sprite* spriteOf(GAME_RES_IMG_ID picture) { return GAMEResManage::getInstance()->getSprite(picture); }
inline std::string effectPath(GAME_RES_EFFECT_ID effect) {
    return GAMEResManage::getInstance()->getResEffect(effect).asText();
}
inline engine::Node* effectLooped(GAME_RES_EFFECT_ID effect) {
    return GAMEUtility::runCommonActionTimeLine(effect, engine::Playback::Loop);
}

/// One draw among the entries of a list that is not empty.
template <class List>
std::size_t randomIndex(const List& list) {
    return GAMEUtility::RandomInt(0, static_cast<int>(list.size()) - 1);
}

/// Draws an entry and takes it out of the list.
template <class T>
T takeRandom(std::vector<T>& list) {
    const auto drawn = list.begin() + static_cast<std::ptrdiff_t>(randomIndex(list));
    T entry = std::move(*drawn);
    list.erase(drawn);
    return entry;
}

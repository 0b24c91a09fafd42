#pragma once

#include <cstdlib>
#include <vector>

#include "core/GAMEUtility.h"
#include "data/Shorthands.h"

// What the board needs besides the shorthands of the whole game.

inline std::string effectPath(GAME_RES_EFFECT_ID effect) { return resources().getResEffect(effect).asText(); }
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

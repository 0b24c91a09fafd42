#pragma once

// Id n of a kind is entry n of that kind's resource table, and has key n of its key list.

#define RESOURCE(name, key) name,

enum GAME_RES_IMG_ID : int {
    IMG_NONE = -1,
#include "core/resources/images.def"
};

enum GAME_RES_TXT_ID : int {
#include "core/resources/texts.def"
};

enum GAME_RES_EFFECT_ID : int {
#include "core/resources/effects.def"
};

enum GAME_RES_UI_ID : int {
#include "core/resources/screens.def"
};

enum GAME_RES_SOUND_ID : int {
    SOUND_NONE = -1,
#include "core/resources/sounds.def"
};

#undef RESOURCE

/// Counts along a run of ids, such as the six colours of a piece: `nthId(first, 0)` is `first`.
template <class Id>
constexpr Id nthId(Id first, int offset) {
    return static_cast<Id>(static_cast<int>(first) + offset);
}

#pragma once

#include <string>

#include "core/ResourceIds.h"

class GAMESoundMapping final {
public:
    GAMESoundMapping() = delete;

    /// Empty for an id that is no sound.
    static std::string getSoundPath(GAME_RES_SOUND_ID id);
};

#include "core/GAMESoundMapping.h"

#include <iterator>

#include "engine/base/Log.h"

namespace {

constexpr const char* kSoundPathTable[] = {
#define RESOURCE(name, baseName) "sound/android/" baseName ".ogg",
#include "core/resources/sounds.def"
#undef RESOURCE
};

}  // namespace

std::string GAMESoundMapping::getSoundPath(GAME_RES_SOUND_ID id) {
    if (id >= 0 && id < std::ssize(kSoundPathTable)) return kSoundPathTable[id];
    engine::logWarning("can not find sound resID = %d", id);
    return {};
}

#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/base/Log.h"
#include "engine/files/DataFiles.h"

namespace engine {
namespace {

constexpr int kSamplesPerSecond = 44'100;
constexpr int kStereo = 2;
constexpr int kSamplesPerBuffer = 1024;
/// Effects ring for a second or two, and a cascade starts many.
constexpr int kEffectChannels = 32;

void ignoreComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

/// Left alone, ALSA prints a dozen lines about each card that it does not find.
void hushAlsa() {
    using SetHandler = int (*)(decltype(&ignoreComplaint));
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<SetHandler>(setHandler)(ignoreComplaint);
}

/// A failure is remembered too, so that it is logged once.
template <class Sound>
Sound* loadOnce(std::map<std::string, Sound*>& loaded, const SoundFile& file, Sound* (*load)(const char*)) {
    const auto [entry, isNew] = loaded.try_emplace(file.name);
    if (!isNew) return entry->second;
    if (file.location) entry->second = load(file.location->c_str());
    if (!entry->second) reportBadFile(file.name, file.location ? Mix_GetError() : "the file is missing");
    return entry->second;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    hushAlsa();
    if (Mix_OpenAudio(kSamplesPerSecond, AUDIO_S16SYS, kStereo, kSamplesPerBuffer) != 0) {
        logWarning("there is no sound device, so the game is silent (%s)", Mix_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    return std::make_unique<Mixer>();
}

Mixer::~Mixer() {
    for (const auto& [name, music] : _music) Mix_FreeMusic(music);
    for (const auto& [name, effect] : _effects) Mix_FreeChunk(effect);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* Mixer::music(const SoundFile& file) { return loadOnce(_music, file, Mix_LoadMUS); }

Mix_Chunk* Mixer::effect(const SoundFile& file) { return loadOnce(_effects, file, Mix_LoadWAV); }

}  // namespace engine

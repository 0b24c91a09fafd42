/*
 * Plays music and effects by queueing jobs for one worker thread, which opens the mixer on the
 * first job and then makes the device calls in order. Paths are located on the calling thread,
 * before a job is queued. `_hasDevice` starts true and turns false when opening fails or after
 * `shutDown`; from then on `post` drops jobs.
 */
#include "engine/audio/SdlAudio.h"

#include <SDL_mixer.h>

#include "engine/audio/Mixer.h"
#include "engine/files/DataFiles.h"

namespace engine {
namespace {

constexpr int kAnyChannel = -1;
constexpr int kAllChannels = -1;

SoundFile soundFile(const std::string& path) { return {path, dataFiles().locate(path)}; }

int repeats(bool loop) { return loop ? -1 : 0; }

}  // namespace

SdlAudio::SdlAudio() = default;

// Defined here because destroying `_mixer` needs the whole `Mixer` type.
SdlAudio::~SdlAudio() = default;

void SdlAudio::post(std::function<void(Mixer&)> job) {
    if (!_hasDevice) return;
    _worker->post([this, job = std::move(job)] {
        if (!_mixer && _hasDevice) _mixer = Mixer::open();
        if (_mixer) return job(*_mixer);
        _hasDevice = false;
    });
}

void SdlAudio::preloadMusic(const std::string& path) {
    post([file = soundFile(path)](Mixer& mixer) { mixer.music(file); });
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    _musicWanted = true;
    ++_musicStarting;
    post([this, file = soundFile(path), loop](Mixer& mixer) {
        // Halting first silences the old piece while the new one loads, and leaves silence if it
        // cannot be played.
        Mix_HaltMusic();
        if (Mix_Music* music = mixer.music(file)) Mix_PlayMusic(music, repeats(loop));
        // Counted down after the start, so `isMusicPlaying` sees no gap between waiting and
        // playing.
        --_musicStarting;
    });
}

void SdlAudio::stopMusic() {
    _musicWanted = false;
    post([](Mixer&) { Mix_HaltMusic(); });
}

void SdlAudio::pauseMusic() {
    post([](Mixer&) { Mix_PauseMusic(); });
}

void SdlAudio::resumeMusic() {
    post([](Mixer&) { Mix_ResumeMusic(); });
}

bool SdlAudio::isMusicPlaying() const { return _musicWanted && (_musicStarting > 0 || Mix_PlayingMusic()); }

int SdlAudio::playEffect(const std::string& path, bool loop) {
    post([file = soundFile(path), loop](Mixer& mixer) {
        if (Mix_Chunk* effect = mixer.effect(file)) Mix_PlayChannel(kAnyChannel, effect, repeats(loop));
    });
    // The id is given before the worker has tried the file, so an unplayable effect gets one too.
    return _hasDevice ? ++_lastEffectId : kNoEffect;
}

void SdlAudio::pauseEffects() {
    post([](Mixer&) { Mix_Pause(kAllChannels); });
}

void SdlAudio::resumeEffects() {
    post([](Mixer&) { Mix_Resume(kAllChannels); });
}

void SdlAudio::shutDown() {
    // The worker goes first: its destructor waits for the running job, which may be using the
    // mixer.
    _worker.reset();
    _mixer.reset();
    _hasDevice = false;
    _musicWanted = false;
}

}  // namespace engine

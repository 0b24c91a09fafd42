#pragma once

#include <string>

namespace engine {

/// One piece of music and any number of effects, named by their data paths. A file that cannot be played is logged
/// once.
class Audio {
public:
    static constexpr int kNoEffect = -1;

    Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    virtual ~Audio() = default;

    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;

    /// Returns an id for the effect, or `kNoEffect`.
    virtual int playEffect(const std::string& path, bool loop) = 0;
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;

    /// Gives the device back; nothing plays afterwards.
    virtual void shutDown() = 0;
};

Audio& audio();

}  // namespace engine

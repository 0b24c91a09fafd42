#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/base/Worker.h"

namespace engine {

class Mixer;

/// Plays through the sound device, or not at all when there is none. Opening the device and decoding happen on a
/// thread of their own, so that no frame waits for them.
class SdlAudio final : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;

    int playEffect(const std::string& path, bool loop) override;
    void pauseEffects() override;
    void resumeEffects() override;
    void shutDown() override;

private:
    /// Has the worker do the job, unless there is no device.
    void post(std::function<void(Mixer&)> job);

    std::unique_ptr<Mixer> _mixer;
    std::atomic<bool> _hasDevice = true;
    /// Pieces of music that have been asked for, and that the worker has yet to start.
    std::atomic<int> _musicStarting = 0;
    bool _musicWanted = false;
    int _lastEffectId = 0;
    std::optional<Worker> _worker{std::in_place};
};

}  // namespace engine

#pragma once

#include <map>

#include "engine/audio/Audio.h"

namespace engine {

/// Stands in where there is no sound device, and keeps count of what would have been heard.
class SilentAudio final : public Audio {
public:
    /// The music that is playing or paused; empty when there is none.
    const std::string& music() const { return _music; }
    bool isMusicPaused() const { return _musicPaused; }
    int timesStarted(const std::string& path) { return _timesStarted[path]; }

    void preloadMusic(const std::string& /*path*/) override {}
    void playMusic(const std::string& path, bool /*loop*/) override {
        _music = path;
        _musicPaused = false;
        ++_timesStarted[path];
    }
    void stopMusic() override { _music.clear(); }
    void pauseMusic() override { _musicPaused = true; }
    void resumeMusic() override { _musicPaused = false; }
    bool isMusicPlaying() const override { return !_music.empty(); }

    int playEffect(const std::string& path, bool /*loop*/) override { return ++_timesStarted[path]; }
    void pauseEffects() override {}
    void resumeEffects() override {}
    void shutDown() override { stopMusic(); }

private:
    std::string _music;
    bool _musicPaused = false;
    std::map<std::string, int> _timesStarted;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "core/ResourceIds.h"
#include "core/Service.h"

struct SoundOptions {
    bool loop = false;
    /// Plays even if the same effect has only just started, and does not hold back the next one.
    bool force = false;
};

/// Plays music and effects as far as the player's two switches allow.
class GAMESoundManage final : public Service<GAMESoundManage> {
public:
    /// Music that is playing already goes on. While music is off, the id is remembered for when it is switched on.
    void playMusic(GAME_RES_SOUND_ID id, bool loop);
    void stopMusic();
    bool isCurrBackgroundMusicPlaying(GAME_RES_SOUND_ID id) const;

    /// Returns the effect's id, or -1 when nothing was played. An effect is not started twice within a tenth of a
    /// second, so that a cascade plays each of its sounds once.
    int playSound(GAME_RES_SOUND_ID id, SoundOptions options = {});
    bool isCanPlayEffect(std::string_view path) const;

    bool isMusicOn() const { return _isMusicOn; }
    void setMusicOn(bool on);
    bool isSoundOn() const { return _isSoundOn; }
    void setSoundOn(bool on);

private:
    friend Service;

    struct soundElement {
        float playedTime = 0;
        std::string soundPath;
    };

    GAMESoundManage();

    void update(float seconds) override;
    static void gamePauseCallBack(engine::Event& event);
    static void gameResumeCallBack(engine::Event& event);

    bool _isMusicOn;
    bool _isSoundOn;
    std::vector<soundElement> _recentEffects;
    GAME_RES_SOUND_ID _currMusicId = SOUND_NONE;
};

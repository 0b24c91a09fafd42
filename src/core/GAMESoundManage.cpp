#include "core/GAMESoundManage.h"

#include <algorithm>

#include "core/GAMESaveManage.h"
#include "core/GAMESoundMapping.h"
#include "core/GameEvents.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneController.h"

using namespace engine;

namespace {

constexpr float kRepeatSeconds = 0.1F;

}  // namespace

GAMESoundManage::GAMESoundManage()
    : _isMusicOn(saves().getBoolSave(SAVE_MUSIC_ON, true)), _isSoundOn(saves().getBoolSave(SAVE_SOUND_ON, true)) {
    for (auto id = SOUND_MUSIC_FAIL; id <= SOUND_MUSIC_YAOJIANG_ZHONGJIANG; id = nthId(id, 1)) {
        audio().preloadMusic(GAMESoundMapping::getSoundPath(id));
    }
    startUpdates();
    listen(EVENT_GAME_PAUSE, gamePauseCallBack);
    listen(EVENT_GAME_RESUME, gameResumeCallBack);
}

void GAMESoundManage::playMusic(GAME_RES_SOUND_ID id, bool loop) {
    const bool starts = _isMusicOn && id != SOUND_NONE && !isCurrBackgroundMusicPlaying(id);
    _currMusicId = id;
    if (starts) audio().playMusic(GAMESoundMapping::getSoundPath(id), loop);
}

void GAMESoundManage::stopMusic() { audio().stopMusic(); }

bool GAMESoundManage::isCurrBackgroundMusicPlaying(GAME_RES_SOUND_ID id) const {
    return id == _currMusicId && audio().isMusicPlaying();
}

int GAMESoundManage::playSound(GAME_RES_SOUND_ID id, SoundOptions options) {
    if (!_isSoundOn) return Audio::kNoEffect;
    const std::string path = GAMESoundMapping::getSoundPath(id);
    if (path.empty() || (!options.force && !isCanPlayEffect(path))) return Audio::kNoEffect;

    if (!options.force) _recentEffects.push_back({.soundPath = path});
    return audio().playEffect(path, options.loop);
}

bool GAMESoundManage::isCanPlayEffect(std::string_view path) const {
    // The records do not age during a pause, and would block their effects for the whole of it.
    return scenes().isPaused() ||
           std::ranges::find(_recentEffects, path, &soundElement::soundPath) == _recentEffects.end();
}

void GAMESoundManage::setMusicOn(bool on) {
    _isMusicOn = on;
    if (on) {
        playMusic(_currMusicId, true);
    } else if (audio().isMusicPlaying()) {
        stopMusic();
    }
    saves().setBoolSave(SAVE_MUSIC_ON, on);
}

void GAMESoundManage::setSoundOn(bool on) {
    _isSoundOn = on;
    saves().setBoolSave(SAVE_SOUND_ON, on);
}

void GAMESoundManage::update(float seconds) {
    for (soundElement& effect : _recentEffects) effect.playedTime += seconds;
    std::erase_if(_recentEffects,
                  [](const soundElement& effect) { return effect.playedTime >= kRepeatSeconds - kTimeTolerance; });
}

void GAMESoundManage::gamePauseCallBack(Event& /*event*/) { audio().pauseEffects(); }

void GAMESoundManage::gameResumeCallBack(Event& /*event*/) { audio().resumeEffects(); }

/*
 * Keeps a count of lives that grows back with wall-clock time, plus a timed spell in which
 * spending is switched off. Members are loaded from the save once, and from then on each change is
 * written to both. A stored start time, not a running counter, drives the refill: update()
 * compares it with the present, so time spent away is credited on the first update after a launch.
 * Spending a life starts that clock if it is not running, and addLife() stops it once the maximum
 * is reached.
 */
#include "services/GAMELifeManager.h"

#include <algorithm>

#include "core/GAMESaveManage.h"
#include "core/GAMEUtility.h"
#include "core/Saturating.h"
#include "data/Shorthands.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "services/PopupPush.h"
#include "services/WallTime.h"
#include "services/gifts/GAMELayerUnlimitedLivesTip.h"

using namespace engine;

namespace {

constexpr int kStartingLives = 5;
constexpr int kSecondsPerLife = 900;
constexpr int kUnlimitedSeconds = 7200;
constexpr int kLevelsWithoutTip = 9;

/// A stored count that is out of range is put right in the store too.
int loadCount(GAME_SAVE_ID id, int highest) {
    // A missing entry reads as 5. With a highest of 5, a stored 12 becomes 5 and a stored -2
    // becomes 0.
    const int stored = saves().getIntSave(id, kStartingLives);
    const int count = std::clamp(stored, 0, highest);
    if (count != stored) saves().setIntSave(id, count);
    return count;
}

}  // namespace

// Members are initialised in the order the class declares them, so _lifeMaxValue must stay
// declared before _lifeNum, whose upper bound it is.
GAMELifeManager::GAMELifeManager()
    : _lifeMaxValue(loadCount(SAVE_LIFE_MAX_VALUE, kHighestMaximum)),
      _lifeNum(loadCount(SAVE_LIFE_NUM, _lifeMaxValue)),
      _isCalculatingTime(saves().getBoolSave(SAVE_IS_LIFE_CALCULATING, false)),
      _calculateStartTime(saves().getIntSave(SAVE_LIFE_CALCULATE_START_TIME, 0)),
      _isUnlimitedLives(saves().getBoolSave(SAVE_IS_UNLIMITED_LIVES, false)),
      _unlimitedStartTime(saves().getIntSave(SAVE_UNLIMITED_LIVES_START_TIME, 0)),
      _unlimitedTipTime(saves().getIntSave(SAVE_UNLIMITED_TIP_TIME, 0)) {
    startUpdates();
}

void GAMELifeManager::useLife(int count) {
    if (_isUnlimitedLives || count < 0) return;
    const SettingsStore::Batch together;
    // Taking the smaller of the two keeps the count from going below zero: asking for 3 with 2
    // left takes 2.
    _lifeNum -= std::min(count, _lifeNum);
    // A clock already running is left alone, or each life spent would throw away the progress
    // towards the next one.
    if (!_isCalculatingTime) startCalculateTime();
    saves().setIntSave(SAVE_LIFE_NUM, _lifeNum);
}

void GAMELifeManager::addLife(int count) {
    if (count < 0) return;
    const SettingsStore::Batch together;
    // Clamping to the free room before adding also rules out integer overflow: at 4 of 5, a count
    // of 3 adds 1.
    _lifeNum += std::min(count, _lifeMaxValue - _lifeNum);
    saves().setIntSave(SAVE_LIFE_NUM, _lifeNum);
    if (_lifeNum == _lifeMaxValue) stopCalculateTime();
}

void GAMELifeManager::addLifeMaxValue(int count) {
    if (count < 0) return;
    const SettingsStore::Batch together;
    _lifeMaxValue += std::min(count, kHighestMaximum - _lifeMaxValue);
    // Full lives stop being full when the maximum grows, say from 5/5 to 5/8, so the refill has to
    // begin here.
    if (!_isCalculatingTime && _lifeNum < _lifeMaxValue) startCalculateTime();
    saves().setIntSave(SAVE_LIFE_MAX_VALUE, _lifeMaxValue);
}

void GAMELifeManager::setUnlimitiedLives() {
    const SettingsStore::Batch together;
    // Adding the whole maximum fills up from whatever count there is, and so also stops the refill
    // clock. A second call during the spell restarts the two hours instead of adding to them.
    addLife(_lifeMaxValue);
    _unlimitedStartTime = GAMEUtility::getTimeSecondsNow();
    _isUnlimitedLives = true;
    saves().setIntSave(SAVE_UNLIMITED_LIVES_START_TIME, _unlimitedStartTime);
    saves().setBoolSave(SAVE_IS_UNLIMITED_LIVES, true);
}

void GAMELifeManager::startCalculateTime() {
    const SettingsStore::Batch together;
    const int now = GAMEUtility::getTimeSecondsNow();
    // Zero is taken as a failed clock reading. Storing it as the start would make the next refill
    // see decades of waiting.
    if (now == 0) {
        logWarning("error in GAMELifeManager gettimeofday");
        return stopCalculateTime();
    }
    _calculateStartTime = now;
    _isCalculatingTime = true;
    saves().setIntSave(SAVE_LIFE_CALCULATE_START_TIME, now);
    saves().setBoolSave(SAVE_IS_LIFE_CALCULATING, true);
}

void GAMELifeManager::stopCalculateTime() {
    _isCalculatingTime = false;
    saves().setBoolSave(SAVE_IS_LIFE_CALCULATING, false);
}

void GAMELifeManager::update(float /*seconds*/) {
    if (_isCalculatingTime) refill();
    if (_isUnlimitedLives && GAMEUtility::getSecondsSince(_unlimitedStartTime) >= kUnlimitedSeconds) {
        _isUnlimitedLives = false;
        saves().setBoolSave(SAVE_IS_UNLIMITED_LIVES, false);
    }
}

void GAMELifeManager::refill() {
    const SettingsStore::Batch together;
    const std::int64_t waited = GAMEUtility::getSecondsSince(_calculateStartTime);
    // A negative wait means the clock was set back; the wait begins again from the present time.
    if (waited < 0) return startCalculateTime();

    // After 2000 seconds, 2 lives are earned and the start moves on by 1800, so 200 seconds
    // already count and 700 remain, shown as "11:40".
    const std::int64_t earned = waited / kSecondsPerLife;
    if (earned == 0) return;
    addLife(static_cast<int>(earned));
    // What is left of the wait counts towards the next life.
    _calculateStartTime = static_cast<int>(_calculateStartTime + earned * kSecondsPerLife);
    saves().setIntSave(SAVE_LIFE_CALCULATE_START_TIME, _calculateStartTime);
}

std::string GAMELifeManager::getLifeNumStr() const { return formatted("%d/%d", _lifeNum, _lifeMaxValue); }

std::string GAMELifeManager::getLifeCalculatingTimeStr() const {
    if (!_isCalculatingTime || _lifeNum >= _lifeMaxValue) return {};
    return minutesText(kSecondsPerLife - GAMEUtility::getSecondsSince(_calculateStartTime));
}

std::string GAMELifeManager::getUnlimitedLeftTimeStr() const {
    if (!_isUnlimitedLives) return {};
    return hoursText(kUnlimitedSeconds - GAMEUtility::getSecondsSince(_unlimitedStartTime));
}

int GAMELifeManager::getUnlimitedEndTime() const {
    // The sum stops at the limit of int instead of overflowing.
    return _isUnlimitedLives ? saturatingAdd(_unlimitedStartTime, kUnlimitedSeconds) : 0;
}

bool GAMELifeManager::checkCanPushUnlimitedLivesTip() const {
    return !_isUnlimitedLives && levelData()._unlockLevel > kLevelsWithoutTip;
}

void GAMELifeManager::pushUnlimitedLivesTip() {
    _unlimitedTipTime = GAMEUtility::getTimeSecondsNow();
    saves().setIntSave(SAVE_UNLIMITED_TIP_TIME, _unlimitedTipTime);
    pushPopupNextFrame<GAMELayerUnlimitedLivesTip>(*this, "pushUnlimitedLivesTip");
}

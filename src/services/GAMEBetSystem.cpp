#include "services/GAMEBetSystem.h"

#include "app/GAMEUtility.h"
#include "app/Shorthands.h"
#include "core/GAMESaveManage.h"
#include "services/PopupPush.h"
#include "services/WallTime.h"
#include "services/wheel/GAMELayerZhuanPan.h"

namespace {

constexpr int kFreeInterval = 14'400;
constexpr int kLevelsWithoutWheel = 7;

bool hasReachedWheel() { return levelData()._unlockLevel > kLevelsWithoutWheel; }

}  // namespace

GAMEBetSystem::GAMEBetSystem()
    : _isBetOpen(hasReachedWheel()), _lastFreeTime(saves().getIntSave(SAVE_BET_LAST_FREE_TIME, 0)) {
    if (GAMEUtility::getSecondsSince(_lastFreeTime) >= kFreeInterval) _freePlayTimes = 1;
    startUpdates();
}

void GAMEBetSystem::update(float /*seconds*/) {
    if (!_isBetOpen) {
        _isBetOpen = hasReachedWheel();
    } else if (_freePlayTimes <= 0) {
        const std::int64_t waited = GAMEUtility::getSecondsSince(_lastFreeTime);
        if (waited >= kFreeInterval) _freePlayTimes = 1;
        if (waited < 0) _lastFreeTime = GAMEUtility::getTimeSecondsNow();
    }
}

void GAMEBetSystem::pushBet() { pushPopupNextFrame<GAMELayerZhuanPan>(*this, "pushBet"); }

void GAMEBetSystem::freePlayed() {
    if (_freePlayTimes <= 0) return;
    _freePlayTimes = 0;
    _lastFreeTime = GAMEUtility::getTimeSecondsNow();
    saves().setIntSave(SAVE_BET_LAST_FREE_TIME, _lastFreeTime);
}

std::string GAMEBetSystem::getNextFreeLeftTimeStr() const {
    if (!_isBetOpen || _freePlayTimes > 0) return {};
    return hoursText(kFreeInterval - GAMEUtility::getSecondsSince(_lastFreeTime));
}

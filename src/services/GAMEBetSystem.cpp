/*
 * Runs the lucky wheel's free spin and the debt of a prize while the wheel turns. A free spin
 * comes from waiting out the interval since the last one was used, or from a prize; update watches
 * the clock, and freePlayed spends the spin and restarts the wait. A spin's sector is saved by
 * owePrize and cleared by grantPrize, and the constructor pays out a sector still owed from an
 * earlier run.
 */
#include "services/GAMEBetSystem.h"

#include <utility>

#include "core/GAMESaveManage.h"
#include "core/GAMEUtility.h"
#include "data/Shorthands.h"
#include "engine/storage/SettingsStore.h"
#include "services/GAMELifeManager.h"
#include "services/PopupPush.h"
#include "services/WallTime.h"
#include "services/wheel/GAMELayerZhuanPan.h"
#include "services/wheel/WheelSectors.h"

using namespace engine;

namespace {

// In seconds: four hours.
constexpr int kFreeInterval = 14'400;
constexpr int kLevelsWithoutWheel = 7;

bool hasReachedWheel() { return levelData()._unlockLevel > kLevelsWithoutWheel; }

}  // namespace

GAMEBetSystem::GAMEBetSystem()
    : _isBetOpen(hasReachedWheel()),
      _lastFreeTime(saves().getIntSave(SAVE_BET_LAST_FREE_TIME, 0)),
      _hasWonFreeSpin(saves().getBoolSave(SAVE_BET_WON_FREE_SPIN, false)) {
    // A won spin is ready at once, whatever the clock says; otherwise the full interval must have
    // passed, including time when the game was closed.
    if (_hasWonFreeSpin || GAMEUtility::getSecondsSince(_lastFreeTime) >= kFreeInterval) _freePlayTimes = 1;
    // The game ended while the wheel turned.
    if (const int owed = saves().getIntSave(SAVE_BET_OWED_PRIZE, kNoPrize); owed != kNoPrize) grantPrize(owed);
    startUpdates();
}

void GAMEBetSystem::update(float /*seconds*/) {
    if (!_isBetOpen) {
        _isBetOpen = hasReachedWheel();
    } else if (_freePlayTimes <= 0) {
        const std::int64_t waited = GAMEUtility::getSecondsSince(_lastFreeTime);
        if (waited >= kFreeInterval) _freePlayTimes = 1;
        // A negative wait means the clock was set back. With a last spin at 10,000 and the time
        // now 4,000, the next spin would be 20,400 seconds away; restarting from now makes it
        // 14,400.
        if (waited < 0) _lastFreeTime = GAMEUtility::getTimeSecondsNow();
    }
}

void GAMEBetSystem::pushBet() { pushPopupNextFrame<GAMELayerZhuanPan>(*this, "pushBet"); }

// Using a won spin restarts the wait too. The batch stores the new time together with the cleared
// flag, so the won spin does not return at the next start.
void GAMEBetSystem::freePlayed() {
    if (_freePlayTimes <= 0) return;
    const SettingsStore::Batch together;
    _freePlayTimes = 0;
    _lastFreeTime = GAMEUtility::getTimeSecondsNow();
    saves().setIntSave(SAVE_BET_LAST_FREE_TIME, _lastFreeTime);
    if (std::exchange(_hasWonFreeSpin, false)) saves().setBoolSave(SAVE_BET_WON_FREE_SPIN, false);
}

void GAMEBetSystem::owePrize(int sector) { saves().setIntSave(SAVE_BET_OWED_PRIZE, sector); }

void GAMEBetSystem::grantPrize(int sector) {
    const SettingsStore::Batch together;
    // A sector outside the wheel grants nothing, but its debt is still cleared below. The tests
    // inside are independent, so one sector can give several things.
    if (sector >= 0 && sector < kSectorNum) {
        const WheelPrize& prize = kWheelSectors[sector].prize;
        if (prize.freeSpin) giveFreeSpin();
        if (prize.gold > 0) currency().addGolds(prize.gold);
        if (prize.booster != ITEM_NONE) GAMEItems::getInstance()->addItemNeiBuUseTimes(prize.booster, 1);
        if (prize.lives > 0) GAMELifeManager::getInstance()->addLife(prize.lives);
    }
    // Inside the same batch as the credit, so the prize is not stored as both granted and still
    // owed.
    owePrize(kNoPrize);
}

// The count is set to 1, not raised, so spins do not pile up. The flag is saved because a restart
// would otherwise go by the waiting time alone.
void GAMEBetSystem::giveFreeSpin() {
    _freePlayTimes = 1;
    _hasWonFreeSpin = true;
    saves().setBoolSave(SAVE_BET_WON_FREE_SPIN, true);
}

std::string GAMEBetSystem::getNextFreeLeftTimeStr() const {
    if (!_isBetOpen || _freePlayTimes > 0) return {};
    // With 53 seconds gone, 14,347 remain, which is 3:59:07.
    return hoursText(kFreeInterval - GAMEUtility::getSecondsSince(_lastFreeTime));
}

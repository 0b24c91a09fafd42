/*
 * Counts wins in a row and uses them, with the date of the last prompt, to decide whether a rating
 * popup may appear. The count lives in memory only, while the date and the visit to the store page
 * are saved. Callers ask checkCanPopRate() first, as pushRate() itself checks nothing.
 */
#include "services/GAMERateSystem.h"

#include "core/GAMESaveManage.h"
#include "core/GAMEUtility.h"
#include "core/GameEvents.h"
#include "data/Shorthands.h"
#include "engine/platform/Platform.h"
#include "services/PopupPush.h"
#include "services/WallTime.h"
#include "services/gifts/GAMELayerRate.h"

using namespace engine;

namespace {

constexpr char kStorePage[] = "market://details?id=" TARVEL_PACKAGE_ID;
constexpr int kLevelsForPrompt = 20;
constexpr int kWinsForPrompt = 3;
constexpr int kDaysBetweenPrompts = 1;
constexpr int kDaysBetweenPromptsOnceRated = 7;

}  // namespace

GAMERateSystem::GAMERateSystem()
    : _hasGoneToRate(saves().getBoolSave(SAVE_WENT_TO_RATE, false)),
      _lastRatePopupTime(saves().getIntSave(SAVE_RATE_POPUP_TIME, 0)) {
    listen(EVENT_LEVEL_WIN, [this](Event&) { customEventLevelWinCallBack(); });
    listen(EVENT_LEVEL_FAIL, [this](Event&) { customEventLevelFailCallBack(); });
}

void GAMERateSystem::customEventLevelWinCallBack() {
    // Wins below unlocked level 20 are not counted, but a failure at any level clears the count.
    if (levelData()._unlockLevel >= kLevelsForPrompt) ++_winCount;
}

void GAMERateSystem::customEventLevelFailCallBack() { _winCount = 0; }

bool GAMERateSystem::checkCanPopRate() const {
    // The count is not cleared by a prompt, so the date is what holds back the next one: until the
    // next calendar day, or for seven days once the player has gone to rate.
    return _winCount >= kWinsForPrompt &&
           !hasPopupRateInDays(_hasGoneToRate ? kDaysBetweenPromptsOnceRated : kDaysBetweenPrompts);
}

void GAMERateSystem::pushRate() {
    pushPopupNextFrame<GAMELayerRate>(*this, "pushRate");
    _lastRatePopupTime = GAMEUtility::getTimeSecondsNow();
    saves().setIntSave(SAVE_RATE_POPUP_TIME, _lastRatePopupTime);
}

bool GAMERateSystem::hasPopupRateInDays(int days) const { return isWithinDays(_lastRatePopupTime, days); }

void GAMERateSystem::gotoRate() {
    _hasGoneToRate = true;
    saves().setBoolSave(SAVE_WENT_TO_RATE, true);
    platform().openUrl(kStorePage);
}

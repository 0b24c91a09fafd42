/*
 * Decides when to offer discounted gems, discounted items and two gifts, and remembers what has
 * been offered or taken. Level events feed two failure counters, which the check methods weigh
 * together with the unlocked level and the time of the last offer. The push methods for the two
 * discounts reset their counter and save the time before queuing the popup, but do not repeat the
 * checks, so callers ask first. Only the gem discount has a running period, which update brings to
 * an end.
 */
#include "services/GAMEBuyDiscountSystem.h"

#include "core/GAMESaveManage.h"
#include "core/GAMEUtility.h"
#include "core/GameEvents.h"
#include "data/Shorthands.h"
#include "services/PopupPush.h"
#include "services/WallTime.h"
#include "services/gifts/GAMELayerDiscountGift.h"
#include "services/gifts/GAMELayerGiftGold.h"
#include "services/shops/GAMELayerDiscountGem.h"
#include "services/shops/GAMELayerDiscountItem.h"

using namespace engine;

namespace {

// In seconds: one hour.
constexpr int kDiscountDuration = 3600;
constexpr int kLevelsForOffers = 12;
constexpr int kFailuresForGemOffer = 5;
constexpr int kDaysBetweenGemOffers = 2;
constexpr int kFailuresForItemOffer = 3;
constexpr int kDaysBetweenItemOffers = 1;

// Level 12 itself counts as reached.
bool hasReachedOffers() { return levelData()._unlockLevel >= kLevelsForOffers; }

}  // namespace

// Times and flags come from the saves, so a gem discount keeps running while the game is closed.
// The failure counters are not read from there.
GAMEBuyDiscountSystem::GAMEBuyDiscountSystem()
    : _isDiscounting(saves().getBoolSave(SAVE_IS_DISCOUNT_GEM, false)),
      _discountStartTime(saves().getIntSave(SAVE_DISCOUNT_GEM_START_TIME, 0)),
      _discountItemTime(saves().getIntSave(SAVE_DISCOUNT_ITEM_TIME, 0)),
      _hasGotGiftPack(saves().getBoolSave(SAVE_GIFT_TAKEN, false)),
      _hasGotGiftGold(saves().getBoolSave(SAVE_GIFT_GOLD_TAKEN, false)) {
    startUpdates();
    listen(EVENT_LEVEL_FAIL, [this](Event&) { customEventFailCallBack(); });
    listen(EVENT_LEVEL_WIN, [this](Event&) { customEventWinCallBack(); });
}

// One failed level counts towards both offers.
void GAMEBuyDiscountSystem::customEventFailCallBack() {
    ++_gemTipFailCount;
    ++_itemTipFailCount;
}

// A win clears the item counter alone. From zero, two failures, a win and another failure leave
// the gem counter at 3 and the item counter at 1: items need failures in a row, gems a total since
// the last offer.
void GAMEBuyDiscountSystem::customEventWinCallBack() { _itemTipFailCount = 0; }

// A discount that ran out while the game was closed is ended by the first update after the start.
void GAMEBuyDiscountSystem::update(float /*seconds*/) {
    if (!_isDiscounting || GAMEUtility::getSecondsSince(_discountStartTime) < kDiscountDuration) return;
    _isDiscounting = false;
    saves().setBoolSave(SAVE_IS_DISCOUNT_GEM, false);
}

// The gem offer

bool GAMEBuyDiscountSystem::checkCanPushDisGemTip() const {
    // All four conditions must hold. The fifth failure is enough, but a new offer also waits until
    // the last one's start is outside the two-day window.
    return !_isDiscounting && !hasDiscountedIndays(kDaysBetweenGemOffers) && hasReachedOffers() &&
           _gemTipFailCount >= kFailuresForGemOffer;
}

// The hour starts here, before the popup appears on the next frame. Saving both time and flag lets
// the constructor take up the same discount after a restart.
void GAMEBuyDiscountSystem::pushDiscountGemTip() {
    _gemTipFailCount = 0;
    _discountStartTime = GAMEUtility::getTimeSecondsNow();
    _isDiscounting = true;
    saves().setIntSave(SAVE_DISCOUNT_GEM_START_TIME, _discountStartTime);
    saves().setBoolSave(SAVE_IS_DISCOUNT_GEM, true);
    pushPopupNextFrame<GAMELayerDiscountGem>(*this, "pushDiscountGem");
}

std::string GAMEBuyDiscountSystem::getDiscountLeftTimeStr() const {
    if (!_isDiscounting) return {};
    // After 600 seconds, 3,000 are left to be shown.
    return minutesText(kDiscountDuration - GAMEUtility::getSecondsSince(_discountStartTime));
}

// Measured from when the last discount started, not from when it ended.
bool GAMEBuyDiscountSystem::hasDiscountedIndays(int days) const { return isWithinDays(_discountStartTime, days); }

// The item offer

bool GAMEBuyDiscountSystem::checkCanPushDisItemTip() const {
    // Unlike the gem offer there is no running discount to rule out, just the time of the last
    // offer, the level and three failures since the last win or offer.
    return !hasDiscountedItemIndays(kDaysBetweenItemOffers) && hasReachedOffers() &&
           _itemTipFailCount >= kFailuresForItemOffer;
}

// The time is saved so that a restart does not bring the offer back within the same window.
void GAMEBuyDiscountSystem::pushDiscountItemTip() {
    _itemTipFailCount = 0;
    _discountItemTime = GAMEUtility::getTimeSecondsNow();
    saves().setIntSave(SAVE_DISCOUNT_ITEM_TIME, _discountItemTime);
    pushPopupNextFrame<GAMELayerDiscountItem>(*this, "pushDiscountItem");
}

bool GAMEBuyDiscountSystem::hasDiscountedItemIndays(int days) const { return isWithinDays(_discountItemTime, days); }

// The gifts

bool GAMEBuyDiscountSystem::checkCanPushGiftTip() const { return hasReachedOffers() && !_hasGotGiftPack; }

// Tests the taken flag but not the level, which is left to checkCanPushGiftTip. Showing the popup
// does not mark the gift as taken, so it can be offered again.
void GAMEBuyDiscountSystem::pushGiftTip() {
    if (!_hasGotGiftPack) pushPopupNextFrame<GAMELayerDiscountGift>(*this, "pushGiftTip");
}

void GAMEBuyDiscountSystem::pushGiftGold() {
    if (!_hasGotGiftGold) pushPopupNextFrame<GAMELayerGiftGold>(*this, "pushGiftGold");
}

// Records that the pack is taken and hands over nothing itself. From then on, also after a
// restart, pushGiftTip does nothing.
void GAMEBuyDiscountSystem::getPushGift() {
    _hasGotGiftPack = true;
    saves().setBoolSave(SAVE_GIFT_TAKEN, true);
}

// The gold gift has its own flag and save key, so taking it leaves the gift pack on offer.
void GAMEBuyDiscountSystem::getPushGiftGold() {
    _hasGotGiftGold = true;
    saves().setBoolSave(SAVE_GIFT_GOLD_TAKEN, true);
}

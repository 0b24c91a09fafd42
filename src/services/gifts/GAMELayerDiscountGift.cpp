/*
 * Shows the booster pack gift and grants it at most once, with the taken flag kept by
 * GAMEBuyDiscountSystem.
 */
#include "services/gifts/GAMELayerDiscountGift.h"

#include "core/GameEvents.h"
#include "data/Shorthands.h"
#include "services/GAMEBuyDiscountSystem.h"
#include "services/gifts/BoosterPack.h"

namespace {

constexpr int kDueAtUnlockedLevels = 8;

bool isTaken() { return GAMEBuyDiscountSystem::getInstance()->_hasGotGiftPack; }

}  // namespace

// The level must match exactly: at 9 the gift is no longer due, even if never taken.
bool GAMELayerDiscountGift::isDue() { return levelData()._unlockLevel == kDueAtUnlockedLevels && !isTaken(); }

bool GAMELayerDiscountGift::init() {
    initGift(UI_DISCOUNT_GIFT, EVENT_GET_GIFT_PACK);
    return true;
}

void GAMELayerDiscountGift::grant() {
    if (isTaken()) return;
    grantBoosterPack();
    GAMEBuyDiscountSystem::getInstance()->getPushGift();
}

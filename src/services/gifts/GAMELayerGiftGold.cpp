/*
 * Shows the gold gift and pays out 10,000 once, relying on the taken flag in
 * GAMEBuyDiscountSystem.
 */
#include "services/gifts/GAMELayerGiftGold.h"

#include "core/GameEvents.h"
#include "data/Shorthands.h"
#include "services/GAMEBuyDiscountSystem.h"

namespace {

constexpr int kDueAtUnlockedLevels = 5;
constexpr int kGold = 10'000;

bool isTaken() { return GAMEBuyDiscountSystem::getInstance()->_hasGotGiftGold; }

}  // namespace

bool GAMELayerGiftGold::isDue() { return levelData()._unlockLevel == kDueAtUnlockedLevels && !isTaken(); }

bool GAMELayerGiftGold::init() {
    initGift(UI_DISCOUNT_GIFT_GOLD, EVENT_GET_GIFT_GOLD);
    return true;
}

void GAMELayerGiftGold::grant() {
    // A second tap on the button can reach this before the popup is gone, so the flag is checked
    // again.
    if (isTaken()) return;
    currency().addGolds(kGold);
    GAMEBuyDiscountSystem::getInstance()->getPushGiftGold();
}

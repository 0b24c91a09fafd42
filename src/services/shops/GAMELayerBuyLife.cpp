/*
 * Sells a larger maximum or a full refill of lives for gems. Both buttons work out beforehand
 * whether the purchase would change anything and leave the payment to buy(). The lives themselves
 * are changed by GAMELifeManager, inside the grant that payGems() runs.
 */
#include "services/shops/GAMELayerBuyLife.h"

#include "data/Shorthands.h"
#include "services/GAMELifeManager.h"
#include "services/shops/GAMELayerBuyGems.h"

using namespace engine;

namespace {

constexpr int kAddMaxPrice = 150;
constexpr int kAddedMaxLives = 3;
constexpr int kRefillPrice = 120;

}  // namespace

bool GAMELayerBuyLife::requireLife() {
    if (GAMELifeManager::getInstance()->checkCanUseLife()) return true;
    pushLayerPopup(create());
    return false;
}

bool GAMELayerBuyLife::init() {
    initRootNode(UI_BUY_LIFE);
    initCommonCloseBtn("btn_close");
    bindButton("btn_add_max", [this] { btnAddMaxTouchEvent(); });
    bindButton("btn_full", [this] { btnFullTouchEvent(); });
    _gemsText = &widget<Label>("text_gems");
    updateGemsNum();
    startUpdates();
    runCommonShowLayer();
    return true;
}

void GAMELayerBuyLife::updateGemsNum() { _gemsText->setText(currency().getGemsNumStr()); }

void GAMELayerBuyLife::btnAddMaxTouchEvent() {
    GAMELifeManager* lives = GAMELifeManager::getInstance();
    // One life below the limit is enough to sell: at 9998 the full price is charged and the
    // maximum rises by 1 only.
    buy(kAddMaxPrice, lives->_lifeMaxValue < GAMELifeManager::kHighestMaximum,
        [lives] { lives->addLifeMaxValue(kAddedMaxLives); });
}

void GAMELayerBuyLife::btnFullTouchEvent() {
    GAMELifeManager* lives = GAMELifeManager::getInstance();
    // At 2 of 5 this is 3. The price is 120 however many are missing.
    const int missing = lives->_lifeMaxValue - lives->_lifeNum;
    buy(kRefillPrice, missing > 0, [lives, missing] { lives->addLife(missing); });
}

// What would give nothing costs nothing: a refill at full lives, or three more at the highest maximum. The shop closes
// all the same.
void GAMELayerBuyLife::buy(int price, bool givesSomething, const Callback& grant) {
    // The gems are checked first, so a player who is short is sent to the gem shop even when
    // nothing would be bought, and this popup stays open.
    if (!GAMELayerBuyGems::requireGems(price)) return;
    if (givesSomething) GAMELayerBuyGems::payGems(price, grant);
    close();
}

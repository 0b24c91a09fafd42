#include "services/shops/GAMELayerBuyLife.h"

#include "app/Shorthands.h"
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

// Like a refill at full lives, three more at the highest maximum cost nothing, and give nothing.
void GAMELayerBuyLife::btnAddMaxTouchEvent() {
    if (!GAMELayerBuyGems::requireGems(kAddMaxPrice)) return;
    GAMELifeManager* lives = GAMELifeManager::getInstance();
    if (lives->_lifeMaxValue < GAMELifeManager::kHighestMaximum) {
        GAMELayerBuyGems::payGems(kAddMaxPrice, [lives] { lives->addLifeMaxValue(kAddedMaxLives); });
    }
    close();
}

void GAMELayerBuyLife::btnFullTouchEvent() {
    if (!GAMELayerBuyGems::requireGems(kRefillPrice)) return;
    GAMELifeManager* lives = GAMELifeManager::getInstance();
    if (const int missing = lives->_lifeMaxValue - lives->_lifeNum; missing > 0) {
        GAMELayerBuyGems::payGems(kRefillPrice, [lives, missing] { lives->addLife(missing); });
    }
    close();
}

/*
 * Offers one discounted gem pack, picked by the pack the player has bought most, and closes itself
 * once the discount is over. Opening the popup swaps the matching goods node into the frame; from
 * then on each update writes the time left or closes. A purchase ends in the result handler, which
 * grants the product and closes.
 */
#include "services/shops/GAMELayerDiscountGem.h"

#include <algorithm>
#include <array>

#include "data/GAMEDataManager.h"
#include "data/Shorthands.h"
#include "engine/timeline/NodeFile.h"
#include "services/GAMEAddition.h"
#include "services/GAMEBuyDiscountSystem.h"

using namespace engine;

namespace {

struct Tier {
    std::string_view mostBought;
    GAME_RES_UI_ID goodsUiId;
    std::string_view productId;
};

constexpr std::array kTiers{
    Tier{PRODUCT_GEMS25, UI_BUY_DISCOUNT_GOODS_1, PRODUCT_GEMS80_DIS},
    Tier{PRODUCT_GEMS80, UI_BUY_DISCOUNT_GOODS_2, PRODUCT_GEMS135_DIS},
    Tier{PRODUCT_GEMS135, UI_BUY_DISCOUNT_GOODS_3, PRODUCT_GEMS275_DIS},
    Tier{PRODUCT_GEMS275, UI_BUY_DISCOUNT_GOODS_4, PRODUCT_GEMS575_DIS},
    Tier{PRODUCT_GEMS575, UI_BUY_DISCOUNT_GOODS_5, PRODUCT_GEMS1475_DIS},
};

/// Those who favour the largest pack are offered the largest too.
const Tier& currentTier() {
    // A favourite of PRODUCT_GEMS80 matches the second row, so PRODUCT_GEMS135_DIS is offered. A
    // favourite that matches no row gets the last row.
    const auto tier = std::ranges::find(kTiers, GAMEDataManager::_dataGoods->getBuyMostGoods(), &Tier::mostBought);
    return tier != kTiers.end() ? *tier : kTiers.back();
}

}  // namespace

bool GAMELayerDiscountGem::init() {
    initRootNode(UI_BUY_BEST_VALUE);
    initCommonCloseBtn("btn_close");
    processGoodsNode();
    _timeText = &widget<Label>("time_text");
    // Cleared so that the node file's own text does not show before the first update.
    _timeText->setText("");
    startUpdates();
    runCommonShowLayer();
    return true;
}

void GAMELayerDiscountGem::processGoodsNode() {
    const Tier& tier = currentTier();
    Node* goods = loadNodeFile(resources().getResUi(tier.goodsUiId).asText());
    widget("goods_node").replaceWith(*goods);
    // The tier may be captured by reference because it lies in kTiers, which outlives the popup.
    bindButton(widgetIn<Button>(goods, "btn_buy"), [this, &tier] { btnBuyTouchEvent(tier.productId); });
}

void GAMELayerDiscountGem::update(float /*seconds*/) {
    const GAMEBuyDiscountSystem* discounts = GAMEBuyDiscountSystem::getInstance();
    if (discounts->_isDiscounting) {
        _timeText->setText(discounts->getDiscountLeftTimeStr());
    } else if (!isAnyScreenWaiting()) {
        // A purchase that was begun in time is seen through first.
        close();
    }
}

void GAMELayerDiscountGem::btnBuyTouchEvent(std::string_view productId) {
    purchase(productId, [this](const std::string& bought) { return onDiscountGemPayResult(bought); });
}

bool GAMELayerDiscountGem::onDiscountGemPayResult(std::string_view productId) {
    // Searches the discounted ids of all tiers, not just the one on show, and hands the answer
    // back to the purchase.
    const bool sold = std::ranges::find(kTiers, productId, &Tier::productId) != kTiers.end();
    playSound(SOUND_EFFECT_GET_GEM);
    if (sold) GAMEAddition::grantProduct(productId);
    close();
    return sold;
}

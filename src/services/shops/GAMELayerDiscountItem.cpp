/*
 * Sells PRODUCT_ITEMS from a popup with one offer; the purchase's callback grants the pack and
 * closes.
 */
#include "services/shops/GAMELayerDiscountItem.h"

#include "data/ProductIds.h"
#include "services/gifts/BoosterPack.h"

bool GAMELayerDiscountItem::init() {
    initRootNode(UI_DISCOUNT_ITEM);
    initCommonCloseBtn("btn_close");
    bindButton("btn_get", [this] { btnGetTouchEvent(); });
    runCommonShowLayer();
    return true;
}

void GAMELayerDiscountItem::btnGetTouchEvent() {
    purchase(PRODUCT_ITEMS, [this](const std::string& productId) {
        // Any other product is refused: nothing is granted and the popup stays open.
        if (productId != PRODUCT_ITEMS) return false;
        grantBoosterPack();
        close();
        return true;
    });
}

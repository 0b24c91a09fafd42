/*
 * Lets the player choose a quantity of one booster and pay for it in gems. The plus and minus
 * buttons change _buyNum, and updateItemNum() then redraws both the quantity and the total. The
 * purchase closes the popup, while too few gems leave it open beneath the gem shop.
 */
#include "services/shops/GAMELayerBuyItem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "services/shops/GAMELayerBuyGems.h"

using namespace engine;

namespace {

constexpr int kFewest = 1;
constexpr int kMost = 9;

}  // namespace

bool GAMELayerBuyItem::init() {
    // The item is fixed on opening, so a later change of currItemId cannot alter what is being
    // sold.
    _itemId = GAMEItems::getInstance()->currItemId;
    initRootNode(UI_BUY_ITEM);
    initCommonCloseBtn("btn_close");
    bindButton("btn_buy", [this] { btnBuyTouchEvent(); });
    bindButton("btn_add", [this] { btnAddTouchEvent(); });
    bindButton("btn_sub", [this] { btnSubTouchEvent(); });
    _balance = {widget("gems_icon"), widget<Label>("total_gems_num"), widget("bottom_frame")};
    updateGemsNum();
    describeItem();
    // Both labels must be found before updateItemNum() writes to them.
    _buyNumText = &widget<Label>("buy_item_num");
    _priceText = &widget<Label>("item_price");
    updateItemNum();
    startUpdates();
    runCommonShowLayer();
    return true;
}

void GAMELayerBuyItem::describeItem() {
    const GAMEItems* items = GAMEItems::getInstance();
    // An item without an icon keeps the picture from the layout.
    if (const Sprite* icon = items->getItemNeiBuIcon(_itemId)) widget<Sprite>("item_icon").setTexture(icon->texture());
    widget<Label>("text_item_name").setText(items->getItemNeiBuName(_itemId));
    widget<Label>("text_item_descri").setText(items->getItemNeiBuDescribe(_itemId));
}

// Display and payment both use this product, so they agree: at 20 gems each, 3 pieces cost 60.
int GAMELayerBuyItem::totalPrice() const { return GAMEItems::getInstance()->getItemNeiBuPrice(_itemId) * _buyNum; }

void GAMELayerBuyItem::updateItemNum() {
    _buyNumText->setText(formatted("x %d", _buyNum));
    _priceText->setText(std::to_string(totalPrice()));
}

void GAMELayerBuyItem::btnAddTouchEvent() {
    // At 9 another press changes nothing; the minus button stops at 1 likewise, so a purchase is
    // never empty.
    _buyNum = std::min(_buyNum + 1, kMost);
    updateItemNum();
}

void GAMELayerBuyItem::btnSubTouchEvent() {
    _buyNum = std::max(_buyNum - 1, kFewest);
    updateItemNum();
}

void GAMELayerBuyItem::btnBuyTouchEvent() {
    const auto grant = [this] { GAMEItems::getInstance()->addItemNeiBuUseTimes(_itemId, _buyNum); };
    if (GAMELayerBuyGems::payGems(totalPrice(), grant)) close();
}

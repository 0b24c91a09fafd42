/*
 * Declares a popup that sells one kind of booster, holding the chosen item, the quantity and the
 * labels that show them between button presses.
 */
#pragma once

#include "board/GAMEItems.h"
#include "layers/GAMELayerPopup.h"
#include "services/shops/BalanceLine.h"

/// The booster shop: sells up to nine of `GAMEItems::currItemId` for gems.
class GAMELayerBuyItem final : public GAMELayerPopup, public engine::Creatable<GAMELayerBuyItem> {
public:
    bool init();

private:
    void update(float /*seconds*/) override { updateGemsNum(); }
    void updateGemsNum() { _balance.showGems(); }

    void describeItem();
    int totalPrice() const;
    void updateItemNum();

    void btnBuyTouchEvent();
    void btnAddTouchEvent();
    void btnSubTouchEvent();

    itemId _itemId = ITEM_NONE;
    // The quantity offered on opening; it must lie within the limits the buttons keep, 1 to 9.
    int _buyNum = 3;
    // Null until init() has run, as is the price label.
    engine::Label* _buyNumText = nullptr;
    engine::Label* _priceText = nullptr;
    BalanceLine _balance;
};

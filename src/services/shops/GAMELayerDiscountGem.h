#pragma once

#include "layers/GAMELayerPopup.h"

/// The timed offer: the gem pack one size above the player's favourite, at a discount. It closes when the offer ends.
class GAMELayerDiscountGem final : public GAMELayerPopup, public engine::Creatable<GAMELayerDiscountGem> {
public:
    bool init();

private:
    void update(float seconds) override;

    void processGoodsNode();
    void btnBuyTouchEvent(std::string_view productId);
    bool onDiscountGemPayResult(std::string_view productId);

    engine::Label* _timeText = nullptr;
};

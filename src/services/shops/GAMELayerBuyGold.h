#pragma once

#include "layers/GAMELayerPopup.h"
#include "services/shops/BalanceLine.h"

/// The gold shop: five packs, paid for with gems.
class GAMELayerBuyGold final : public GAMELayerPopup, public engine::Creatable<GAMELayerBuyGold> {
public:
    bool init();

private:
    void update(float /*seconds*/) override { updateGoldNum(); }
    void updateGoldNum() { _balance.showGold(); }

    void btnBuyTouchEvent(int gems, int gold);

    BalanceLine _balance;
};

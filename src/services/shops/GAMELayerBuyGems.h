#pragma once

#include "layers/GAMELayerPopup.h"
#include "services/shops/BalanceLine.h"

/// The gem shop: six packs, bought through the host's store.
class GAMELayerBuyGems final : public GAMELayerPopup, public engine::Creatable<GAMELayerBuyGems> {
public:
    /// Whether the player has that many gems. If not, this shop is pushed.
    [[nodiscard]] static bool requireGems(int price);
    /// The same, and if so exchanges the gems for what `grant` gives, in one step.
    static bool payGems(int price, const engine::Callback& grant);

    bool init();

private:
    void update(float /*seconds*/) override { updateGemsNum(); }
    void updateGemsNum() { _balance.showGems(); }

    void btnBuyTouchEvent(std::string_view productId);
    bool onBuyGemsPayResult(std::string_view productId);

    BalanceLine _balance;
};

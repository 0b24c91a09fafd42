#pragma once

#include "layers/GAMELayerPopup.h"

/// The life shop: a higher maximum or a refill, for gems.
class GAMELayerBuyLife final : public GAMELayerPopup, public engine::Creatable<GAMELayerBuyLife> {
public:
    /// Whether the player's lives allow a level to be played. If not, this shop is pushed.
    [[nodiscard]] static bool requireLife();

    bool init();

private:
    void update(float /*seconds*/) override { updateGemsNum(); }

    void updateGemsNum();
    void btnAddMaxTouchEvent();
    void btnFullTouchEvent();
    void buy(int price, bool givesSomething, const engine::Callback& grant);

    engine::Label* _gemsText = nullptr;
};

#pragma once

#include "services/gifts/GiftPopup.h"

/// The free booster pack.
class GAMELayerDiscountGift final : public GiftPopup, public engine::Creatable<GAMELayerDiscountGift> {
public:
    /// The in-play boosters have just been unlocked, and the pack has not been taken.
    static bool isDue();

    bool init();

private:
    void grant() override;
};

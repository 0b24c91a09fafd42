#pragma once

#include "services/gifts/GiftPopup.h"

/// The free gold, enough for a first pre-level booster.
class GAMELayerGiftGold final : public GiftPopup, public engine::Creatable<GAMELayerGiftGold> {
public:
    /// The pre-level boosters have just been unlocked, and the gold has not been taken.
    static bool isDue();

    bool init();

private:
    void grant() override;
};

#pragma once

#include "layers/GAMELayerPopup.h"

/// Sells the booster pack through the host's store.
class GAMELayerDiscountItem final : public GAMELayerPopup, public engine::Creatable<GAMELayerDiscountItem> {
public:
    bool init();

private:
    void btnGetTouchEvent();
};

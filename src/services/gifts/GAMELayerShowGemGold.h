#pragma once

#include "layers/GAMELayerPopup.h"

/// What the play screen's gold bag holds, with a way into each shop.
class GAMELayerShowGemGold final : public GAMELayerPopup, public engine::Creatable<GAMELayerShowGemGold> {
public:
    bool init();

private:
    static void btnAddGemsTouchEvent();
    static void btnAddGoldsTouchEvent();
};

#pragma once

#include "layers/GAMELayerPopup.h"

/// Asks the player to rate the game in the store.
class GAMELayerRate final : public GAMELayerPopup, public engine::Creatable<GAMELayerRate> {
public:
    bool init();

private:
    void btnRateTouchEvent();
    void btnLaterTouchEvent() { close(); }
};

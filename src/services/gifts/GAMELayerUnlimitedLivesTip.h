#pragma once

#include "layers/GAMELayerPopup.h"

/// Tells of the unlimited lives that come with the large gem packs, and leads to the gem shop.
class GAMELayerUnlimitedLivesTip final : public GAMELayerPopup, public engine::Creatable<GAMELayerUnlimitedLivesTip> {
public:
    bool init();

private:
    static void btnContinueTouchEvent();
};

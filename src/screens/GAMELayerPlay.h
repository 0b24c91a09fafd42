#pragma once

#include "layers/GAMELayer.h"

/// The screen of the play scene. It holds the level, a `GAMEWorld`, and asks for the banner.
class GAMELayerPlay final : public GAMELayer, public engine::Creatable<GAMELayerPlay> {
public:
    bool init();

private:
    void onEnter() override;
};

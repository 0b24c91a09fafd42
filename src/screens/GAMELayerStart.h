#pragma once

#include "layers/GAMELayer.h"

/// The blank first screen, which soon gives way to the main menu.
class GAMELayerStart final : public GAMELayer, public engine::Creatable<GAMELayerStart> {
public:
    bool init();
};

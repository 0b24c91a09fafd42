#pragma once

#include "layers/GAMELayerPopup.h"

/// How a service shows a popup: in the next frame, and once however often that key is asked for until then.
template <class Popup>
void pushPopupNextFrame(engine::Actor& service, std::string_view key) {
    service.callNextFrame(key, [] { GAMELayerPopup::pushLayerPopup(Popup::create()); });
}

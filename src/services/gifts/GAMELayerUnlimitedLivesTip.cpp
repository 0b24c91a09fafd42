/*
 * Wires a popup whose continue button replaces it with the gem shop; it grants no lives itself.
 */
#include "services/gifts/GAMELayerUnlimitedLivesTip.h"

#include "services/shops/GAMELayerBuyGems.h"

bool GAMELayerUnlimitedLivesTip::init() {
    initRootNode(UI_UNLIMITED_LIVES);
    initCommonCloseBtn("btn_close");
    bindButton("btn_continue", btnContinueTouchEvent);
    runCommonShowLayer();
    return true;
}

void GAMELayerUnlimitedLivesTip::btnContinueTouchEvent() { replaceLayerPopup(GAMELayerBuyGems::create()); }

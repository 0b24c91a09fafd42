/*
 * Wires the rating popup's buttons: one goes through GAMERateSystem, which records the visit
 * before opening the store, and then closes the popup.
 */
#include "services/gifts/GAMELayerRate.h"

#include "services/GAMERateSystem.h"

bool GAMELayerRate::init() {
    initRootNode(UI_RATE);
    initCommonCloseBtn("btn_close");
    bindButton("btn_rate", [this] { btnRateTouchEvent(); });
    bindButton("btn_later", [this] { btnLaterTouchEvent(); });
    runCommonShowLayer();
    return true;
}

void GAMELayerRate::btnRateTouchEvent() {
    GAMERateSystem::getInstance()->gotoRate();
    close();
}

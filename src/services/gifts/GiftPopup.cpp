#include "services/gifts/GiftPopup.h"

using namespace engine;

void GiftPopup::initGift(GAME_RES_UI_ID layout, std::string_view closedEvent) {
    _closedEvent = closedEvent;
    initRootNode(layout);
    bindButton("btn_get", [this] { btnGetTouchEvent(); });
    runCommonShowLayer();
}

void GiftPopup::btnGetTouchEvent() {
    grant();
    close();
}

void GiftPopup::close() {
    if (isClosing()) return;
    events().send(_closedEvent);
    GAMELayerPopup::close();
}

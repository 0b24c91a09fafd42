#include "screens/popups/ExtraMovesPopup.h"

#include <memory>

#include "board/world/GAMEWorld.h"
#include "layers/GAMELayerCommonPopup.h"

void ExtraMovesPopup::initOffer(GAME_RES_UI_ID layout) {
    initRootNode(layout);
    bindButton("btn_close", btnCloseTouchEvent);
}

// Otherwise the level would resume, and ask again at once, before anyone could read the message.
GAMELayerCommonPopup* ExtraMovesPopup::reportFailedPurchase(PayResult code) {
    GAMELayerCommonPopup* message = GAMELayerPopup::reportFailedPurchase(code);
    // Unless another popup had come up, the message has taken this one's place.
    if (message && isClosing()) message->keepUntilGone(std::make_shared<LevelPause>(std::move(_levelPause)));
    return message;
}

void ExtraMovesPopup::giveMoves() {
    if (GAMEWorld* world = GAMEWorld::getCurrGameWorld()) world->addExtraMoves();
}

void ExtraMovesPopup::btnCloseTouchEvent() {
    if (GAMEWorld* world = GAMEWorld::getCurrGameWorld()) world->gameOver();
}

#include "screens/popups/ExtraMovesPopup.h"

#include "board/world/GAMEWorld.h"

void ExtraMovesPopup::initOffer(GAME_RES_UI_ID layout) {
    initRootNode(layout);
    bindButton("btn_close", btnCloseTouchEvent);
}

void ExtraMovesPopup::giveMoves() {
    if (GAMEWorld* world = GAMEWorld::getCurrGameWorld()) world->addExtraMoves();
}

void ExtraMovesPopup::btnCloseTouchEvent() {
    if (GAMEWorld* world = GAMEWorld::getCurrGameWorld()) world->gameOver();
}

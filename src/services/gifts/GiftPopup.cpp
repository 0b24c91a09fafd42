#include "services/gifts/GiftPopup.h"

#include "engine/storage/SettingsStore.h"

using namespace engine;

void GiftPopup::initGift(GAME_RES_UI_ID layout, std::string_view closedEvent) {
    _closedEvent = closedEvent;
    initRootNode(layout);
    bindButton("btn_get", [this] { btnGetTouchEvent(); });
    runCommonShowLayer();
}

void GiftPopup::btnGetTouchEvent() {
    {
        // Given, and marked as taken, in one step: never lost, never given twice.
        const SettingsStore::Batch together;
        grant();
    }
    close();
}

void GiftPopup::close() {
    if (isClosing()) return;
    events().send(_closedEvent);
    GAMELayerPopup::close();
}

/*
 * Prepares a level for play and lets the player toggle boosters on and off. The choice itself
 * lives in GAMEItems as a number of uses left, and the gold for it is held in the currency; the
 * popup keeps no copy of either. Leaving through close or the back key undoes each choice, while
 * the play button goes to the play scene with the choices still in place.
 */
#include "screens/popups/GAMELayerSelectReady.h"

#include "board/world/GAMEWorld.h"
#include "core/GameEvents.h"
#include "data/Shorthands.h"
#include "engine/base/Log.h"
#include "screens/CurrentLevel.h"
#include "screens/GAMESceneManager.h"
#include "screens/popups/GoalIcons.h"
#include "services/gifts/GAMELayerGiftGold.h"
#include "services/shops/GAMELayerBuyGold.h"

using namespace engine;

namespace {

bool isChosen(itemId id) { return GAMEItems::getInstance()->getItemWaiBuLeftUseTimes(id) > 0; }

int priceOf(itemId id) { return GAMEItems::getInstance()->getItemWaiBuPrice(id); }

// One use marks the booster as chosen, and its price is held at the same time. refund reverses
// both steps, so the two must stay in balance.
void choose(itemId id) {
    GAMEItems::getInstance()->setItemWaiBuUseTimes(id, 1);
    currency().holdGolds(priceOf(id));
}

void refund(itemId id) {
    GAMEItems::getInstance()->setItemWaiBuUseTimes(id, 0);
    currency().releaseGolds(priceOf(id));
}

}  // namespace

GAMELayerSelectReady* GAMELayerSelectReady::createForLevel(int index) {
    // The level has to be loaded before create, since init reads its number and its goals.
    return levelData().setCurrLevel(index) ? create() : nullptr;
}

bool GAMELayerSelectReady::init() {
    initRootNode(UI_SELECT_READY);
    GAMEItems::getInstance()->refreshWaiBuItemUseTimes();
    bindButton("btn_play", btnStartTouchEvent);
    bindButton("btn_close", [this] { btnCloseTouchEvent(); });
    widget<Label>("level_num").setText(std::to_string(currLevelNumber()));
    initTargets();
    for (const itemId id : kWaiBuItems) initItem(id);
    runCommonShowLayer([this] { onShown(); });
    return true;
}

void GAMELayerSelectReady::initTargets() { layOutGoalIcons(widget("target_panel")); }

void GAMELayerSelectReady::initItem(itemId id) {
    // Widget names count from 1 and ids from 0, so id 0 is found as select_item1.
    auto& button = widget<Button>(formatted("select_item%d", id + 1));
    Node& mark = widgetIn(&button, "selected_gou");
    mark.setVisible(false);
    button.setTag(id);
    bindButton(button, [this, id, &mark] { itemTouchEvent(id, mark); });
    if (GAMEItems::getInstance()->isItemUnlock(id)) return;

    // A locked booster's button is hidden, and a lock is attached to the button's parent in its
    // place. As a child of the button it would be hidden too.
    button.setVisible(false);
    Sprite* lock = button.parent()->attach(spriteOf(IMG_ITEM_ICON_LOCK));
    lock->setPosition(button.position());
}

void GAMELayerSelectReady::onShown() {
    sendLevelEvent(EVENT_ENTER_SELECT_READY);
    if (GAMELayerGiftGold::isDue()) attach(GAMELayerGiftGold::create());
}

void GAMELayerSelectReady::itemTouchEvent(itemId id, Node& mark) {
    // A second tap takes the choice back. A new choice needs at least its price in gold, so a
    // price equal to the gold at hand is accepted; otherwise the gold shop opens and nothing is
    // chosen.
    if (isChosen(id)) {
        refund(id);
    } else if (priceOf(id) > currency()._goldsNum) {
        pushLayerPopup(GAMELayerBuyGold::create());
    } else {
        choose(id);
    }
    // Asks for the state again instead of flipping the mark, so the mark stays off when the shop
    // was opened.
    mark.setVisible(isChosen(id));
    callNextFrame("selectReadyPressItem", [] { events().send(EVENT_PRESSED_SELECT_READY_ITEM); });
}

void GAMELayerSelectReady::btnStartTouchEvent() {
    events().send(EVENT_PRESSED_SELECT_READY_PLAY);
    GAMESceneManager::getInstance()->gotoPlayScene();
}

void GAMELayerSelectReady::btnCloseTouchEvent() {
    // Refunds come before either way out, so no gold stays held for a level that isn't played.
    for (const itemId id : kWaiBuItems) {
        if (isChosen(id)) refund(id);
    }
    // On the play screen, the level behind this popup has been won, lost or given up.
    if (GAMEWorld::getCurrGameWorld()) {
        GAMESceneManager::getInstance()->gotoSelectScene();
    } else {
        close();
    }
}

void GAMELayerSelectReady::keyProcess(KeyCode key) {
    // Back must take the same path as the close button, or the refunds would be skipped.
    if (key == KeyCode::Back) btnCloseTouchEvent();
}

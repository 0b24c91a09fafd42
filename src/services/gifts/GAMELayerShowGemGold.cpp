/*
 * Shows both balances and swaps itself for the gem or gold shop when the matching button is
 * pressed.
 */
#include "services/gifts/GAMELayerShowGemGold.h"

#include "data/Shorthands.h"
#include "services/shops/GAMELayerBuyGems.h"
#include "services/shops/GAMELayerBuyGold.h"

using namespace engine;

bool GAMELayerShowGemGold::init() {
    initRootNode(UI_YOUOWNEDCOINS);
    initCommonCloseBtn("btn_close");
    bindButton("btn_buy_gems", btnAddGemsTouchEvent);
    bindButton("btn_buy_gold", btnAddGoldsTouchEvent);
    // Both numbers are read once, here; this popup starts no updates, so a later change of balance
    // would not show.
    widget<Label>("text_gems_num").setText(currency().getGemsNumStr());
    widget<Label>("text_gold_num").setText(currency().getGoldsNumStr());
    runCommonShowLayer();
    return true;
}

void GAMELayerShowGemGold::btnAddGemsTouchEvent() { replaceLayerPopup(GAMELayerBuyGems::create()); }

void GAMELayerShowGemGold::btnAddGoldsTouchEvent() { replaceLayerPopup(GAMELayerBuyGold::create()); }

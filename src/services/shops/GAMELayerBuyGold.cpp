/*
 * Lists fixed gold packs and exchanges gems for them through GAMELayerBuyGems::payGems(), which
 * opens the gem shop when the player has too few.
 */
#include "services/shops/GAMELayerBuyGold.h"

#include <array>

#include "data/Shorthands.h"
#include "engine/base/Log.h"
#include "services/shops/GAMELayerBuyGems.h"

using namespace engine;

namespace {

struct GoldPack {
    int gems;
    int gold;
};

// Position decides the button: the entry of 10 gems for 11'000 gold is second, so it belongs to
// btn_buy_2.
constexpr std::array kGoldPacks{
    GoldPack{.gems = 1, .gold = 1'000},     GoldPack{.gems = 10, .gold = 11'000},
    GoldPack{.gems = 100, .gold = 120'000}, GoldPack{.gems = 200, .gold = 250'000},
    GoldPack{.gems = 500, .gold = 600'000},
};

}  // namespace

bool GAMELayerBuyGold::init() {
    initRootNode(UI_BUY_GOLD);
    initCommonCloseBtn("btn_close");
    for (int number = 1; const GoldPack& pack : kGoldPacks) {
        // Holding a reference is fine because the array has static storage and outlives the popup.
        bindButton(formatted("btn_buy_%d", number++), [this, &pack] { btnBuyTouchEvent(pack.gems, pack.gold); });
    }
    _balance = {widget("gold_icon"), widget<Label>("total_golds_num"), widget("bottom_frame")};
    updateGoldNum();
    startUpdates();
    runCommonShowLayer();
    return true;
}

void GAMELayerBuyGold::btnBuyTouchEvent(int gems, int gold) {
    // The effect plays only after a completed exchange; on false nothing was taken.
    if (GAMELayerBuyGems::payGems(gems, [gold] { currency().addGolds(gold); })) _balance.celebrate();
}

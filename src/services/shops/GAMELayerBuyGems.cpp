/*
 * Sells gem packs through the store and serves the other shops as their till. They call payGems(),
 * which either takes the price and runs the grant, or opens this shop and reports false. The
 * balance is read again on each update, so gems that arrive from elsewhere show up too.
 */
#include "services/shops/GAMELayerBuyGems.h"

#include <algorithm>
#include <array>

#include "data/Shorthands.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "services/GAMEAddition.h"

using namespace engine;

namespace {

// The order matters: the first pack belongs to btn_buy_1, the sixth to btn_buy_6.
constexpr std::array kGemPacks{PRODUCT_GEMS25,  PRODUCT_GEMS80,  PRODUCT_GEMS135,
                               PRODUCT_GEMS275, PRODUCT_GEMS575, PRODUCT_GEMS1475};

}  // namespace

bool GAMELayerBuyGems::requireGems(int price) {
    if (currency()._gemsNum >= price) return true;
    pushLayerPopup(create());
    return false;
}

bool GAMELayerBuyGems::payGems(int price, const Callback& grant) {
    if (!requireGems(price)) return false;
    // The price and what it buys are stored together, so a save cannot hold one without the other.
    const SettingsStore::Batch together;
    currency().addGems(-price);
    grant();
    return true;
}

bool GAMELayerBuyGems::init() {
    initRootNode(UI_BUY_GEMS);
    initCommonCloseBtn("btn_close");
    for (int number = 1; const std::string_view pack : kGemPacks) {
        bindButton(formatted("btn_buy_%d", number++), [this, pack] { btnBuyTouchEvent(pack); });
    }
    _balance = {widget("gems_icon"), widget<Label>("total_gems_num"), widget("bottom_frame")};
    updateGemsNum();
    startUpdates();
    runCommonShowLayer();
    return true;
}

void GAMELayerBuyGems::btnBuyTouchEvent(std::string_view productId) {
    purchase(productId, [this](const std::string& bought) { return onBuyGemsPayResult(bought); });
}

bool GAMELayerBuyGems::onBuyGemsPayResult(std::string_view productId) {
    _balance.celebrate();
    // Only ids from the list above are granted here; for any other the answer is false and no
    // product is given.
    if (std::ranges::find(kGemPacks, productId) == kGemPacks.end()) return false;
    GAMEAddition::grantProduct(productId);
    return true;
}

#include "services/shops/GAMELayerBuyGems.h"

#include <algorithm>
#include <array>

#include "data/Shorthands.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "services/GAMELifeManager.h"

using namespace engine;

namespace {

struct GemPack {
    std::string_view productId;
    bool unlimitedLives = false;
};

constexpr std::array kGemPacks{
    GemPack{PRODUCT_GEMS25},
    GemPack{PRODUCT_GEMS80},
    GemPack{PRODUCT_GEMS135},
    GemPack{.productId = PRODUCT_GEMS275, .unlimitedLives = true},
    GemPack{.productId = PRODUCT_GEMS575, .unlimitedLives = true},
    GemPack{.productId = PRODUCT_GEMS1475, .unlimitedLives = true},
};

}  // namespace

bool GAMELayerBuyGems::requireGems(int price) {
    if (currency()._gemsNum >= price) return true;
    pushLayerPopup(create());
    return false;
}

bool GAMELayerBuyGems::payGems(int price, const Callback& grant) {
    if (!requireGems(price)) return false;
    const SettingsStore::Batch together;
    currency().addGems(-price);
    grant();
    return true;
}

bool GAMELayerBuyGems::init() {
    initRootNode(UI_BUY_GEMS);
    initCommonCloseBtn("btn_close");
    for (int number = 1; const GemPack& pack : kGemPacks) {
        bindButton(formatted("btn_buy_%d", number++), [this, &pack] { btnBuyTouchEvent(pack.productId); });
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
    const auto pack = std::ranges::find(kGemPacks, productId, &GemPack::productId);
    if (pack == kGemPacks.end()) return false;
    if (pack->unlimitedLives) GAMELifeManager::getInstance()->setUnlimitiedLives();
    currency().addGems(GAMEDataGoods::getCorrespondingRewardGem(productId));
    return true;
}

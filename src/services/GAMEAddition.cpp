/*
 * Carries the game's requests to the host by method name and brings the host's reports back to the
 * game thread. A purchase is first kept in the settings store, then delivered through
 * deliverBuyItemOK and onPayResult, and its record is erased once it has been credited. Purchases
 * left over from an earlier run take the same path through deliverKeptPurchases. The pay and video
 * callbacks are taken out of their slots when a result arrives, so each hears one result.
 */
#include "services/GAMEAddition.h"

#include "data/GAMEDataManager.h"
#include "data/Shorthands.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/platform/View.h"
#include "engine/scene/GameThread.h"
#include "engine/storage/SettingsStore.h"
#include "services/GAMEBetSystem.h"
#include "services/GAMEBuyDiscountSystem.h"
#include "services/GAMELifeManager.h"

using namespace engine;

namespace {

constexpr int kLevelsWithoutAdverts = 8;
constexpr std::string_view kKeptPurchases = "purchase";
// Compared with a strict greater-than, so the third failure is the first to allow a video.
constexpr int kFailuresWithoutVideo = 2;

int unlockedLevels() { return levelData()._unlockLevel; }

// With 8 levels unlocked this is false, with 9 it is true.
bool haveAdvertsBegun() { return unlockedLevels() > kLevelsWithoutAdverts; }

// Before adverts begin the request is dropped silently. The hide calls go straight to the host and
// skip this test.
void showAdvert(const std::string& method, const std::vector<HostArgument>& arguments = {}) {
    if (haveAdvertsBegun()) host().call(method, arguments);
}

// The cast drops the fraction: 33.5 units at 1.5 pixels each are 50.25, which gives 50.
int toPixels(float designUnits) { return static_cast<int>(designUnits * view().pixelsPerUnit()); }

}  // namespace

GAMEAddition::GAMEAddition() {
    initIap();
    initAnalytics();
}

// From the host

bool GAMEAddition::buyItemOK(std::string productId, const std::string& orderId) {
    // Three outcomes: no value means the purchase could not be kept, an empty string means this
    // order was kept before, and any other string is the key of the new record.
    std::optional<std::string> keptAs = SettingsStore::keepFromAnyThread(kKeptPurchases, productId, orderId);
    if (!keptAs) {
        // This runs on the host's thread, so the callback slot is left to the game thread. The
        // lambda owns its copy of the id because it can outlive this call.
        postToGameThread([productId = std::move(productId)] { getInstance()->deliverBuyItemUnsaved(productId); });
        return false;
    }
    // An order that was kept before has been delivered, or will be from what was kept.
    if (keptAs->empty()) return true;
    // The record's key travels with the product id, so that the delivery can recognise a repeat
    // and erase exactly this record.
    postToGameThread([productId = std::move(productId), keptAs = std::move(*keptAs)] {
        getInstance()->deliverBuyItemOK(productId, keptAs);
    });
    return true;
}

void GAMEAddition::buyItemFail(std::string productId) {
    postToGameThread([productId = std::move(productId)] { getInstance()->deliverBuyItemFail(productId); });
}

void GAMEAddition::onSignInCallBack() {
    postToGameThread([] { getInstance()->comitLeaderBoadrScore(); });
}

void GAMEAddition::onVideoCompleteCallBack(std::string itemKey, bool skipped) {
    postToGameThread(
        [itemKey = std::move(itemKey), skipped] { getInstance()->deliverVideoAdComplete(itemKey, skipped); });
}

// The store

void GAMEAddition::setPayResultCallBack(Counted& owner, PayResultCallBack callback) {
    _payResultCallBack = {&owner, std::move(callback)};
}

// This only asks for the purchase; its outcome comes back through buyItemOK or buyItemFail.
void GAMEAddition::buyItem(std::string_view productId) {
    const std::string key(productId);
    if (host().call("buyItem", {key})) logLine("buyItem----key=%s", key.c_str());
}

// The batch stores the lives and the gems together, so a product is not left half granted on disk.
void GAMEAddition::grantProduct(std::string_view productId) {
    const SettingsStore::Batch together;
    if (GAMEDataGoods::givesUnlimitedLives(productId)) GAMELifeManager::getInstance()->setUnlimitiedLives();
    currency().addGems(GAMEDataGoods::getCorrespondingRewardGem(productId));
}

void GAMEAddition::deliverKeptPurchases() {
    for (const auto& [keptAs, productId] : settings().kept(kKeptPurchases)) {
        deliverBuyItemOK(productId, keptAs);
    }
}

void GAMEAddition::deliverBuyItemOK(const std::string& productId, const std::string& keptAs) {
    // A key already in the set was delivered in this run, so a second delivery ends here before
    // anything is credited. The set lives in memory; across runs, the erased record does that
    // work.
    if (!_deliveredPurchases.insert(keptAs).second) return;
    // What it gives is stored in the same step as the purchase is forgotten.
    const SettingsStore::Batch together;
    onPayResult(PAY_RESULT_SUCCESS, {}, {{kProductIdKey, productId}});
    // The key names one record, so another purchase of the same product keeps its own.
    settings().erase(keptAs);
}

void GAMEAddition::deliverBuyItemFail(const std::string& productId) {
    onPayResult(PAY_RESULT_FAIL, {}, {{kProductIdKey, productId}});
}

void GAMEAddition::deliverBuyItemUnsaved(const std::string& productId) {
    onPayResult(PAY_RESULT_UNSAVED, {}, {{kProductIdKey, productId}});
}

void GAMEAddition::onPayResult(PayResult code, const std::string& message, ProductInfo productInfo) {
    // Copied out now because productInfo is moved into the callback below, while the id is still
    // needed after it.
    const std::string productId = productInfo[kProductIdKey];
    logLine("onPayResult: result = %d, msg = %s, product = %s", code, message.c_str(), productId.c_str());

    // What was bought is credited and counted in one step.
    const SettingsStore::Batch together;
    // The slot is emptied before the callback runs, so a callback that registers a new one for the
    // next purchase does not lose it.
    const PayResultCallBack callback = _payResultCallBack.take();
    // With no callback, or a dead owner, granted is false and a successful purchase falls through
    // to grantProduct. This is how a purchase left from an earlier run is credited.
    const bool granted = callback && callback(code, message, std::move(productInfo));
    // A failed or unsaved purchase is told to the callback and goes no further: nothing is granted
    // or counted.
    if (code != PAY_RESULT_SUCCESS) return;

    if (!granted) grantProduct(productId);
    analysisPayData(productId);
}

// Either a reward or a price is enough to count a sale, so a product with no gems and a price of
// 0.99 is still reported. With neither, nothing is sent.
void GAMEAddition::analysisPayData(const std::string& productId) {
    const int gems = GAMEDataGoods::getCorrespondingRewardGem(productId);
    const float price = GAMEDataGoods::getCorrespondingCostDollars(productId);
    if (gems <= 0 && price <= 0) return;

    revenueAnalysis(price, gems, 1);
    GAMEDataManager::_dataGoods->hasBuyGoods(productId);
}

void GAMEAddition::revenueAnalysis(double price, double gems, int count) { host().call("pay", {price, gems, count}); }

void GAMEAddition::onRequestProductsResult(ProductRequestResult result, std::vector<ProductInfo> products) {
    // A failed request leaves _hasProductsInfo as it was, so it does not undo an earlier success.
    if (result != PRODUCT_REQUEST_SUCCESS) return;
    _hasProductsInfo = true;
    for (ProductInfo& product : products) {
        logLine("onRequestProductsResult product id = %s", product[kProductIdKey].c_str());
    }
}

// Adverts

void GAMEAddition::showBanner() { showAdvert("showBaner"); }

void GAMEAddition::hideBanner() { host().call("hideBaner", {}); }

void GAMEAddition::showInterstitialAd0() { showAdvert("showGameAd0"); }

void GAMEAddition::showInterstitialAd1() { showAdvert("showGameAd1"); }

// The host receives four bare pixel values in the order width, height, left, bottom.
void GAMEAddition::showNativeAD(Rect worldArea) {
    showAdvert("showNativeAD", {toPixels(worldArea.size.width), toPixels(worldArea.size.height),
                                toPixels(worldArea.left()), toPixels(worldArea.bottom())});
}

void GAMEAddition::hideNativeAD() { host().call("hideNativeAD", {}); }

// Before adverts begin the answer is false without asking the host.
bool GAMEAddition::isNativeADLoaded() { return haveAdvertsBegun() && host().ask("isNativeADLoaded"); }

bool GAMEAddition::isNativeWithBanner() { return host().ask("isNativeWithBanner"); }

bool GAMEAddition::isNativeWithInterstitial() { return host().ask("isNativeWithInterstitial"); }

// The failure count is tested first, and the host is asked once it is high enough. The level limit
// on the other adverts does not apply here.
bool GAMEAddition::isCanShowVideoAd() {
    return GAMEDataManager::getInstance()->_failCount > kFailuresWithoutVideo && host().ask("isCanShowVideoAd");
}

bool GAMEAddition::showVideoAd() { return host().ask("showVideoAd"); }

void GAMEAddition::setVideoAdCompleteCallBack(Counted& owner, VideoAdCompleteCallBack callback) {
    _videoAdCompleteCallBack = {&owner, std::move(callback)};
}

void GAMEAddition::deliverVideoAdComplete(const std::string& itemKey, bool skipped) {
    if (const VideoAdCompleteCallBack callback = _videoAdCompleteCallBack.take()) callback(itemKey, skipped);
}

bool GAMEAddition::isNewGameIconShow() { return host().ask("isNewGameIconShow"); }

void GAMEAddition::showNewGame() { host().call("showNewGame", {}); }

void GAMEAddition::showMoreGame() { host().call("more", {}); }

// The player's progress

void GAMEAddition::startLevel(const std::string& name) { host().call("startLevel", {name}); }

void GAMEAddition::finishLevel(const std::string& name) { host().call("finishLevel", {name}); }

void GAMEAddition::failLevel(const std::string& name) { host().call("failLevel", {name}); }

void GAMEAddition::showLeaderBoard() { host().call("showLeaderBoard", {}); }

// Sends the total of stars first and the unlocked level second, without names.
void GAMEAddition::comitLeaderBoadrScore() {
    host().call("commitLeaderBoard", {GAMEDataManager::_dataStar->_totalStars, unlockedLevels()});
}

// The values go out without names, so their order is part of the agreement with the host: the
// three for lives, then the wheel, the discount and the level.
void GAMEAddition::saveDataForPush() {
    const GAMELifeManager* lives = GAMELifeManager::getInstance();
    host().call("saveDataForPush", {lives->_calculateStartTime, lives->_lifeNum, lives->_lifeMaxValue,
                                    GAMEBetSystem::getInstance()->_lastFreeTime,
                                    GAMEBuyDiscountSystem::getInstance()->_discountStartTime, unlockedLevels()});
}

// The data goes out before the exit call, since the game may not get another turn after it.
void GAMEAddition::exitGame() {
    saveDataForPush();
    host().call("exit", {});
}

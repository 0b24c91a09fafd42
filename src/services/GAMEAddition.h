#pragma once

#include <functional>
#include <set>
#include <string>

#include "core/Service.h"
#include "engine/base/Geometry.h"
#include "services/PayResultHandler.h"

/// Returns whether it has handed over the product. If not, the player gets what the product promises.
using PayResultCallBack = std::function<bool(PayResult code, const std::string& message, ProductInfo productInfo)>;
using VideoAdCompleteCallBack = std::function<void(const std::string& itemKey, bool skipped)>;

/// The bridge to the host: adverts, the store, analytics, the leaderboard and quitting. A method that the host lacks
/// does nothing, and a question that it cannot answer gives false.
class GAMEAddition final : public Service<GAMEAddition>, public PayResultHandler {
public:
    // What the host reports, on any thread. These only post to the game thread, and a purchase is kept in the store
    // first: should the game end before the delivery, its next start delivers it as a result that no popup awaits.

    /// Returns whether the game has taken the purchase. It has once the purchase is on disk, and the host may then
    /// forget it. Otherwise nothing is credited, a popup that waits hears that progress cannot be saved, and the host
    /// keeps the purchase to hand it over again later. Handed over again with the store's `orderId`, a purchase that
    /// was taken is taken at once and credited no more; without one, each call is a new purchase.
    static bool buyItemOK(std::string productId, const std::string& orderId = {});
    static void buyItemFail(std::string productId);
    static void onSignInCallBack();
    static void onVideoCompleteCallBack(std::string itemKey, bool skipped);

    // A callback hears the next result only, replaces the one before it, and is not called once its owner has died.

    void setPayResultCallBack(engine::Counted& owner, PayResultCallBack callback);
    void setVideoAdCompleteCallBack(engine::Counted& owner, VideoAdCompleteCallBack callback);

    void buyItem(std::string_view productId);
    /// Gives all that the product promises: its reward gems and, for the largest gem packs, unlimited lives.
    static void grantProduct(std::string_view productId);
    /// Delivers the purchases that an earlier game kept and did not deliver. It needs every service in place.
    void deliverKeptPurchases();
    void onPayResult(PayResult code, const std::string& message, ProductInfo productInfo) override;
    void onRequestProductsResult(ProductRequestResult result, std::vector<ProductInfo> products) override;

    // Banners, interstitials and native adverts begin with the ninth level.

    void showBanner();
    void hideBanner();
    void showInterstitialAd0();
    void showInterstitialAd1();
    void showNativeAD(engine::Rect worldArea);
    void hideNativeAD();
    bool isNativeADLoaded();
    bool isNativeWithBanner();
    bool isNativeWithInterstitial();

    /// Only after three levels failed in a row.
    bool isCanShowVideoAd();
    /// Returns whether a video has started.
    bool showVideoAd();
    /// The host has one kind of reward, so it needs no key.
    void setVideoAdRewardItemKey(std::string_view /*itemKey*/) {}

    bool isNewGameIconShow();
    void showNewGame();
    void showMoreGame();

    /// Levels are named "level1" and so on.
    void startLevel(const std::string& name);
    void finishLevel(const std::string& name);
    void failLevel(const std::string& name);

    void showLeaderBoard();
    void comitLeaderBoadrScore();

    /// Tells the host what it needs to time its notifications.
    void saveDataForPush();
    void exitGame();

private:
    friend Service;

    template <class Function>
    struct OneShot {
        engine::WeakPtr<engine::Counted> owner;
        Function callback;

        /// Empty when there is none or its owner has died.
        Function take() {
            OneShot taken = std::exchange(*this, {});
            return taken.owner ? std::move(taken.callback) : nullptr;
        }
    };

    GAMEAddition();
    // The host sets up its store and its analytics itself.
    void initIap() {}
    void initAnalytics() {}

    /// At most once for each key under which a purchase was kept.
    void deliverBuyItemOK(const std::string& productId, const std::string& keptAs);
    void deliverBuyItemFail(const std::string& productId);
    void deliverBuyItemUnsaved(const std::string& productId);
    void deliverVideoAdComplete(const std::string& itemKey, bool skipped);
    void analysisPayData(const std::string& productId);
    void revenueAnalysis(double price, double gems, int count);

    OneShot<VideoAdCompleteCallBack> _videoAdCompleteCallBack;
    bool _hasProductsInfo = false;
    OneShot<PayResultCallBack> _payResultCallBack;
    /// A purchase kept before the store was read is delivered at the start, and its posted delivery finds it here.
    std::set<std::string> _deliveredPurchases;
};

/*
 * Settles while the popup is built which adverts it carries. The interstitial choice comes first
 * because the layout depends on it, and the layout's choice then steers showing and hiding.
 */
#include "screens/popups/AdvertPopup.h"

#include "services/GAMEAddition.h"

namespace {

constexpr int kPopupsPerInterstitial = 3;

}  // namespace

void AdvertPopup::countInterstitial(int& popupsBuilt) {
    // Counts of 0, 3 and 6 ask for one. The counter is the caller's and goes up either way.
    _interstitialShown = popupsBuilt++ % kPopupsPerInterstitial == 0;
    if (_interstitialShown) GAMEAddition::getInstance()->showInterstitialAd0();
}

void AdvertPopup::initLayout(GAME_RES_UI_ID plain, GAME_RES_UI_ID withNativePanel) {
    GAMEAddition* host = GAMEAddition::getInstance();
    _nativeShown = host->isNativeADLoaded() && (!_interstitialShown || host->isNativeWithInterstitial());
    initRootNode(_nativeShown ? withNativePanel : plain);
}

void AdvertPopup::showAdverts() {
    GAMEAddition* host = GAMEAddition::getInstance();
    if (std::exchange(_interstitialShown, false)) host->showInterstitialAd1();
    if (!_nativeShown) return;
    host->showNativeAD(widget("native_panel").worldBounds());
    if (!host->isNativeWithBanner()) host->hideBanner();
}

void AdvertPopup::onExit() {
    GAMELayerPopup::onExit();
    // Undone only if the panel was used, whereas the banner is asked for on every exit.
    if (_nativeShown) GAMEAddition::getInstance()->hideNativeAD();
    GAMEAddition::getInstance()->showBanner();
}

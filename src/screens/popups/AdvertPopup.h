#pragma once

#include "layers/GAMELayerPopup.h"

/// A popup of the play screen that carries adverts: an interstitial now and then, and a panel for the native advert
/// when the host has one. Its `init` calls the steps below in their order.
class AdvertPopup : public GAMELayerPopup {
protected:
    /// Asks for an interstitial with the first popup that the counter counts, and with every third after it.
    void countInterstitial(int& popupsBuilt);
    void initLayout(GAME_RES_UI_ID plain, GAME_RES_UI_ID withNativePanel);
    /// For when the panel has dropped in.
    void showAdverts();

private:
    void onExit() override;

    bool _interstitialShown = false;
    bool _nativeShown = false;
};

/*
 * Shows a video advert on request and gives the extra moves when its completion callback arrives.
 */
#include "screens/popups/GAMELayerWatchVideo.h"

#include "engine/base/Log.h"
#include "services/GAMEAddition.h"

using namespace engine;

bool GAMELayerWatchVideo::init() {
    initOffer(UI_WATCH_VIDEO);
    bindButton("btn_watch", [this] { btnWatchTouchEvent(); });
    runCommonShowLayer();
    return true;
}

void GAMELayerWatchVideo::btnWatchTouchEvent() {
    GAMEAddition* host = GAMEAddition::getInstance();
    host->setVideoAdRewardItemKey("5moves");
    // The wait and the callback are in place before the advert is asked for, so even an immediate
    // completion finds them. If no advert is shown, the wait is lifted again at once.
    setScreenWait(true);
    host->setVideoAdCompleteCallBack(
        *this, [this](const std::string& itemKey, bool skipped) { onVideoComplete(itemKey, skipped); });
    if (!host->showVideoAd()) setScreenWait(false);
}

void GAMELayerWatchVideo::onVideoComplete(const std::string& itemKey, bool skipped) {
    logLine("item = %s, skipped = %d", itemKey.c_str(), static_cast<int>(skipped));
    setScreenWait(false);
    // A popup that is already closing gives no moves. The wait is lifted before this check, so it
    // ends in either case.
    if (isClosing()) return;
    giveMoves();
    close();
}

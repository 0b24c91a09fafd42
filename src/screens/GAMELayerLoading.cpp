/*
 * Loads a range of pictures in the background and opens the map when the last one has reported
 * back. Loading starts once the layer has entered. Each callback raises one counter, which drives
 * the bar and its rolling head and, at the full count, the change of scene.
 */
#include "screens/GAMELayerLoading.h"

#include <algorithm>

#include "core/GAMEUtility.h"
#include "data/Shorthands.h"
#include "engine/action/Actions.h"
#include "engine/render/TextureCache.h"
#include "screens/GAMESceneManager.h"
#include "services/GAMEAddition.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr GAME_RES_IMG_ID kFirstPicture = IMG_MAP_01;
// Both ends are included, so the ids between them must be consecutive: ids 10 to 14 would give 5.
constexpr int kTotalNum = IMG_PLAY_EFFECT_XIAOCHUGLOW_YELLOW - kFirstPicture + 1;
constexpr float kFullBarSeconds = 0.1F;
/// Keeps the head from rolling off the end of the bar.
constexpr float kLastHeadPercent = 96;
constexpr float kHeadDegreesPerBar = 3 * 360;

}  // namespace

bool GAMELayerLoading::init() {
    playMusic(SOUND_MUSIC_SELECT_MAIN, true);
    initRootNode(UI_LOADING);
    _loadingBar = &widget<LoadingBar>("jindu");
    _headSprite = &widget("head");
    showProgress(0);
    GAMEUtility::playTimeline(UI_LOADING_NODE_CHENGBAO, *_rootNode, Playback::Loop);
    return true;
}

void GAMELayerLoading::onEnterFinished() {
    GAMEAddition* host = GAMEAddition::getInstance();
    host->hideBanner();
    startLoading();
    if (host->isNativeADLoaded()) host->showNativeAD(widget("native_panel").worldBounds());
}

void GAMELayerLoading::onExitStarted() { GAMEAddition::getInstance()->hideNativeAD(); }

void GAMELayerLoading::startLoading() {
    for (int i = 0; i < kTotalNum; ++i) {
        const std::string file = resources().getResImgPath(nthId(kFirstPicture, i));
        // A picture may arrive after the layer has gone, hence the weak pointer.
        textures().loadAsync(file, [self = WeakPtr(this)](Texture* /*texture*/) {
            if (self) self->loadingCallBack();
        });
    }
}

void GAMELayerLoading::loadingCallBack() {
    showProgress(static_cast<float>(++_loadedNum) / kTotalNum * 100);
    // The counter passes the total once, so the map is opened once.
    if (_loadedNum != kTotalNum) return;
    run(sequence(delay(kFullBarSeconds), call([] { GAMESceneManager::getInstance()->gotoSelectSceneExt(); })));
}

void GAMELayerLoading::showProgress(float percent) {
    _loadingBar->setPercent(percent);
    updateHead(percent);
}

void GAMELayerLoading::updateHead(float percent) {
    // At 50 percent the head is at the middle of the bar, turned by 540 degrees. At 100 it is held
    // at 0.96, which is 0.46 of the width right of the middle.
    const float along = std::min(percent, kLastHeadPercent) / 100;
    _headSprite->setX(_loadingBar->position().x + (along - 0.5F) * _loadingBar->size().width);
    _headSprite->setRotation(along * kHeadDegreesPerBar);
}

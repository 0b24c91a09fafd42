#include "screens/GAMESceneManager.h"

#include "engine/scene/SceneController.h"
#include "layers/GAMELayerPopup.h"
#include "screens/GAMELayerLoading.h"
#include "screens/GAMELayerMainMenu.h"
#include "screens/GAMELayerPlay.h"
#include "screens/GAMELayerSelect.h"
#include "screens/GAMELayerStart.h"

using namespace engine;

namespace {

constexpr float kNoFade = 0;
constexpr float kFadeSeconds = 1.2F;

template <class Screen>
bool show(float fadeSeconds) {
    auto* scene = make<Scene>();
    const bool built = scene->attach(Screen::create()) != nullptr;
    scenes().show(scene, fadeSeconds);
    return built;
}

template <class Screen>
bool changeTo(float fadeSeconds) {
    GAMELayerPopup::clearAllLayerPopup();
    return show<Screen>(fadeSeconds);
}

}  // namespace

void GAMESceneManager::startScene() { show<GAMELayerStart>(kNoFade); }

void GAMESceneManager::gotoMenuScene() { changeTo<GAMELayerMainMenu>(kNoFade); }

void GAMESceneManager::gotoSelectScene() { changeTo<GAMELayerLoading>(kFadeSeconds); }

void GAMESceneManager::gotoSelectSceneExt() { changeTo<GAMELayerSelect>(kFadeSeconds); }

void GAMESceneManager::gotoPlayScene() {
    // A play scene without its level would have no way out.
    if (!changeTo<GAMELayerPlay>(kFadeSeconds)) gotoSelectScene();
}

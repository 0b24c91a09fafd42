#include "screens/GAMESceneManager.h"

#include <utility>

#include "engine/event/EventDispatcher.h"
#include "engine/scene/SceneController.h"
#include "engine/storage/SettingsStore.h"
#include "layers/GAMELayerCommonPopup.h"
#include "layers/GAMELayerPopup.h"
#include "screens/GAMELayerLoading.h"
#include "screens/GAMELayerMainMenu.h"
#include "screens/GAMELayerPlay.h"
#include "screens/GAMELayerSelect.h"
#include "screens/GAMELayerStart.h"
#include "screens/tutorial/GAMEHelpSystem.h"

using namespace engine;

namespace {

constexpr float kNoFade = 0;
constexpr float kFadeSeconds = 1.2F;
/// How often the game is looked at until it is still enough for the message.
constexpr float kStillnessCheckSeconds = 0.5F;
/// Where the node file gives no word of its language.
constexpr const char* kUnsavedWord = "Your progress cannot be saved at the moment.";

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

template <class Screen>
bool isShown() {
    const auto& layers = scenes().runningScene()->children();
    return !layers.empty() && dynamic_cast<const Screen*>(layers.front().get());
}

bool isStill() {
    return !scenes().isChanging() && (isShown<GAMELayerMainMenu>() || isShown<GAMELayerSelect>()) &&
           GAMELayerPopup::layerPopupStack().empty() && !GAMELayerPopup::isAnyPopupMoving() &&
           !GAMELayer::isAnyScreenWaiting() && events().isInputEnabled() &&
           GAMEHelpSystem::getInstance()->runningHelpId() == 0;
}

}  // namespace

GAMESceneManager::GAMESceneManager() {
    settings().setUnsavedListener([this] { tellProgressUnsaved(); });
}

GAMESceneManager::~GAMESceneManager() { settings().setUnsavedListener({}); }

void GAMESceneManager::tellProgressUnsaved() {
    if (std::exchange(_hasToldUnsaved, true)) return;
    showUnsavedMessageWhenStill();
}

void GAMESceneManager::showUnsavedMessageWhenStill() {
    callLater("showUnsavedMessage", kStillnessCheckSeconds, [this] {
        if (!isStill()) return showUnsavedMessageWhenStill();
        GAMELayerPopup::pushLayerPopup(GAMELayerCommonPopup::createWithNodeText("unsaved_text", kUnsavedWord));
    });
}

void GAMESceneManager::startScene() { show<GAMELayerStart>(kNoFade); }

void GAMESceneManager::gotoMenuScene() { changeTo<GAMELayerMainMenu>(kNoFade); }

void GAMESceneManager::gotoSelectScene() { changeTo<GAMELayerLoading>(kFadeSeconds); }

void GAMESceneManager::gotoSelectSceneExt() { changeTo<GAMELayerSelect>(kFadeSeconds); }

void GAMESceneManager::gotoPlayScene() {
    // A play scene without its level would have no way out.
    if (!changeTo<GAMELayerPlay>(kFadeSeconds)) gotoSelectScene();
}

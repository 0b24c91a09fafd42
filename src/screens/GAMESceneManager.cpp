/*
 * Wraps each screen in a scene of its own and shows it, with the popup stack emptied before each
 * change but the first. It also listens for trouble with the save and holds the message back on a
 * repeated timer until the game is still. The test for stillness relies on the screen being the
 * first child of its scene, which is how show attaches it.
 */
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

/// What the player is told of the save.
struct SaveMessage {
    // Names the timer of the wait. Each message has its own, so both can wait at the same time.
    const char* waitKey;
    /// The hidden label of the message popup's node file that holds the words.
    const char* label;
    /// Where the node file gives no words of its language.
    const char* fallback;
};

namespace {

constexpr float kNoFade = 0;
constexpr float kFadeSeconds = 1.2F;
/// How often the game is looked at until it is still enough for a message.
constexpr float kStillnessCheckSeconds = 0.5F;

constexpr SaveMessage kUnsavedMessage{"showUnsavedMessage", "unsaved_text",
                                      "Your progress cannot be saved at the moment."};
constexpr SaveMessage kKeptAsideMessage{"showKeptAsideMessage", "damaged_text",
                                        "Your save was damaged.\nA copy was kept, but some progress may be lost."};

const SaveMessage& messageOf(SettingsStore::Trouble trouble) {
    return trouble == SettingsStore::Trouble::KeptAside ? kKeptAsideMessage : kUnsavedMessage;
}

template <class Screen>
bool show(float fadeSeconds) {
    auto* scene = make<Scene>();
    const bool built = scene->attach(Screen::create()) != nullptr;
    // The scene is shown even when its screen could not be built; the result tells the caller, and
    // gotoPlayScene acts on it.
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
    // The loading and play screens never count as still, so a message that comes up during a level
    // waits for the menu or the map.
    return !scenes().isChanging() && (isShown<GAMELayerMainMenu>() || isShown<GAMELayerSelect>()) &&
           GAMELayerPopup::layerPopupStack().empty() && !GAMELayerPopup::isAnyPopupMoving() &&
           !GAMELayer::isAnyScreenWaiting() && events().isInputEnabled() &&
           GAMEHelpSystem::getInstance()->runningHelpId() == 0;
}

}  // namespace

GAMESceneManager::GAMESceneManager() {
    settings().setTroubleListener([this](SettingsStore::Trouble trouble) { tellOfSave(trouble); });
}

// The listener holds this object, so it has to be taken away before the object is gone.
GAMESceneManager::~GAMESceneManager() { settings().setTroubleListener({}); }

void GAMESceneManager::tellOfSave(SettingsStore::Trouble trouble) {
    // Marked as told at once, before the message is shown, so a second report of the same kind
    // starts no second wait.
    if (!_toldOfSave.insert(trouble).second) return;
    showSaveMessageWhenStill(messageOf(trouble));
}

void GAMESceneManager::showSaveMessageWhenStill(const SaveMessage& message) {
    // The message is held by reference across the wait, so it has to be one of the constants
    // above, not a temporary. The timer fires once; while the game is not still, the callback sets
    // it again for another half second.
    callLater(message.waitKey, kStillnessCheckSeconds, [this, &message] {
        if (!isStill()) return showSaveMessageWhenStill(message);
        GAMELayerPopup::pushLayerPopup(GAMELayerCommonPopup::createWithNodeText(message.label, message.fallback));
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

/*
 * Holds the layout set-up and the ways out that result popups share. The close button and the back
 * key both go to the select scene, while offerLevel swaps the popup for another level's.
 */
#include "screens/popups/LevelResultPopup.h"

#include "screens/GAMESceneManager.h"
#include "screens/ScreenShape.h"
#include "screens/popups/GAMELayerSelectReady.h"

using namespace engine;

namespace {

constexpr float kWideScreenPanelScale = 0.85F;

}  // namespace

void LevelResultPopup::initResult(GAME_RES_UI_ID plain, GAME_RES_UI_ID withNativePanel) {
    initLayout(plain, withNativePanel);
    // Only the panel shrinks on a wide screen, to 85 percent; the rest of the layout keeps its
    // size.
    if (isWideScreen()) widget("bg").setScale(kWideScreenPanelScale);
    bindButton("btn_close", btnCloseTouchEvent);
}

void LevelResultPopup::offerLevel(int index) { replaceLayerPopup(GAMELayerSelectReady::createForLevel(index)); }

void LevelResultPopup::keyProcess(KeyCode key) {
    if (key == KeyCode::Back) btnCloseTouchEvent();
}

void LevelResultPopup::btnCloseTouchEvent() { GAMESceneManager::getInstance()->gotoSelectScene(); }

/*
 * Builds the main menu, in a layout chosen by the screen's shape, and starts its animations. The
 * buttons hand over to the scene manager, the rating system or the host, and keep no state here.
 * The intro passes into an idle loop by itself, and so does the archer after its shot.
 */
#include "screens/GAMELayerMainMenu.h"

#include "data/Shorthands.h"
#include "engine/action/Actions.h"
#include "engine/timeline/NodeFile.h"
#include "engine/timeline/Skeleton.h"
#include "screens/GAMESceneManager.h"
#include "screens/ScreenShape.h"
#include "screens/YanHua.h"
#include "services/GAMEAddition.h"
#include "services/GAMERateSystem.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr YanHuaChances kYanHuaChances{.first = 8, .second = 7};
constexpr std::string_view kIntroAnimation = "tanchu";
constexpr std::string_view kIdleAnimation = "xunhuan";
constexpr std::string_view kShootMovement = "shejian";
constexpr std::string_view kHoverMovement = "daiji";
constexpr float kSecondsToShot = 0.85F;

}  // namespace

bool GAMELayerMainMenu::init() {
    playMusic(SOUND_MUSIC_SELECT_MAIN, true);
    initRootNode(isWideScreen() ? UI_MAINMENU_PAD : UI_MAINMENU);
    initCommonMusicBtn("btn_music");
    initCommonSoundBtn("btn_sound");
    initAction();
    bindButton("btn_play", btnStartTouchEvent);
    bindButton("btn_more", btnMoreTouchEvent).setVisible(false);
    bindButton("btn_rate", btnRateTouchEvent);
    bindButton("btn_leaderboard", btnLeaderBoardTouchEvent);
    playYanHuaEffect(*this, kYanHuaChances);
    return true;
}

void GAMELayerMainMenu::initAction() {
    Timeline* timeline = loadTimeline(resources().getResUi(UI_MAINMENU_BTN_NODE).asText());
    timeline->runOn(*_rootNode);
    timeline->play(kIntroAnimation, Playback::Once);
    // The callback swaps the intro for the idle loop and then removes itself, or it would restart
    // the loop at each last frame. The removal comes last because it replaces the callback that is
    // running.
    timeline->setLastFrameCallback([timeline] {
        timeline->play(kIdleAnimation, Playback::Loop);
        timeline->setLastFrameCallback({});
    });
    initArcher();
}

// The node file starts the shot.
void GAMELayerMainMenu::initArcher() {
    // The sound runs on its own delay, so a change to the shot's timing in the node file needs a
    // new `kSecondsToShot`.
    run(sequence(delay(kSecondsToShot), call([] { playSound(SOUND_EFFECT_SHEJIAN); })));
    auto& archer = widget<Skeleton>("angle");
    archer.setCompletionCallback([&archer](std::string_view movement) {
        // Other movements that complete, the hover included, are ignored here.
        if (movement == kShootMovement) archer.play(kHoverMovement);
    });
}

void GAMELayerMainMenu::keyProcess(KeyCode key) {
    // The menu does not close on the back key but asks the host to end the game.
    if (key == KeyCode::Back) GAMEAddition::getInstance()->exitGame();
}

void GAMELayerMainMenu::btnStartTouchEvent() { GAMESceneManager::getInstance()->gotoSelectScene(); }

void GAMELayerMainMenu::btnMoreTouchEvent() { GAMEAddition::getInstance()->showMoreGame(); }

void GAMELayerMainMenu::btnRateTouchEvent() { GAMERateSystem::getInstance()->gotoRate(); }

void GAMELayerMainMenu::btnLeaderBoardTouchEvent() { GAMEAddition::getInstance()->showLeaderBoard(); }

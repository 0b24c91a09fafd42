/*
 * Judges whether the game has come to rest, by asking the scenes, the scheduler, the popups and
 * the board. isSettled rules out what still moves, then accepts what holds the game up, and asks
 * the board last.
 */
#include "playtest/driver/Settling.h"

#include <algorithm>

#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"
#include "engine/scene/GameThread.h"
#include "engine/scene/SceneController.h"
#include "engine/scene/Scheduler.h"
#include "playtest/driver/OnScreen.h"
#include "screens/GAMELayerLoading.h"
#include "screens/GAMELayerStart.h"
#include "screens/popups/GAMELayerPlayReadyGoals.h"
#include "services/wheel/GAMEZhuanPan.h"

namespace playtest {

using namespace engine;

namespace {

template <class Kind>
bool is(const Node* node) {
    // A null node gives false, so having no current screen is fine.
    return dynamic_cast<const Kind*>(node) != nullptr;
}

/// Popups and tutorial steps are put off until the frame after their cause.
bool isCallDue() { return hasPostedCalls() || (!scenes().isPaused() && scheduler().hasCallsForNextFrame()); }

bool isGoalsIntroShown() {
    const GAMEWorld* world = GAMEWorld::getCurrGameWorld();
    return world && std::ranges::any_of(world->children(), is<GAMELayerPlayReadyGoals>);
}

// Only the top popup is searched, so a wheel further down the stack does not count.
bool isWheelTurning() {
    const GAMELayerPopup::Stack& popups = GAMELayerPopup::layerPopupStack();
    return !popups.empty() && std::ranges::any_of(popups.back()->frontToBack(), [](const Node* node) {
        const auto* wheel = dynamic_cast<const GAMEZhuanPan*>(node);
        return wheel && wheel->isRunning();
    });
}

}  // namespace

bool isBetweenScreens() {
    return scenes().isChanging() || is<GAMELayerStart>(currentScreen()) || is<GAMELayerLoading>(currentScreen());
}

bool isSettled() {
    if (isBetweenScreens() || isCallDue() || GAMELayerPopup::isAnyPopupMoving()) return false;
    if (isGoalsIntroShown() || isWheelTurning()) return false;
    // Must come before the board's test: under a popup or a pause the game waits for an answer,
    // whether the board is idle or not.
    if (!GAMELayerPopup::layerPopupStack().empty() || GAMELayer::isAnyScreenWaiting() || scenes().isPaused())
        return true;
    // A screen without a board has nothing more to wait for.
    const GAMEMatrix* board = currentBoard();
    return !board || board->isIdle();
}

}  // namespace playtest

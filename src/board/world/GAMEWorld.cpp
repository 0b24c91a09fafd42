/*
 * Ties the level together: it builds the screen, fits the board between the bars and chooses the
 * popup for a pause, a lack of moves, a win or a loss. Pausing, by key or by button, waits for an
 * idle matrix. _gamePaused keeps a second pause popup from opening, and _gameWon and _gameOver
 * make the first ending final.
 */
#include "board/world/GAMEWorld.h"

#include "board/Shorthands.h"
#include "board/matrix/GAMEMatrix.h"
#include "core/GameEvents.h"
#include "core/NodeNames.h"
#include "engine/scene/SceneController.h"
#include "screens/popups/GAMELayerPlayFail.h"
#include "screens/popups/GAMELayerPlayNoMoves.h"
#include "screens/popups/GAMELayerPlayPause.h"
#include "screens/popups/GAMELayerPlayReadyGoals.h"
#include "screens/popups/GAMELayerPlayWin.h"
#include "screens/popups/GAMELayerSelectReady.h"
#include "screens/popups/GAMELayerWatchVideo.h"
#include "services/GAMEAddition.h"
#include "services/gifts/GAMELayerShowGemGold.h"

using namespace engine;

namespace {

/// Room for the frame above and below the grid.
constexpr float kBoardMargin = 64;

}  // namespace

GAMEWorld* GAMEWorld::getCurrGameWorld() {
    return dynamic_cast<GAMEWorld*>(GAMEUtility::seekNodeByName(scenes().runningScene(), kGameWorldNodeName));
}

// The order matters: the widgets come from the root node, and doLayout measures both bars and the
// matrix, so it runs after they exist.
bool GAMEWorld::init() {
    initRootNode(UI_PLAY);
    initLevelTarget();
    initBottomBar();
    initUseItemBar();
    initMatrix();
    doLayout();
    listen(EVENT_CHECK_TARGET_COLLECT, [this](Event& event) { onCheckTargetCollectEvent(event); });
    return true;
}

void GAMEWorld::initMatrix() {
    _matrix = _rootNode->attach(GAMEMatrix::createMatrix(levelData()._rows, levelData()._cols), Z_MATRIX);
    _matrix->setName("_matrix_");
}

// The board stands midway between the bars, and shrinks when it is too tall for the room that they leave.
void GAMEWorld::doLayout() {
    const float floor = _bottomBar->bounds().top();
    const float room = _levelTargetBar->bounds().bottom() - floor;
    _matrix->setPosition(_visibleOrigin + Vec2{_visibleSize.width / 2, floor + room / 2});

    // With a room of 800 and a board 900 high, over is 900 + 64 - 800 = 164 and the scale 1 - 164
    // / 900, about 0.82. The board then stands 736 high, which leaves exactly the margin.
    const float height = _matrix->size().height;
    const float over = height + kBoardMargin - room;
    if (over > 0) _matrix->setScale(1 - over / height);
}

void GAMEWorld::onEnterFinished() {
    playMusic(SOUND_MUSIC_PLAY_MAIN, true);
    attach(GAMELayerPlayReadyGoals::create(), kZAnnouncement);
}

// A tutorial step that waits for the booster's bar to go would otherwise outlast the level. Quitting finishes no step.
void GAMEWorld::onExitStarted() {
    if (_usingItem && scenes().isChanging()) events().send(EVENT_ITEM_BAR_HIDED);
}

// Back first closes a booster in use; only a further press can pause.
void GAMEWorld::keyProcess(KeyCode key) {
    if (key != KeyCode::Back) return;
    if (_usingItem) {
        endUseItem();
    } else {
        onPauseButtonClicked();
    }
}

void GAMEWorld::onPauseButtonClicked() {
    if (_matrix->isIdle()) gamePause();
}

void GAMEWorld::goldBagTouchEvent() {
    if (_matrix->isIdle()) GAMELayerPopup::pushLayerPopup(GAMELayerShowGemGold::create());
}

// The flag stays set until gameResume, so repeated calls open no second popup.
void GAMEWorld::gamePause() {
    if (!std::exchange(_gamePaused, true)) GAMELayerPopup::replaceLayerPopup(GAMELayerPlayPause::create());
}

void GAMEWorld::gameResume() { _gamePaused = false; }

// Setting the flag also turns gamePause into a no-op while the offer stands.
void GAMEWorld::gameNoMoves() {
    _gamePaused = true;
    if (GAMEAddition::getInstance()->isCanShowVideoAd()) {
        GAMELayerPopup::replaceLayerPopup(GAMELayerWatchVideo::create());
    } else {
        // Only this popup uses up the first offer; a video shown earlier leaves the flag true.
        GAMELayerPopup::replaceLayerPopup(GAMELayerPlayNoMoves::create(std::exchange(_firstNoMovesOffer, false)));
    }
}

void GAMEWorld::gameBonusTime() {
    _pauseButton->setEnabled(false);
    _goldBagButton->setEnabled(false);
}

void GAMEWorld::gameOver() {
    // The first ending stands: a later win or loss neither changes the flags nor replaces the
    // popup.
    if (hasEnded()) return;
    _gameOver = true;
    GAMELayerPopup::replaceLayerPopup(GAMELayerPlayFail::create());
}

void GAMEWorld::gameWin() {
    if (hasEnded()) return;
    _gameWon = true;
    GAMELayerPopup::replaceLayerPopup(GAMELayerPlayWin::create(_scores));
}

void GAMEWorld::gameRestart() {
    GAMELayerPopup::replaceLayerPopup(GAMELayerSelectReady::createForLevel(levelData()._currLevel));
}

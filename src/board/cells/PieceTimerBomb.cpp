/*
 * Runs the countdown of a bomb piece. Entering the bomb state adds a hidden label and a listener
 * for used moves; setting the number shows the label. Each used move then takes one off, the
 * warning starts at two, and at zero the explosion holds the board before the game is over.
 * Leaving the state stops the listener and removes the label and the warning.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"
#include "core/GameEvents.h"
#include "engine/action/Actions.h"
#include "engine/text/TextLabel.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr std::array bombTimerTextColors{Color{201, 14, 13}, Color{235, 51, 0}, Color{23, 135, 0},
                                         Color{4, 88, 166},  Color{203, 83, 5}, Color{208, 28, 91}};

constexpr int kZTimer = 6;
constexpr Vec2 kTimerPosition{-5, -5};
constexpr float kTimerFontSize = 22;
constexpr float kPulseSeconds = 0.1F;

constexpr int kWarningMoves = 2;
constexpr const char* kWarningName = "bombWarning";
constexpr int kZWarning = 7;
constexpr float kFlushSeconds = 0.2F;

}  // namespace

// The label doubles as the sign that the bomb is armed, so a repeated call with an unchanged state
// does nothing.
void GAMEMatrixCellNormal::updateBombState() {
    const bool isBomb = state() == NORMAL_STATE_BOMB;
    if (isBomb && !_bombTimerLabel) armBomb();
    if (!isBomb && _bombTimerLabel) defuseBomb();
}

void GAMEMatrixCellNormal::armBomb() {
    const TextStyle style{
        .font = kGameFont, .fontSize = kTimerFontSize, .color = bombTimerTextColors[colorIndex()], .box = kCellSize};
    _bombTimerLabel = attach(make<TextLabel>(std::to_string(_bombTimerNum), style), kZTimer);
    _bombTimerLabel->setPosition(kTimerPosition);
    _bombTimerLabel->setVisible(false);
    _bombTimerListener = listen(EVENT_AFTER_USE_MOVE, [this](Event&) { bombStateCustomEventCallBack(); });
}

void GAMEMatrixCellNormal::defuseBomb() {
    stopListening(_bombTimerListener);
    // The pointer is cleared along with the label, so the piece can be armed again later.
    std::exchange(_bombTimerLabel, nullptr)->detach();
    if (Node* warning = childNamed(kWarningName)) warning->detach();
}

void GAMEMatrixCellNormal::setBombTimerNum(int moves) {
    // From here on the label must exist, so updateBombState() has to run after the state is set
    // and before the number is.
    if (state() != NORMAL_STATE_BOMB) return;
    _bombTimerNum = moves;
    _bombTimerLabel->setVisible(true);
    _bombTimerLabel->setText(std::to_string(moves));
    // The two factors nearly cancel out, 1.3 * 0.769 = 0.9997, so the label ends each pulse at
    // about its old size.
    _bombTimerLabel->run(sequence(scaleBy(kPulseSeconds, 1.3F), scaleBy(kPulseSeconds, 0.769F)));
    if (moves == kWarningMoves) showBombWarning();
}

void GAMEMatrixCellNormal::showBombWarning() {
    attach(effectLooped(EFFECT_BAOZHATISHI), kZWarning)->setName(kWarningName);
    // Each round ends on plain white, so the tints don't add up.
    _selfSprite->run(forever(sequence(tintBy(kFlushSeconds, -127, -255, -127), tintTo(kFlushSeconds, kWhite))));
}

void GAMEMatrixCellNormal::bombStateCustomEventCallBack() {
    // An insect may have taken the slot earlier in this very dispatch.
    if (!standsInGrid()) return;
    // The number stops at 0: 3 becomes 2, 1 becomes 0, and 0 stays 0.
    setBombTimerNum(std::max(_bombTimerNum, 1) - 1);
    if (_bombTimerNum == 0 && GAMEWorld::getCurrGameWorld()) explode();
}

void GAMEMatrixCellNormal::explode() {
    setVisible(false);
    board()->holdForEffect(EFFECT_BAOZHA_QUANPING, position(), Z_TOP, [] {
        // The world is looked up again, since it may have gone while the effect played.
        if (GAMEWorld* world = GAMEWorld::getCurrGameWorld()) world->gameOver();
    });
    playSound(SOUND_EFFECT_BOMB_EXPLODE);
}

/*
 * Keeps the goals and the moves and shows both in the top bar. A collect event raises a goal's
 * count at once, while the number on screen drops only when the icon's flight ends, so
 * checkFinishLevelTarget does not depend on the animation. Changes to the moves pass through
 * setMovesNum, which also updates the wiggle of the booster button.
 */
#include "board/Shorthands.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"
#include "board/world/Swoop.h"
#include "core/Saturating.h"
#include "engine/base/Log.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int kGoalSlots = 4;
constexpr int kExtraMoves = 5;
constexpr float kTickScale = 0.6F;
constexpr float kSecondsBeforeFlight = 0.1F;
constexpr float kSecondsBetweenFlights = 0.08F;
constexpr float kFlightSeconds = 0.7F;
constexpr float kFlightShrink = 0.9F;
constexpr float kMovesPulseSeconds = 0.1F;
constexpr float kMovesPulseScale = 1.4F;

}  // namespace

void GAMEWorld::initLevelTarget() {
    _levelTargetBar = &widget("level_target_bar");
    _levelTargetBar->setZOrder(Z_TOP_BAR);
    initTargets();

    _movesLabel = &widgetIn<Label>(_levelTargetBar, "moves_num");
    setMovesNum(levelData()._moves);
    // _currLevel counts from 0, the label from 1.
    widgetIn<Label>(_levelTargetBar, "level_num").setText(formatted("~%d~", levelData()._currLevel + 1));
    initScoreBar();
    _pauseButton = &bindButton(widgetIn<Button>(_levelTargetBar, "btn_pause"), [this] { onPauseButtonClicked(); });
}

void GAMEWorld::initTargets() {
    const GAMEDataLevel& level = levelData();
    for (int i = 0; i < kGoalSlots; ++i) {
        Node& slot = widgetIn(_levelTargetBar, formatted("play_target_%d", i + 1));
        if (i >= level.getNumOfTargetTypes()) {
            slot.setVisible(false);
            continue;
        }
        const std::string name = level.getTargetTypesCreateStr(i);
        const int need = level.getTargetTypeTargetNum(i);
        widgetIn<Sprite>(&slot, "target_sprite")
            .setTexture(resources().getResTexture(GAMEDataLevel::getImgIDByString(name)));
        // The flights keep references to these elements, so _targets must not grow after this
        // loop. shownNum starts at the full need because refreshTargetNum only lowers it.
        _targets.push_back(
            {.name = name, .needNum = need, .shownNum = need, .numLabel = &widgetIn<Label>(&slot, "target_num")});
        refreshTargetNum(_targets.back(), need);
    }
}

// A level without goals counts as finished.
bool GAMEWorld::checkFinishLevelTarget() const { return std::ranges::all_of(_targets, &Target::isComplete); }

bool GAMEWorld::isTargetCollectOk(std::string_view name) const {
    const auto target = std::ranges::find(_targets, name, &Target::name);
    // A name that is no goal of this level also counts as collected.
    return target == _targets.end() || target->isComplete();
}

void GAMEWorld::onCheckTargetCollectEvent(const Event& event) {
    if (const auto* collected = event.payload<TargetCollectData>()) collectTargetCell(*collected);
}

void GAMEWorld::collectTargetCell(const TargetCollectData& collected) {
    for (Target& target : _targets) {
        // Completed goals are skipped, so collectNum stops at needNum and a surplus cell sends no
        // icon.
        if (target.name != collected.name || target.isComplete()) continue;
        ++target.collectNum;
        if (target.isComplete()) markTargetComplete(target);
        flyCollectedTarget(collected, target);
    }
}

void GAMEWorld::markTargetComplete(const Target& target) {
    target.numLabel->setVisible(false);
    Sprite* tick = target.numLabel->parent()->attach(spriteOf(IMG_PLAY_YES));
    tick->setPosition(target.numLabel->position());
    tick->setScale(kTickScale);
    playSound(SOUND_EFFECT_COLLECT_OK);
}

void GAMEWorld::flyCollectedTarget(const TargetCollectData& collected, Target& target) {
    const int remaining = target.needNum - target.collectNum;
    const GAME_RES_IMG_ID picture = GAMEDataLevel::getImgIDByString(collected.name);
    // With no picture to fly, the label changes right away.
    if (picture == IMG_NONE) return refreshTargetNum(target, remaining);

    // The icon is a child of the matrix, which doLayout may have scaled, so both ends of the
    // flight are converted into its space.
    const Vec2 from = _matrix->toLocal(collected.worldPos);
    const Vec2 to = _matrix->toLocal(target.numLabel->parent()->worldPosition());
    Sprite* icon = _matrix->attach(spriteOf(picture), Z_GOAL_ICON);
    icon->setPosition(from);
    icon->scaleToSize(kCellSize);
    // Icons of one group leave one after another: index 3 waits 3 * 0.08 + 0.1 = 0.34 seconds. The
    // callback holds the remainder as it was at this collection, not at landing.
    icon->run(sequence(delay(static_cast<float>(collected.groupIndex) * kSecondsBetweenFlights + kSecondsBeforeFlight),
                       swoop(kFlightSeconds, from, to, kFlightShrink),
                       call([&target, remaining] { refreshTargetNum(target, remaining); }), removeSelf()));
}

// Icons overtake each other; the label never counts back up.
void GAMEWorld::refreshTargetNum(Target& target, int remaining) {
    // If the icon for 5 lands before the one for 6, the label stays at 5.
    target.shownNum = std::min(target.shownNum, remaining);
    target.numLabel->setText(std::to_string(target.shownNum));
}

void GAMEWorld::setMovesNum(int movesNum) {
    // Negative input becomes 0, the value at which checkLevelTargetFail turns true.
    _movesNum = std::max(movesNum, 0);
    _movesLabel->setText(std::to_string(_movesNum));
    _movesLabel->run(sequence(scaleTo(kMovesPulseSeconds, kMovesPulseScale), scaleTo(kMovesPulseSeconds, 1)));
    updateAddMovesWiggle();
}

void GAMEWorld::addExtraMoves() { setMovesNum(saturatingAdd(_movesNum, kExtraMoves)); }

/*
 * Counts a caged block's health down and keeps the number, cage picture and animation in step with
 * it. Blasts enter through destroy(param), which drops them once _hitThisMove is set and otherwise
 * passes them to trigged. That method takes the point through beAttack and, at zero health, runs
 * the private destroy and awards the score. The flag is cleared after each move.
 */
#include "board/cells/GAMEMatrixCellAnimal.h"

#include "board/Shorthands.h"
#include "board/matrix/GAMEMatrix.h"
#include "core/GameEvents.h"
#include "engine/base/Log.h"
#include "engine/text/TextLabel.h"
#include "engine/timeline/NodeFile.h"

using namespace engine;

namespace {

constexpr int kBaseScore = 5000;
constexpr int kCageStages = 8;
// From the cell's own slot, the bottom-right one, the middle of the block lies half a cell to the
// left and half a cell up.
constexpr Vec2 kBlockCenter = kCellSize.at({-0.5F, 0.5F});
constexpr int kZAnimal = 1;
constexpr int kZCage = 2;
constexpr Vec2 kHealthPosition{64, 16};

constexpr std::string_view kIdle = "daiji";
constexpr std::string_view kCheering = "kaixin";

std::string cageFrameName(int stage) { return formatted("images/game_cell_animal_longzi%d.png", stage); }

}  // namespace

bool GAMEMatrixCellAnimal::init(Slot corner) {
    initUnmatchable(CELL_TYPE_ANIMAL, "animal", Mobility::Fixed, kBaseScore);
    // A negative level value counts as 0, and such an animal is freed by its first hit.
    _health = _maxHealth = std::max(levelData()._bossHealth, 0);
    _corner = corner;
    initAnimal();
    initCage();
    listen(EVENT_AFTER_USE_MOVE, [this](Event&) { _hitThisMove = false; });
    return true;
}

void GAMEMatrixCellAnimal::initAnimal() {
    const std::string nodeFile = effectPath(EFFECT_GAME_CELL_ANIMAL1);
    _animalNode = attach(loadNodeFile(nodeFile), kZAnimal);
    _animalNode->setPosition(kBlockCenter);
    _animalTimeline = loadTimeline(nodeFile);
    _animalTimeline->runOn(*_animalNode);
    _animalTimeline->play(kIdle, Playback::Loop);
    // The callback also fires after the single cheering run started by beAttack, which is how the
    // animal returns to idling.
    _animalTimeline->setLastFrameCallback([this] { _animalTimeline->play(kIdle, Playback::Loop); });
}

void GAMEMatrixCellAnimal::initCage() {
    spriteFrames().load("images/game_cell_animal_and_chongzi.plist");
    _cageSprite = attach(resources().getSpriteBySpriteFrameName(cageFrameName(1)), kZCage);
    _cageSprite->setPosition(kBlockCenter);

    const TextStyle style{.font = kGameFont,
                          .fontSize = 20,
                          .color = {252, 88, 129},
                          .shadow = {.color = {178, 11, 53}, .offset = {2, -2}}};
    _healthLabel = _cageSprite->attach(make<TextLabel>(std::to_string(_health), style));
    _healthLabel->setPosition(kHealthPosition);
}

MatrixCellResult GAMEMatrixCellAnimal::destroy(const MatrixCellParam& param) {
    return _hitThisMove ? MatrixCellResult{} : trigged(param);
}

MatrixCellResult GAMEMatrixCellAnimal::trigged(const MatrixCellParam& param) {
    if (isGone()) return {};
    // Set for hits from neighbours too, so a blast that comes later in the same move is dropped,
    // while further neighbours still count.
    _hitThisMove = true;
    beAttack();
    if (_health > 0) return {.handled = true};

    destroy();
    return award(calculateScores(param), false);
}

void GAMEMatrixCellAnimal::beAttack() {
    _health = std::max(_health - 1, 0);
    _healthLabel->setText(std::to_string(_health));
    _animalTimeline->play(kCheering, Playback::Once);
    // If no frame of that name is found, the cage keeps its present picture.
    if (const SpriteFrame* frame = spriteFrames().find(cageFrameName(cageStage()))) _cageSprite->setFrame(*frame);
}

int GAMEMatrixCellAnimal::cageStage() const {
    // Returning here also keeps a _maxHealth of 0 out of the division below.
    if (_health == 0) return kCageStages;
    const float damage = 1 - static_cast<float>(_health) / static_cast<float>(_maxHealth);
    // Rounds down, but never below the first picture. With 10 points at the start, 7 left give 8 *
    // 0.3 = 2.4 and so stage 2, while 9 left give 0.8, which is raised to 1.
    return std::max(static_cast<int>(kCageStages * damage), 1);
}

void GAMEMatrixCellAnimal::destroy() {
    beginDestroy();
    hideChildren();
    finishDestroyAfter(0);
    board()->playEffect(EFFECT_TIELONGXIAOCHU, position() + kBlockCenter, Z_TOP);
}

void GAMEMatrixCellAnimal::leaveGrid() { board()->removeAnimalFromMatrix(_corner); }

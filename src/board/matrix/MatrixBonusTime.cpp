/*
 * Turns leftover moves into explosions and points, then ends the level as won. updateSuperTime()
 * does one step per call: let cells move, set off specials, clear lines or shoot stars. A star
 * makes a piece special, a later call sets it off, and this goes on until no moves remain. Work
 * that finishes later takes a lock with MATRIX_EVENT_LOCK and returns it with one
 * MATRIX_EVENT_UNLOCK.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/cells/GAMEMatrixCellNull.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/matrix/GAMEShootingStar.h"
#include "board/world/GAMEWorld.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kSecondsBetweenExplosions = 0.05F;
constexpr int kStarsPerVolley = 4;
constexpr float kStarFlightSeconds = 0.3F;
constexpr float kSecondsBetweenStars = 0.2F;
constexpr int kStarScore = 2500;
constexpr float kSecondsBeforeWin = 0.05F;

bool goesOff(GAMEMatrixCell* cell) {
    const GAMEMatrixCellNormal* piece = asPiece(cell);
    return piece ? piece->isMultipleDestroyState() : cell->_cellType == CELL_TYPE_5XIAO;
}

}  // namespace

void GAMEMatrix::bonusTimeTip() {
    GAMEWorld::getCurrGameWorld()->gameBonusTime();
    playSound(SOUND_EFFECT_BONUS_TIME);
    holdForEffect(EFFECT_TEXT_BONUSTIME, screenCenter(), Z_TOP);

    const auto sparkle = [this](const Sprite* framePiece) {
        if (!framePiece) return;
        attach(ParticleSystem::fromFile("particle/particle_supermode.plist"), Z_BONUS_PARTICLES)
            ->setPosition(framePiece->position());
    };
    std::ranges::for_each(_aroundSprites, sparkle);
    for (GAMEMatrixCell* hole : cellsOfType(CELL_TYPE_NULL))
        std::ranges::for_each(static_cast<GAMEMatrixCellNull*>(hole)->getFourSprites(), sparkle);
}

void GAMEMatrix::updateSuperTime(GAMEWorld& world) {
    // The order matters: stars are shot only when nothing moves, no special is waiting and no line
    // is left, so one volley has played out before the next.
    if (matrixCellMoveCheck() || checkExplodeSpecialSuperTime()) return;
    if (hasLines()) return cellsDestroy();
    if (checkLinedCell() || checkShootSpecialSuperTime(world)) return;
    if (world._movesNum == 0) levelComplete();
}

bool GAMEMatrix::checkExplodeSpecialSuperTime() {
    int count = 0;
    for (const CellRef& cell : cells()) {
        if (!goesOff(cell)) continue;
        processEvent(MATRIX_EVENT_LOCK);
        // The delays spread the blasts: the first is due at once, the fourth after 0.15 seconds.
        // The count also gives each call a name of its own.
        callLater(formatted("explodeSuperTime%d", count), static_cast<float>(count) * kSecondsBetweenExplosions,
                  [this, cell] {
                      processEvent(MATRIX_EVENT_UNLOCK);
                      cell->destroy({});
                  });
        ++count;
    }
    return count > 0;
}

bool GAMEMatrix::checkShootSpecialSuperTime(GAMEWorld& world) {
    if (world._movesNum == 0) return false;
    Pieces candidates = pieces();
    // With no piece left to hit, the remaining moves are dropped; otherwise updateSuperTime()
    // would not see zero and the level would not end.
    if (candidates.empty()) {
        world.setMovesNum(0);
        return false;
    }

    _fallsInARow = 0;
    // With 3 moves and 20 pieces, three stars leave after 0, 0.2 and 0.4 seconds.
    const int count = std::min({kStarsPerVolley, world._movesNum, static_cast<int>(candidates.size())});
    for (int i = 0; i < count; ++i)
        shootStar(world, takeRandom(candidates), static_cast<float>(i) * kSecondsBetweenStars);
    return true;
}

void GAMEMatrix::shootStar(GAMEWorld& world, GAMEMatrixCellNormal* piece, float delay) {
    // Something else may destroy the piece during the flight, so the reference keeps it alive and
    // isGone() is asked on landing. The move is used up and the points are given either way.
    const auto arrive = [this, &world, piece = RefPtr(piece)] {
        processEvent(MATRIX_EVENT_UNLOCK);
        if (!piece->isGone()) piece->setNormalCellState(NORMAL_STATE_HOR);
        world.setMovesNum(world._movesNum - 1);
        showScoresNum(kStarScore, piece->position());
    };
    auto* star = world.attach(GAMEShootingStar::create(spriteOf(IMG_SHOOTTING_STAR_1)), GAMEWorld::kZFlyingIcon);
    star->setPosition(world.movesLabelPosition());
    processEvent(MATRIX_EVENT_LOCK);
    star->fly(kStarFlightSeconds, world.toLocal(piece->worldPosition()), arrive, delay);
}

void GAMEMatrix::levelComplete() {
    processEvent(MATRIX_EVENT_LOCK);
    callLater("levelComplete", kSecondsBeforeWin, [this] { levelCompleteCallBack(); });
}

void GAMEMatrix::levelCompleteCallBack() {
    processEvent(MATRIX_EVENT_UNLOCK);
    // The world is looked up afresh because this runs after a delay, when there may be none.
    if (GAMEWorld* world = GAMEWorld::getCurrGameWorld()) world->gameWin();
}

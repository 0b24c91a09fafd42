/*
 * Plays the board's effects, beams, score numbers and praise. playEffect() is the base: at the
 * last frame it removes its node and calls back. holdForEffect() and beamAt() build on it and hold
 * a lock from the start until that callback, so the work passed to them begins once their own lock
 * is returned. A beam runs from beamAt() through wuXiaoFly() to playEffect().
 */
#include "board/Shorthands.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/matrix/Heading.h"
#include "core/GameEvents.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/View.h"
#include "engine/text/BitmapLabel.h"
#include "engine/timeline/NodeFile.h"

using namespace engine;
using namespace engine::actions;

namespace {

/// The beam's effect is drawn this long, pointing right.
constexpr float kBeamLength = 227;
constexpr float kScoreSeconds = 1.2F;
constexpr float kScoreStartScale = 0.7F;

struct Praise {
    GAME_RES_SOUND_ID sound;
    GAME_RES_EFFECT_ID effect;
};

constexpr int kFirstPraisedCascade = 3;
constexpr std::array kPraises{
    Praise{SOUND_EFFECT_COMBO_GOOD, EFFECT_TEXT_GOOD},
    Praise{SOUND_EFFECT_COMBO_GREAT, EFFECT_TEXT_GREAT},
    Praise{SOUND_EFFECT_COMBO_LUMBRY, EFFECT_TEXT_LUMBRY},
    Praise{SOUND_EFFECT_COMBO_DELICIOUS, EFFECT_TEXT_DELICIOUS},
    Praise{SOUND_EFFECT_COMBO_PERFECT, EFFECT_TEXT_PERFECT},
    Praise{SOUND_EFFECT_COMBO_EXCELLENT, EFFECT_TEXT_EXCELLENT},
    Praise{SOUND_EFFECT_COMBO_AMAZING, EFFECT_TEXT_AMAZING},
    Praise{SOUND_EFFECT_COMBO_UNBELIEVABLE, EFFECT_TEXT_UNBELIEVABLE},
};

}  // namespace

// Returns the node so that callers can turn or stretch it while it plays. It is detached at the
// last frame, so the pointer should not be kept.
Node* GAMEMatrix::playEffect(GAME_RES_EFFECT_ID effect, Vec2 point, BoardZOrder zOrder, Callback done) {
    const std::string nodeFile = effectPath(effect);
    Node* node = attach(loadNodeFile(nodeFile), zOrder);
    node->setPosition(point);
    GAMEUtility::playTimeline(nodeFile, *node, Playback::Once)->setLastFrameCallback([node, done = std::move(done)] {
        node->detach();
        if (done) done();
    });
    return node;
}

Node* GAMEMatrix::holdForEffect(GAME_RES_EFFECT_ID effect, Vec2 point, BoardZOrder zOrder, Callback done) {
    processEvent(MATRIX_EVENT_LOCK);
    return playEffect(effect, point, zOrder, [this, done = std::move(done)] {
        processEvent(MATRIX_EVENT_UNLOCK);
        if (done) done();
    });
}

void GAMEMatrix::wuXiaoFly(Vec2 from, Vec2 to, Callback landed) {
    Node* beam = playEffect(EFFECT_WUXIAO_FLY, from, Z_BLAST_EFFECT, std::move(landed));
    beam->setRotation(rotationTowards(from, to));
    // Only the length is stretched: a distance of 454 gives a scale of 2, and two equal points
    // give 0.
    beam->setScale({(to - from).length() / kBeamLength, 1});
}

void GAMEMatrix::beamAt(Vec2 from, GAMEMatrixCell* target, Callback hit) {
    processEvent(MATRIX_EVENT_LOCK);
    // Another special may destroy the target while the beam is in the air.
    wuXiaoFly(from, target->position(), [this, target = RefPtr(target), hit = std::move(hit)] {
        // The lock is returned even if the target is gone; only hit is skipped then.
        processEvent(MATRIX_EVENT_UNLOCK);
        if (!target->isGone()) hit();
    });
}

void GAMEMatrix::beamDestroy(Vec2 from, const CellList& targets, float scoreRate) {
    for (GAMEMatrixCell* target : targets) {
        // A plain pointer is enough here, because beamAt() holds a reference to the same target
        // until hit has run.
        beamAt(from, target, [target, scoreRate] { target->destroy(MatrixCellParam::withRate(scoreRate)); });
    }
}

CellType GAMEMatrix::randomColorAround(Slot slot) const {
    std::vector<CellType> colors;
    for (const Direction side : kNeighbours) {
        const GAMEMatrixCell* cell = _matrixCells[slot + side];
        // Repeats stay in the list, so a colour found on two of three coloured neighbours fills
        // two of the three places in the draw.
        if (cell && cell->isColored()) colors.push_back(cell->_cellType);
    }
    if (!colors.empty()) return colors[randomIndex(colors)];
    return static_cast<CellType>(GAMEUtility::RandomInt(CELL_TYPE_NORMAL1, CELL_TYPE_NORMAL6));
}

void GAMEMatrix::showScoresNum(int score, Vec2 point) {
    auto* label = attach(make<BitmapLabel>(std::to_string(score), "fonts/play_num.fnt"), Z_TOP);
    label->setPosition(point);
    label->setScale(kScoreStartScale);
    label->run(sequence(together(scaleTo(kScoreSeconds, 1), fadeOut(kScoreSeconds)), removeSelf()));
    // The points are sent at once, not when the label has faded. The pointer leads to the
    // parameter, so listeners must read it before send() returns.
    events().send(EVENT_ADD_SCORES, &score);
}

Vec2 GAMEMatrix::screenCenter() const { return toLocal(view().visibleSize().center()); }

void GAMEMatrix::lianXiaoTips() {
    // This also keeps the subtraction below from going negative, which would wrap round as an
    // unsigned index and pick the last praise.
    if (_lianXiaoTimes < kFirstPraisedCascade) return;
    logLine("_lianXiaoTimes = %d", _lianXiaoTimes);
    // A count of 3 gives the first praise and 10 the eighth and last; anything higher stays there.
    const Praise& praise = kPraises[std::min<std::size_t>(_lianXiaoTimes - kFirstPraisedCascade, kPraises.size() - 1)];
    playEffect(praise.effect, screenCenter(), Z_TOP);
    playSound(praise.sound);
    _lianXiaoTimes = 0;
}

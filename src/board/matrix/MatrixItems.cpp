/*
 * Turns plain pieces into boosters, each delivered by an icon that flies in from off screen. An
 * icon locks the board when it is launched and unlocks it on landing, when landItem changes the
 * piece. Several icons hold one lock each, so play waits for the last of them.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCell5Xiao.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/matrix/GAMEMatrix.h"
#include "engine/action/Actions.h"
#include "engine/platform/View.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float kIconScale = 0.7F;
constexpr float kOffScreen = 50;
constexpr float kSecondsBetweenIcons = 0.1F;
constexpr float kFlightSeconds = 1;
constexpr float kFadeSeconds = 0.8F;
constexpr float kFadeGrowth = 1.6F;

// For ITEM_ROW, ITEM_COLUMN and ITEM_AREA.
constexpr std::array kItemStates{NORMAL_STATE_HOR, NORMAL_STATE_VEC, NORMAL_STATE_RANGE};

Sprite* makeIcon(itemId id) {
    Sprite* icon = GAMEItems::getInstance()->getItemWaiBuIcon(id);
    icon->setScale(kIconScale);
    icon->attach(ParticleSystem::fromFile("particle/play_particle_mofabang.plist"))
        ->setPosition(icon->size().center() * kIconScale);
    return icon;
}

}  // namespace

GAMEMatrix::Pieces GAMEMatrix::itemCandidates() const {
    Pieces candidates = pieces();
    std::erase_if(candidates,
                  [](const GAMEMatrixCellNormal* piece) { return piece->isSpecialState() || piece->isLock(); });
    return candidates;
}

void GAMEMatrix::initItemCells() {
    Pieces candidates = itemCandidates();
    int order = 0;
    for (const itemId id : kWaiBuItems) {
        // The order staggers the icons: the third has order 2, sets off after 0.2 seconds and
        // lands after 1.2. An item with no uses left takes no place in the order.
        if (GAMEItems::getInstance()->getItemWaiBuLeftUseTimes(id) > 0) replaceCellToItemCell(candidates, id, order++);
    }
    // Until now a game that ended gave the gold back at its next start.
    currency().spendHeldGolds();
}

void GAMEMatrix::giveItemCell() {
    Pieces candidates = itemCandidates();
    if (!candidates.empty())
        replaceCellToItemCell(candidates, GAMEUtility::RandomInt(0, 1) == 1 ? ITEM_COLUMN : ITEM_ROW, 0);
}

bool GAMEMatrix::replaceCellToItemCell(Pieces& candidates, itemId id, int order) {
    if (candidates.empty()) return false;
    // The counted reference keeps the piece alive until the icon lands, even if the board lets go
    // of it earlier.
    const RefPtr piece = takeRandom(candidates);
    const Vec2 target = piece->position();

    // The icon comes from the far side of the screen.
    const float startOnScreen = target.x < 0 ? view().visibleSize().width + kOffScreen : -kOffScreen;
    Sprite* icon = attach(makeIcon(id), Z_CELL);
    icon->setPosition({toLocal({startOnScreen, 0}).x, target.y});

    processEvent(MATRIX_EVENT_LOCK);
    const auto land = [this, piece, id] {
        // A piece that is gone gets no booster, but the lock is released either way; if it stayed,
        // update would return early on each frame.
        if (!piece->isGone()) landItem(*piece, id);
        processEvent(MATRIX_EVENT_UNLOCK);
    };
    icon->run(sequence(delay(static_cast<float>(order) * kSecondsBetweenIcons),
                       jumpTo(kFlightSeconds, target, kCellSize.height, {Easing::SineInOut}), call(land),
                       together(fadeOut(kFadeSeconds), scaleBy(kFadeSeconds, kFadeGrowth)), removeSelf()));
    return true;
}

void GAMEMatrix::landItem(GAMEMatrixCellNormal& piece, itemId id) {
    playEffect(EFFECT_GLOW, piece.position(), Z_BOOSTER_GLOW);
    // The colour bomb is a cell of another class, so it has to replace the piece. The other
    // boosters are states of the same piece.
    if (id == ITEM_COLOR_BOMB) {
        replaceCell(piece, GAMEMatrixCell5Xiao::create());
    } else {
        // The id itself is the index, so the three ids must run from 0 to 2 in the order of the
        // array.
        piece.setNormalCellState(kItemStates[id]);
    }
}

/*
 * Decides what a mystery piece turns into when it is destroyed, and carries it out. A name is
 * drawn by the level's weights; it then either puts a new special in the piece's slot or credits
 * gems or gold and lets an icon fly to the bag. The two steps share only the outcome's name.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"
#include "core/GAMEUtility.h"
#include "core/WeightedDraw.h"
#include "engine/action/Actions.h"

using namespace engine;
using namespace engine::actions;

namespace {

// The position of a name is the position of its weight in the level's ratios, so the order must
// not change.
constexpr std::array<std::string_view, 6> shenMiOutcomeNames{"hor", "vec", "range", "wuXiao", "gem", "gold"};

struct Treasure {
    int gems = 0;
    int gold = 0;
    GAME_RES_IMG_ID picture;
    GAME_RES_UI_ID arrivalText;
};

constexpr Treasure kGem{.gems = 1, .picture = IMG_UI_SHOP_UI_DIAMONDS_00, .arrivalText = UI_PLAY_TEXT_ADD_GEM};
constexpr Treasure kGold{.gold = 1000, .picture = IMG_UI_SHOP_UI_GOLD_00, .arrivalText = UI_PLAY_TEXT_ADD_GOLD};

constexpr float kTreasureScale = 0.7F;
constexpr float kJumpSeconds = 0.6F;
constexpr float kJumpHeight = 320;

// The point is in the world's own space, so callers convert with toLocal() first.
Node* showOn(GAMEWorld& world, Node* node, Vec2 point) {
    world.attach(node, GAMEWorld::kZFlyingIcon);
    node->setPosition(point);
    node->setScale(kTreasureScale);
    return node;
}

// The currency is credited before the flight starts, so without a bag on screen the player misses
// only the animation.
void grant(const Treasure& treasure, GAMEWorld& world, Vec2 foundAt) {
    if (treasure.gems > 0) currency().addGems(treasure.gems);
    if (treasure.gold > 0) currency().addGolds(treasure.gold);

    const Node* bag = GAMEUtility::seekNodeByName(&world, "gold_bag");
    if (!bag) return;
    const Vec2 target = world.toLocal(bag->worldPosition());
    // This runs after grant() has returned, so the treasure and the target are captured by value.
    const auto arrive = [&world, treasure, target] {
        showOn(world, GAMEUtility::runCommonActionTimeLine(treasure.arrivalText, Playback::Once), target);
        playSound(SOUND_EFFECT_GET_GEM);
    };
    Node* icon = showOn(world, spriteOf(treasure.picture), world.toLocal(foundAt));
    icon->run(sequence(jumpTo(kJumpSeconds, target, kJumpHeight), call(arrive), removeSelf()));
}

}  // namespace

std::string_view GAMEMatrixCellNormal::drawShenMiOutcome() {
    const std::vector<float>& ratios = levelData()._shenMiRatios;
    const std::size_t index = weightedIndex(ratios, drawFraction());
    // Without ratios, or with an index past the six names, as a seventh ratio could give, the
    // weights are dropped and a name is picked at random.
    const bool isDecided = !ratios.empty() && index < shenMiOutcomeNames.size();
    return shenMiOutcomeNames[isDecided ? index : randomIndex(shenMiOutcomeNames)];
}

void GAMEMatrixCellNormal::processShenMi(std::string_view outcome) {
    GAMEWorld* world = GAMEWorld::getCurrGameWorld();
    if (!world) return;

    // The sweepers and the area bomb keep the colour of the piece; the colour bomb is made without
    // one.
    if (outcome == "hor") board()->placeSpecial(createSpecial(_cellType, NORMAL_STATE_HOR), slot());
    if (outcome == "vec") board()->placeSpecial(createSpecial(_cellType, NORMAL_STATE_VEC), slot());
    if (outcome == "range") board()->placeSpecial(createSpecial(_cellType, NORMAL_STATE_RANGE), slot());
    if (outcome == "wuXiao") board()->placeSpecial(GAMEMatrixCell::create("5xiao"), slot());
    if (outcome == "gem") grant(kGem, *world, worldPosition());
    if (outcome == "gold") grant(kGold, *world, worldPosition());
}

/*
 * Stacks the map pieces into one tall scrolling road, finds the level nodes in it by name and
 * marks them with the player's progress. The order in init matters: the level nodes exist only
 * once the pieces are stacked, and the first scroll position, set on entering, needs the place of
 * the current level. The sky lies behind the road and moves by a fraction of its scroll, worked
 * out anew after each jump, update and drag. A touch that ends near the height where it began is
 * matched against the unlocked levels.
 */
#include "screens/GAMELayerSelectMap.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/GAMEUtility.h"
#include "data/GAMEDataManager.h"
#include "data/Shorthands.h"
#include "engine/base/Log.h"
#include "engine/files/DataFiles.h"
#include "engine/platform/View.h"
#include "engine/scene/Sprite.h"
#include "screens/YanHua.h"
#include "screens/popups/GAMELayerSelectReady.h"
#include "services/shops/GAMELayerBuyLife.h"

using namespace engine;

namespace {

constexpr int kPieceNum = 18;
constexpr int kMarkerZOrder = 1;
constexpr float kTouchMoveLimit = 5;
constexpr YanHuaChances kYanHuaChances{.first = 7, .second = 6};
constexpr std::string_view kLevelNodePrefix = "level_";
constexpr auto kGrayShader = "shaders/gray.fsh";

struct StarSlot {
    /// From the middle of the level node's top edge.
    Vec2 offset;
    float rotation;
};

// Left, middle and right. The outer two sit 10 lower and lean 30 degrees to either side, 330 being
// the same turn as -30.
constexpr std::array kStarSlots{StarSlot{{-35, -18}, 330}, StarSlot{{0, -8}, 0}, StarSlot{{35, -18}, 30}};
constexpr float kStarScale = 0.8F;

/// The number in a name such as "level_12", or 0 for any other name.
int levelNumberIn(std::string_view name) {
    if (!name.starts_with(kLevelNodePrefix)) return 0;
    int number = 0;
    const char* end = name.data() + name.size();
    // The digits have to reach the end of the name: "level_12" gives 12, while "level_12b" stops
    // at the b and gives 0. With no digits, or too many for an int, the number stays 0, so 0 comes
    // out as well.
    const bool whole = std::from_chars(name.data() + kLevelNodePrefix.size(), end, number).ptr == end;
    return whole && isLevelIndex(number - 1) ? number : 0;
}

void stackOnTop(Node& stack, Node* part) {
    const Size below = stack.size();
    // The part starts where the stack ended. A stack of 640 by 900 that gets a part of 700 by 500
    // puts it at y 900 and grows to 700 by 1400.
    stack.attach(part)->setPosition({0, below.height});
    stack.setSize({std::max(below.width, part->size().width), below.height + part->size().height});
}

ShaderProgram* loadGrayProgram() {
    auto source = dataFiles().read(kGrayShader);
    // Null when the shader file cannot be read; the map is still built.
    return source ? make<ShaderProgram>(kGrayShader, std::move(*source)) : nullptr;
}

void turnGray(Node& level, ShaderProgram* grayProgram) {
    level.setProgram(grayProgram);
    // Reaches the direct children only, not nodes nested deeper.
    for (Node* child : level.children()) child->setProgram(grayProgram);
}

void chooseLevel(int index) {
    // Without a life nothing more happens here, and the sound waits until there is a popup to
    // push.
    if (!GAMELayerBuyLife::requireLife()) return;
    auto* popup = GAMELayerSelectReady::createForLevel(index);
    if (!popup) return;
    playSound(SOUND_EFFECT_BTN_PRESSED);
    GAMELayerPopup::pushLayerPopup(popup);
}

}  // namespace

bool GAMELayerSelectMap::init() {
    setSize(view().visibleSize());
    stackPieces();
    initLevelNode();
    initBgLayout();
    return true;
}

void GAMELayerSelectMap::stackPieces() {
    // Numbered from 1 and stacked upwards, so the first piece is the bottom of the road.
    for (int number = 1; number <= kPieceNum; ++number) {
        const Value& file = resources().getResUi(formatted("map_%02d_csb", number));
        Node* piece = GAMEUtility::runCommonActionTimeLine(file.asText(), Playback::Loop);
        piece->setTag(number);
        stackOnTop(content(), piece);
    }
}

// One walk of the tree finds them all; a search for each name would walk it 204 times.
void GAMELayerSelectMap::collectLevelNodes(const Node& parent) {
    for (Node* child : parent.children()) {
        // If two nodes carry the same number, the first one found is kept.
        if (const int number = levelNumberIn(child->name())) _levelNodes.try_emplace(number, child);
        collectLevelNodes(*child);
    }
}

void GAMELayerSelectMap::initLevelNode() {
    collectLevelNodes(content());
    // Only logged: a level without a node has no entry here, so it is neither marked nor tapped.
    if (_levelNodes.size() != kLevelCount) logWarning("the map has %zu of %d levels", _levelNodes.size(), kLevelCount);

    const int unlocked = levelData()._unlockLevel;
    ShaderProgram* grayProgram = loadGrayProgram();
    for (const auto& [number, level] : _levelNodes) {
        if (number == unlocked) markCurrentLevel(*level);
        // With level 12 unlocked, 1 to 12 get their stars, 12 the marker too, and 13 onwards turn
        // gray. The stars go by index, one less than the number.
        if (number <= unlocked) {
            drawLevelStar(*level, number - 1);
        } else {
            turnGray(*level, grayProgram);
        }
    }
}

void GAMELayerSelectMap::markCurrentLevel(const Node& level) {
    // Kept in the content's own space, which scrolling does not change, so initMapPosition can use
    // it later.
    _currLevelPosition = content().toLocal(level.worldPosition());
    Node* marker = GAMEUtility::runCommonActionTimeLine(UI_SELECT_EFFECT_XUANGUAN, Playback::Loop);
    content().attach(marker, kMarkerZOrder)->setPosition(_currLevelPosition);
}

void GAMELayerSelectMap::drawLevelStar(const Node& level, int index) {
    const int stars = GAMEDataManager::_dataStar->getLevelStarNum(index);
    // A level without stars does not even get the empty slots.
    if (stars <= 0) return;

    const auto place = [&](const StarSlot& slot, GAME_RES_IMG_ID picture) {
        Sprite* star = content().attach(spriteOf(picture));
        star->setPosition(content().toLocal(level.toWorld(level.size().at({0.5F, 1}) + slot.offset)));
        star->setRotation(slot.rotation);
        star->setScale(kStarScale);
    };
    // Slot by slot: an earned star covers its own slot, and the next slot lies over its edge.
    for (int slot = 0; slot < std::ssize(kStarSlots); ++slot) {
        place(kStarSlots.at(slot), IMG_PLAY_UI_STAR_DI);
        // With 2 stars, the first two slots get both pictures and the third only the base.
        if (slot < stars) place(kStarSlots.at(slot), IMG_PLAY_UI_STAR);
    }
}

void GAMELayerSelectMap::initBgLayout() {
    _bgLayout = attach(make<Node>(), kContentZOrder - 1);
    for (const GAME_RES_IMG_ID picture : {IMG_MAP_BG_SKY1, IMG_MAP_BG_SKY2}) {
        Sprite* sky = spriteOf(picture);
        // stackOnTop places a part by its anchor at the left end of the stack's top edge, so the
        // anchor has to be the bottom left corner.
        sky->setAnchor({0, 0});
        stackOnTop(*_bgLayout, sky);
    }
}

void GAMELayerSelectMap::onEnter() {
    ScrollView::onEnter();
    initMapPosition();
    playYanHuaEffect(content(), kYanHuaChances);
}

void GAMELayerSelectMap::initMapPosition() {
    const float centring = View::visibleOrigin().y + size().height / 2 - _currLevelPosition.y;
    const float showingTop = size().height - content().size().height;
    // Keeps the road covering the view. With a view of 1000, a road of 9000 and the origin at 0, a
    // level at 3000 gives -2500 and is centred; one at 200 gives 300, held to 0; one at 8900 gives
    // -8400, held to -8000.
    jumpTo(std::max(std::min(centring, 0.0F), showingTop));
    judgeBgPosition();
}

void GAMELayerSelectMap::judgeBgPosition() {
    const float mapHeight = content().size().height;
    if (mapHeight <= 0) return;
    // With a view of 1000, a road of 9000 and a sky of 2000, the factor is 1/9. At the road's top,
    // -8000, the sky stands at about -889, so it still reaches past the view's upper edge.
    _bgLayout->setPosition(content().position() * ((_bgLayout->size().height - size().height) / mapHeight));
}

void GAMELayerSelectMap::update(float seconds) {
    ScrollView::update(seconds);
    judgeBgPosition();
}

void GAMELayerSelectMap::onTouchMoved(const Touch& touch) {
    // The base class scrolls first; the sky then follows the new position within the same call.
    ScrollView::onTouchMoved(touch);
    judgeBgPosition();
}

void GAMELayerSelectMap::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    touchLevelCheck(touch);
}

void GAMELayerSelectMap::touchLevelCheck(const Touch& touch) {
    // A longer vertical move was a scroll, not a tap. Sideways movement does not count.
    if (std::abs(touch.location.y - touch.start.y) > kTouchMoveLimit) return;
    for (const auto& [number, level] : _levelNodes) {
        // The map is ordered by number, so the first locked level ends the search.
        if (number > levelData()._unlockLevel) return;
        if (level->bounds().contains(level->parent()->toLocal(touch.location))) return chooseLevel(number - 1);
    }
}

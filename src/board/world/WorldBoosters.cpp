/*
 * Runs the boosters that are used during play, from their buttons in the bottom bar to their
 * effect. A tap stores the booster in currItemId; with none left it opens the buying popup,
 * otherwise the two bars trade places and the matrix enters its use state. The OK button applies
 * and spends the booster, and both OK and close finish in endUseItem, which undoes what
 * startUseItem set up. The extra moves have a path of their own, a flight that ends at the moves
 * counter.
 */
#include "board/Shorthands.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"
#include "board/world/Swoop.h"
#include "core/GameEvents.h"
#include "engine/base/Log.h"
#include "engine/text/TextLabel.h"
#include "services/GAMEAddition.h"
#include "services/shops/GAMELayerBuyItem.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float kSubBgSink = 100;
constexpr float kBarSlide = 200;
constexpr float kBarSlideSeconds = 0.15F;

constexpr const char* kCountName = "numTextForever";
constexpr int kZCount = 1;

constexpr int kFewMoves = 4;
constexpr int kWiggleTag = 999;

constexpr float kExtraMovesPauseSeconds = 0.15F;
constexpr float kExtraMovesFlightSeconds = 0.4F;
constexpr float kExtraMovesShrink = 0.7F;

GAMEItems& items() { return *GAMEItems::getInstance(); }

Node* makeCountLabel(int count, Vec2 badge) {
    const TextStyle style{
        .font = kGameFont, .fontSize = 20, .outline = {.color = {25, 62, 132}, .width = 1}, .box = {40, 40}};
    auto* label = make<TextLabel>(std::to_string(count), style);
    // updateItemNum finds the old label by this name when it puts up a new one.
    label->setName(kCountName);
    label->setPosition(badge + Vec2{count == 1 ? -2.0F : 0.0F, 1});
    return label;
}

}  // namespace

void GAMEWorld::initBottomBar() {
    Node& subBg = widget("sub_bg");
    // The lower edge ends up 100 below the visible origin: with y at 300, the bottom at 50 and the
    // origin at 0, y becomes 150 and the bottom -100.
    subBg.setY(subBg.position().y + _visibleOrigin.y - kSubBgSink - subBg.bounds().bottom());

    _bottomBar = &widget("bottom_bar");
    // Read before the bar changes parents, so that it can keep its place on the screen.
    const Vec2 onScreen = _bottomBar->worldPosition();
    if (_bottomBar != _rootNode)
        _rootNode->attach(_bottomBar, Z_BOTTOM_BARS)->setPosition(_rootNode->toLocal(onScreen));

    for (const itemId id : kNeiBuItems) {
        auto& button = widgetIn<Button>(_bottomBar, formatted("item%d", id - ITEM_HAMMER + 1));
        // The tag carries the item id to updateItemNum.
        bindButton(button, [this, id] { itemNodeTouchEvent(id); }).setTag(id);
        button.setVisible(items().isItemUnlock(id));
        _itemButtons.push_back(&button);
    }
    listen(EVENT_UPDATE_ITEM_NUM, [this](Event&) { updateItemNum(); });
    updateItemNum();
    _goldBagButton = &bindButton("gold_bag", [this] { goldBagTouchEvent(); });
}

void GAMEWorld::initUseItemBar() {
    _useItemBar = &widget("use_item_bar");
    _useItemBar->setZOrder(Z_BOTTOM_BARS);
    _useItemBar->setPosition(_visibleOrigin + _useItemBar->size().at({0.5F, -0.5F}));
    bindButton(widgetIn<Button>(_useItemBar, "btn_item_ok"), [this] { uesItemOkTouchEvent(); });
    bindButton(widgetIn<Button>(_useItemBar, "btn_item_close"), [this] { endUseItem(); });
}

void GAMEWorld::updateItemNum() {
    for (Button* button : _itemButtons) {
        const int count = items().getItemNeiBuLeftUseTimes(static_cast<itemId>(button->tag()));
        // Without this, each update would stack another number on the old one.
        if (Node* previous = button->childNamed(kCountName)) previous->detach();
        if (Node* unused = button->find("img_temp")) unused->setVisible(false);

        Node& badge = widgetIn(button, "img_forever");
        badge.setVisible(count > 0);
        widgetIn(button, "img_add").setVisible(count == 0);
        if (count > 0) button->attach(makeCountLabel(count, badge.position()), kZCount);
    }
}

void GAMEWorld::updateAddMovesWiggle() {
    // The first setMovesNum comes from initLevelTarget, before initBottomBar has collected the
    // buttons; this check covers that call.
    if (_itemButtons.size() != kNeiBuItems.size()) return;
    Button& button = *_itemButtons.back();
    if (_movesNum > kFewMoves) {
        button.stopAction(kWiggleTag);
        // The wiggle can be stopped while the button is tilted.
        button.setRotation(0);
    } else if (!button.isRunningAction(kWiggleTag)) {
        button.run(forever(sequence(rotateTo(0.1F, -4), rotateTo(0.1F, 6), rotateTo(0.1F, 0), delay(2))), kWiggleTag);
    }
}

void GAMEWorld::itemNodeTouchEvent(itemId id) {
    if (_usingItem || !_matrix->isIdle()) return;
    // Set before startUseItem, which reads it to pick the icon, and cleared again below if the
    // booster cannot start.
    items().currItemId = id;
    if (items().getItemNeiBuLeftUseTimes(id) == 0) {
        GAMELayerPopup::pushLayerPopup(GAMELayerBuyItem::create());
    } else if (startUseItem()) {
        events().send(EVENT_PRESSED_PLAY_USE_ITEM);
    } else {
        items().currItemId = ITEM_NONE;
    }
}

bool GAMEWorld::startUseItem() {
    // The matrix is asked last, so a call during a booster's use leaves its state alone.
    if (_usingItem || !_matrix->startUseItemState()) return false;
    _usingItem = true;
    slideBars(kBarSlide, EVENT_ITEM_BAR_SHOWED);
    widgetIn<Sprite>(_useItemBar, "item_icon").setTexture(items().getItemNeiBuIcon(items().currItemId)->texture());
    GAMEAddition::getInstance()->hideBanner();
    return true;
}

void GAMEWorld::uesItemOkTouchEvent() {
    if (!_usingItem || !_matrix->isIdle()) return;
    const itemId id = items().currItemId;
    items().useItem(id, this, nullptr);
    items().addItemNeiBuUseTimes(id, -1);
    endUseItem();
}

void GAMEWorld::endUseItem() {
    // A second call changes nothing, so the bars cannot slide back twice.
    if (!std::exchange(_usingItem, false)) return;
    items().currItemId = ITEM_NONE;
    _matrix->endUseItemState();
    slideBars(-kBarSlide, EVENT_ITEM_BAR_HIDED);
    GAMEAddition::getInstance()->showBanner();
}

// A rise of 200 lifts the booster bar and lowers the bottom bar by as much; -200 brings both back.
// The event name is held as a view, so its text must outlive the 0.15-second slide.
void GAMEWorld::slideBars(float useItemBarRise, std::string_view eventAtEnd) {
    _useItemBar->run(
        sequence(moveBy(kBarSlideSeconds, {0, useItemBarRise}), call([eventAtEnd] { events().send(eventAtEnd); })));
    _bottomBar->run(moveBy(kBarSlideSeconds, {0, -useItemBarRise}));
}

void GAMEWorld::flyExtraMoves() {
    const auto arrive = [this] {
        addExtraMoves();
        _matrix->processEvent(MATRIX_EVENT_UNLOCK);
    };
    // The lock holds until arrive runs, about 0.15 + 0.15 + 0.4 = 0.7 seconds later, when the
    // moves have been added.
    _matrix->processEvent(MATRIX_EVENT_LOCK);
    // By then the bottom bar has slid back in.
    callLater("useItem4Ani", kBarSlideSeconds, [this, arrive] {
        const Vec2 from = toLocal(_itemButtons.back()->worldPosition());
        Sprite* icon = attach(items().getItemNeiBuIcon(ITEM_ADD_MOVES), kZFlyingIcon);
        icon->setPosition(from);
        icon->run(sequence(delay(kExtraMovesPauseSeconds),
                           swoop(kExtraMovesFlightSeconds, from, movesLabelPosition(), kExtraMovesShrink), call(arrive),
                           removeSelf()));
    });
}

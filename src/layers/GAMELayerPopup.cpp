/*
 * Keeps the popup stack and moves the scene after it. Pushing, replacing and popping change the
 * stack first and then call `showTopLayerPopup`, which sends the popup on show away if it is no
 * longer the top. When its fall ends, `handOver` looks at the stack afresh and brings up whatever
 * is on top by then. Each animation switches state and ends in `arrival`, which runs the next
 * step. Purchases use the same path to put a message in the popup's place.
 */
#include "layers/GAMELayerPopup.h"

#include <algorithm>

#include "core/GAMEUtility.h"
#include "data/Shorthands.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/SceneController.h"
#include "layers/GAMELayerCommonPopup.h"
#include "services/GAMEAddition.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr Color kDimShade = black(160);
constexpr float kShowSeconds = 0.6F;
constexpr Easing kShowEasing{Easing::ElasticOut, 1.2F};
constexpr float kHideSeconds = 0.3F;
constexpr int kSwitchActionTag = 1;
/// Where the node file gives no word of its language.
constexpr const char* kPurchaseUnsavedWord =
    "Your progress cannot be saved at the moment. Your purchase will be added later.";

}  // namespace

GAMELayerPopup::GAMELayerPopup() : _dimLayer(attach(make<ColorLayer>(kDimShade, _visibleSize))) {
    _dimLayer->setPosition(_visibleOrigin);
    _dimLayer->listenToTouches({.began = [this](const Touch& touch, Event&) { return onTouchBeganBg(touch); },
                                .moved = [this](const Touch& touch, Event&) { onTouchMovedBg(touch); },
                                .ended = [this](const Touch& touch, Event&) { onTouchEndedBg(touch); }});
    // Without this the wheel would still scroll a view that lies beneath the popup.
    _dimLayer->listenToWheel([](float /*notches*/, Event& event) { event.stop(); });
    _allPopups.push_back(this);
}

GAMELayerPopup::~GAMELayerPopup() {
    // The popup has left the list by now, so it does not count itself as moving. Input stays as it
    // is while another popup still moves or a hand-over is pending.
    std::erase(_allPopups, this);
    // An animation that will never end cannot switch input on again.
    if (_motion != Motion::None && !isAnyPopupMoving()) events().setInputEnabled(true);
}

void GAMELayerPopup::initRootNode(GAME_RES_UI_ID id, RootNodeOptions options) {
    GAMELayer::initRootNode(id, options);
    // Taken before an animation displaces the panel. Both the drop and the fall are measured from
    // here, so an interrupted animation cannot shift the place where the panel comes to rest.
    if (const Node* bg = panel()) _bgHomePosition = bg->position();
}

void GAMELayerPopup::keyProcess(KeyCode key) {
    if (key == KeyCode::Back) close();
}

void GAMELayerPopup::onExit() {
    // It has not made way for another, so its scene is over.
    if (_onShow.get() == this) clearAllLayerPopup();
    textures().removeUnused();
}

// The stack

void GAMELayerPopup::pushLayerPopup(GAMELayerPopup* popup) {
    if (!popup) return;
    addLayerPopup(popup);
    showTopLayerPopup();
}

void GAMELayerPopup::replaceLayerPopup(GAMELayerPopup* popup) {
    if (popup && top()) discardTop();
    pushLayerPopup(popup);
}

void GAMELayerPopup::addLayerPopup(GAMELayerPopup* popup) {
    if (popup) _layerPopupStack.emplace_back(popup);
}

// If A is on show and B has been pushed, A only starts to leave here, and B comes up in
// `handOver`. If the popup on show is the top, nothing needs to move. During a change of scene the
// call is put off and then judges the stack as it is at that time.
void GAMELayerPopup::showTopLayerPopup() {
    if (_onShow) {
        if (_onShow.get() != top()) _onShow->leave();
        // With nobody to hand over to it falls out on its own, and the next popup need not wait for it.
        if (!top()) _onShow = {};
    } else if (scenes().isChanging()) {
        scenes().afterChange(showTopLayerPopup);
    } else if (top()) {
        top()->comeUp(*scenes().runningScene(), scenes().runningScene()->zOrderAboveAll());
    }
}

void GAMELayerPopup::clearAllLayerPopup() {
    _onShow = {};
    for (GAMELayerPopup* popup : std::exchange(_layerPopupStack, {})) holdForFrame(popup);
}

void GAMELayerPopup::close() {
    // Off the stack, the popup has either been discarded already or was never pushed. It then
    // leaves without touching the stack.
    if (isOnStack()) return popLayerPopup();
    _isClosing = true;
    if (isAwake()) leave();
}

void GAMELayerPopup::popLayerPopup() {
    if (this != top()) return logWarning("current popup layer is not the top layer!");
    discardTop();
    // Its panel may have fallen out when it was covered, so it needs a fresh drop-in. A popup that
    // comes up for the first time after a push plays the one that its `init` began.
    if (top()) top()->_needsNewShow = true;
    showTopLayerPopup();
}

GAMELayerPopup* GAMELayerPopup::top() { return _layerPopupStack.empty() ? nullptr : _layerPopupStack.back().get(); }

void GAMELayerPopup::discardTop() {
    top()->_isClosing = true;
    // The hold comes before the pop, since the stack may have the last reference to the popup
    // whose method is running.
    holdForFrame(top());
    _layerPopupStack.pop_back();
}

bool GAMELayerPopup::isOnStack() const {
    return std::ranges::any_of(_layerPopupStack, [this](const GAMELayerPopup* popup) { return popup == this; });
}

bool GAMELayerPopup::isAnyPopupMoving() {
    const auto isMoving = [](const GAMELayerPopup* popup) {
        return popup->isAwake() && popup->_motion != Motion::None;
    };
    // A top that is not yet on show counts as moving too, for instance one pushed during a change
    // of scene.
    return top() != _onShow.get() || std::ranges::any_of(_allPopups, isMoving);
}

void GAMELayerPopup::leave() {
    // A fall under way needs no restart, because `handOver` reads the stack only when it ends.
    if (_motion != Motion::Hiding) runCommonHideLayer([this] { handOver(); });
}

void GAMELayerPopup::handOver() {
    // The stack may have changed in any way during the fall: this popup may even be its top again.
    if (this == top()) return runCommonShowLayer();
    // This has to precede the detach: it needs the parent, and it moves `_onShow` on. Otherwise
    // `onExit` would take the scene for finished and clear the stack.
    if (_onShow.get() == this) top()->comeUp(*parent(), zOrder());
    // A popup that is merely covered keeps its state for its return.
    detach(isOnStack() ? Cleanup::No : Cleanup::Yes);
}

void GAMELayerPopup::comeUp(Node& parent, int zOrder) {
    _onShow = this;
    if (_needsNewShow) runCommonShowLayer();
    parent.attach(this, zOrder);
}

// The animations

Node* GAMELayerPopup::panel() const { return GAMEUtility::seekNodeByName(_rootNode, "bg"); }

void GAMELayerPopup::runCommonShowLayer(const Callback& done) {
    _needsNewShow = false;
    const Node* bg = panel();
    if (!bg) return switchVisibility(Motion::Showing, done);

    // Just enough to clear the upper edge. With a visible height of 1000 from y = 0, an unscaled
    // parent and a centred panel 400 high at home at y = 500, this gives 1000 - 500 + 200 = 700.
    // The panel starts at 1200 with its lower edge at 1000.
    const float height = _visibleSize.height - bg->parent()->toWorld(_bgHomePosition).y + bg->size().height / 2;
    movePanel(Motion::Showing, _bgHomePosition + Vec2{0, height}, moveTo(kShowSeconds, _bgHomePosition, kShowEasing),
              done);
}

void GAMELayerPopup::runCommonHideLayer(const Callback& done) {
    const Node* bg = panel();
    if (!bg) return switchVisibility(Motion::Hiding, done);

    // With the same panel this is 500 + 200 = 700, so it ends at -200 with its upper edge at 0.
    const float depth = bg->parent()->toWorld(_bgHomePosition).y + bg->size().height / 2;
    movePanel(Motion::Hiding, _bgHomePosition, moveTo(kHideSeconds, _bgHomePosition - Vec2{0, depth}), done);
}

void GAMELayerPopup::movePanel(Motion motion, Vec2 from, Action path, const Callback& done) {
    _motion = motion;
    events().setInputEnabled(false);
    Node* bg = panel();
    // Drops an earlier animation together with its `arrival`, so that its callback cannot run in
    // the middle of this one.
    bg->stopActions();
    bg->setPosition(from);
    bg->run(sequence(std::move(path), arrival(done)));
}

void GAMELayerPopup::switchVisibility(Motion motion, const Callback& done) {
    _motion = motion;
    setVisible(motion == Motion::Showing);
    stopAction(kSwitchActionTag);
    // Even without a panel to move, `done` runs as an action and not inside this call.
    run(arrival(done), kSwitchActionTag);
}

Action GAMELayerPopup::arrival(const Callback& done) {
    return call([this, done] {
        // State and input are reset before `done`, because `done` may start the next animation,
        // which sets both again.
        _motion = Motion::None;
        events().setInputEnabled(true);
        if (done) done();
    });
}

// Purchases

void GAMELayerPopup::purchase(std::string_view productId, Grant grant) {
    const auto onResult = [this, grant = std::move(grant)](PayResult code, const std::string&, ProductInfo info) {
        setScreenWait(false);
        // Returning false leaves a late purchase to be granted without this popup. The wait has
        // been ended before this in every case.
        if (_isClosing) return false;
        if (code != PAY_RESULT_SUCCESS) reportFailedPurchase(code);
        return code == PAY_RESULT_SUCCESS && grant(info[kProductIdKey]);
    };
    setScreenWait(true);
    // Set before the purchase starts, so that even an immediate result finds it.
    GAMEAddition::getInstance()->setPayResultCallBack(*this, onResult);
    GAMEAddition::getInstance()->buyItem(productId);
}

GAMELayerCommonPopup* GAMELayerPopup::reportFailedPurchase(PayResult code) {
    auto* message = code == PAY_RESULT_UNSAVED
                        ? GAMELayerCommonPopup::createWithNodeText("purchase_unsaved_text", kPurchaseUnsavedWord)
                        : GAMELayerCommonPopup::create(resources().getResText(TXT_PURCHASE_FAIL).asText());
    // A popup that has come up meanwhile is not the one to be discarded.
    if (this == top()) discardTop();
    pushLayerPopup(message);
    return message;
}

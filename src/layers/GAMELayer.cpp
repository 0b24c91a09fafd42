#include "layers/GAMELayer.h"

#include "core/GAMESoundManage.h"
#include "core/GAMEUtility.h"
#include "data/Shorthands.h"
#include "engine/files/DataFiles.h"
#include "engine/platform/View.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/SceneController.h"
#include "engine/timeline/NodeFile.h"

using namespace engine;

namespace {

constexpr std::string_view kScreenWaitKey = "setScreenWait";
constexpr Color kWaitShade = black(100);

/// A switch has the children "<name>_on" and "<name>_off".
void showSwitch(const Button& button, const std::string& name, bool on) {
    if (Node* icon = button.childNamed(name + "_on")) icon->setVisible(on);
    if (Node* icon = button.childNamed(name + "_off")) icon->setVisible(!on);
}

}  // namespace

GAMELayer::GAMELayer() : _visibleSize(view().visibleSize()), _visibleOrigin(View::visibleOrigin()) {
    setSize(_visibleSize);
    listenToKeys([this](KeyCode key, Event& event) {
        event.stop();
        keyProcess(key);
    });
}

// The overlay hangs on the scene and the count is static, so neither would go away with the layer
// by itself. When no wait is on, the call returns at once.
GAMELayer::~GAMELayer() { setScreenWait(false); }

void GAMELayer::close() { detach(); }

void GAMELayer::initRootNode(GAME_RES_UI_ID id, RootNodeOptions options) {
    _rootNodeFile = resources().getResUi(id).asText();
    _rootNode = attach(loadNodeFile(_rootNodeFile));
    if (options.fit) {
        _rootNode->setSize(_visibleSize);
        _rootNode->layOut();
    }
    if (options.timeline) GAMEUtility::playTimeline(_rootNodeFile, *_rootNode, *options.timeline);
}

void GAMELayer::addStandIn(Node& standIn, std::string_view name) {
    reportBadFile(_rootNodeFile, "the node \"" + std::string(name) + "\" is missing or of the wrong kind");
    standIn.setName(std::string(name));
    _standIns.push_back(&standIn);

    // Under a hidden parent it has one like any other widget, and stays unseen whatever the screen does to it.
    Node* hiddenParent = attach(make<Node>());
    hiddenParent->setVisible(false);
    hiddenParent->attach(&standIn);
}

Button& GAMELayer::bindButton(std::string_view name, Callback action) {
    return bindButton(widget<Button>(name), std::move(action));
}

Button& GAMELayer::bindButton(Button& button, Callback action) {
    button.setTouchHandler([action = std::move(action)](TouchPhase phase) {
        if (phase == TouchPhase::Began) playSound(SOUND_EFFECT_BTN_PRESSED);
        if (phase == TouchPhase::Ended) action();
    });
    return button;
}

void GAMELayer::initCommonMusicBtn(std::string_view name) {
    auto& button = widget<Button>(name);
    showSwitch(button, "music", GAMESoundManage::getInstance()->isMusicOn());
    bindButton(button, [&button] { btnMusicTouchEvent(button); });
}

void GAMELayer::initCommonSoundBtn(std::string_view name) {
    auto& button = widget<Button>(name);
    showSwitch(button, "sound", GAMESoundManage::getInstance()->isSoundOn());
    bindButton(button, [&button] { btnSoundTouchEvent(button); });
}

void GAMELayer::initCommonCloseBtn(std::string_view name) {
    bindButton(name, [this] { btnCloseTouchEvent(); });
}

void GAMELayer::btnMusicTouchEvent(Button& sender) {
    GAMESoundManage* sound = GAMESoundManage::getInstance();
    sound->setMusicOn(!sound->isMusicOn());
    showSwitch(sender, "music", sound->isMusicOn());
}

void GAMELayer::btnSoundTouchEvent(Button& sender) {
    GAMESoundManage* sound = GAMESoundManage::getInstance();
    sound->setSoundOn(!sound->isSoundOn());
    showSwitch(sender, "sound", sound->isSoundOn());
}

void GAMELayer::setScreenWait(bool wait) {
    // A repeated call must not count twice. With two layers waiting the count is 2, and when one
    // of them ends its wait, 1 is left and `isAnyScreenWaiting` stays true.
    if (wait == _waitHold.has_value()) return;
    _waitingLayers += wait ? 1 : -1;
    if (wait) {
        _waitHold.emplace();
        // Input is held from now on, but the overlay comes a frame later. A wait that ends before
        // then cancels the call and shows nothing.
        callNextFrame(kScreenWaitKey, [this] { buildScreenWaitLayer(); });
    } else {
        _waitHold.reset();
        cancelCall(kScreenWaitKey);
        if (const RefPtr<Node> overlay = std::exchange(_screenWaitLayer, {})) overlay->detach();
    }
}

void GAMELayer::buildScreenWaitLayer() {
    _screenWaitLayer = scenes().runningScene()->attachAboveAll(make<ColorLayer>(kWaitShade, _visibleSize));
    _screenWaitLayer->setPosition(_visibleOrigin);
    Node* spinner = _screenWaitLayer->attach(GAMEUtility::runCommonActionTimeLine(UI_SCREEN_WAIT, Playback::Loop));
    spinner->setPosition(_visibleOrigin + _visibleSize.center());
}
